# The web page (an Emscripten build): the program with the canvas front-end, written with its page,
# its script and the fonts it ships into KORVELIN_WEB_DIR, a static folder any web server serves.
set(KORVELIN_WEB_DIR ${PROJECT_BINARY_DIR}/page CACHE PATH "Where the web page is written")
set(KORVELIN_PAGE_SOURCES ${PROJECT_SOURCE_DIR}/src/platform/web/page)

korvelin_add_layer(korvelin_web FOLDERS platform/web LINKS korvelin_launch korvelin_screen)

# The fonts of the page's C: on a first visit, written from the emulated PC's own fonts by a
# program of this build run under Node.js (not through the toolchain's emulator, whose Node.js
# options today's Node.js refuses).
find_program(KORVELIN_NODE NAMES node nodejs REQUIRED)
add_executable(korvelin-web-fonts tools/korvelin-web-fonts/main.cpp)
target_link_libraries(korvelin-web-fonts PRIVATE korvelin_pc)
# Instantiated at once from the file: the asynchronous way would fetch the file as a URL, which
# Node.js with fetch refuses.
target_link_options(korvelin-web-fonts PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
                                               -sWASM_ASYNC_COMPILATION=0)
korvelin_configure_target(korvelin-web-fonts)
set(KORVELIN_WEB_FONTS_DIR ${PROJECT_BINARY_DIR}/web-fonts)
add_custom_command(
    OUTPUT ${KORVELIN_WEB_FONTS_DIR}/VGA8X16.FNT
    COMMAND ${KORVELIN_NODE} $<TARGET_FILE:korvelin-web-fonts> ${KORVELIN_WEB_FONTS_DIR}
    DEPENDS korvelin-web-fonts
    COMMENT "Writing the fonts the web page ships"
    VERBATIM)
add_custom_target(korvelin_web_fonts DEPENDS ${KORVELIN_WEB_FONTS_DIR}/VGA8X16.FNT)

add_executable(korvelin-web src/main_web.cpp)
set_target_properties(korvelin-web PROPERTIES OUTPUT_NAME korvelin
                                              RUNTIME_OUTPUT_DIRECTORY ${KORVELIN_WEB_DIR})
target_link_libraries(korvelin-web PRIVATE korvelin_program korvelin_web)
add_dependencies(korvelin-web korvelin_web_fonts)
korvelin_configure_target(korvelin-web)
# The program's waits for keys suspend it (ASYNCIFY) and give the page back to the browser; its
# nested dialogs make for deep stacks to save.
target_link_options(korvelin-web PRIVATE
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=262144 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    --pre-js ${KORVELIN_PAGE_SOURCES}/page.js
    --preload-file ${KORVELIN_WEB_FONTS_DIR}@/shipped)
set_property(TARGET korvelin-web APPEND PROPERTY LINK_DEPENDS ${KORVELIN_PAGE_SOURCES}/page.js)

add_custom_command(TARGET korvelin-web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KORVELIN_PAGE_SOURCES}/index.html
            ${KORVELIN_PAGE_SOURCES}/page.css ${KORVELIN_WEB_DIR}
    VERBATIM)

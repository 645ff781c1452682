# One place for the flags every target of the project gets, and for how a layer library is made.
option(KORVELIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The fuzz build (clang): every object carries libFuzzer's coverage counters.
option(KORVELIN_FUZZ "Build the libFuzzer targets (clang only)" OFF)

function(korvelin_configure_target target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # GCC 12 warns, once it inlines libstdc++'s string and vector code at -O2 and above, of
    # overlapping copies and of reads and writes out of bounds that cannot happen (GCC bug 105329
    # and its kin), in a dozen places of plain appends and inserts. The sanitizer build checks
    # every such copy at run time.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict -Wno-array-bounds
                                                 -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
    if(KORVELIN_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    # Emscripten leaves C++ exceptions off unless asked when compiling and when linking; without
    # them the program's error paths would end in an abort at run time.
    if(EMSCRIPTEN)
        target_compile_options(${target} PRIVATE -fexceptions)
        target_link_options(${target} PRIVATE -fexceptions)
    endif()
    if(KORVELIN_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# korvelin_add_layer(NAME FOLDERS folder... [LINKS target...])
# A static library of every .cpp below the given folders of src/ (new files are picked up at the
# next build), linking only the layers below it that LINKS names.
function(korvelin_add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;LINKS" ${ARGN})
    set(patterns "")
    foreach(folder ${LAYER_FOLDERS})
        list(APPEND patterns ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
    korvelin_configure_target(${name})
endfunction()

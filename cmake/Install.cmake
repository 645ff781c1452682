# What `make install` puts on a machine and `make deb` into a Debian package: the three programs,
# their manual pages, the desktop entry with its icon and file types, the converter's bash
# completion, the README and the licences. Nothing installed names the source or build tree.
#
# Components: korvelin holds what every installation gets; manpages the manual pages as written;
# debian, which only the package takes, the manual pages compressed as Debian compresses them and
# the package's copyright file.
include(GNUInstallDirs)

set(KORVELIN_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(KORVELIN_ICON_SIZES 16 32 48 128 256)
set(KORVELIN_MANUAL_PAGES korvelin korvelin-font korvelin-drive)

# The icon is the letter К (code 8Ah) of the program's own ROM font, as the editor's character
# table shows it at start: the table's row 8 is screen row 13 and its column 10 screen column 22.
set(icon_dir ${KORVELIN_GENERATED}/icons)
set(icon_files ${icon_dir}/korvelin.svg)
foreach(size ${KORVELIN_ICON_SIZES})
    list(APPEND icon_files ${icon_dir}/korvelin-${size}.png)
endforeach()
add_custom_command(
    OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${CMAKE_COMMAND} -E chdir ${icon_dir} $<TARGET_FILE:korvelin-drive> --png screen.png
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_icon.py ${icon_dir}/screen.png
            22 13 ${icon_dir}
    DEPENDS korvelin-drive ${PROJECT_SOURCE_DIR}/tools/make_icon.py
    COMMENT "Drawing the icon from the editor's screen"
    VERBATIM)

set(compressed_pages "")
foreach(page ${KORVELIN_MANUAL_PAGES})
    set(compressed ${KORVELIN_GENERATED}/man/${page}.1.gz)
    add_custom_command(
        OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/docs/man/${page}.1
                -DOUTPUT=${compressed} -P ${PROJECT_SOURCE_DIR}/cmake/GzipForDebian.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${PROJECT_SOURCE_DIR}/cmake/GzipForDebian.cmake
        VERBATIM)
    list(APPEND compressed_pages ${compressed})
endforeach()

set(KORVELIN_DEB_MAINTAINER "KORVELIN developers <korvelin@example.org>"
    CACHE STRING "The Maintainer field of the Debian package, and the signature of its changelog")

# The copyright file of the package: who holds the program, and the licence of the font it
# carries. The changelog, which a Debian package must have, compressed like the manual pages.
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/terminus-font.txt KORVELIN_TERMINUS_LICENCE)
configure_file(${PROJECT_SOURCE_DIR}/data/debian-copyright.in ${KORVELIN_GENERATED}/copyright
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${KORVELIN_GENERATED}/changelog @ONLY)
set(changelog ${KORVELIN_GENERATED}/changelog.gz)
add_custom_command(
    OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${KORVELIN_GENERATED}/changelog -DOUTPUT=${changelog}
            -P ${PROJECT_SOURCE_DIR}/cmake/GzipForDebian.cmake
    DEPENDS ${KORVELIN_GENERATED}/changelog ${PROJECT_SOURCE_DIR}/cmake/GzipForDebian.cmake
    VERBATIM)

add_custom_target(korvelin_install_data ALL DEPENDS ${icon_files} ${compressed_pages} ${changelog})

# Where the installation puts files, for the record of directories it creates (see below).
set(KORVELIN_INSTALL_DESTINATIONS
    ${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/mime/packages
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    ${CMAKE_INSTALL_DOCDIR}/LICENSES
    ${CMAKE_INSTALL_DOCDIR}/docs)
foreach(size ${KORVELIN_ICON_SIZES})
    list(APPEND KORVELIN_INSTALL_DESTINATIONS
         ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# A whole installation first notes the directories it is about to create, so that `make
# uninstall` removes them again and none that were there before. This rule belongs to no named
# component, so the package's staging, which installs its components one by one, skips it: dpkg
# keeps its own account of directories.
install(CODE "
    set(KORVELIN_INSTALL_DESTINATIONS \"${KORVELIN_INSTALL_DESTINATIONS}\")
    set(KORVELIN_CREATED_DIRECTORIES \"${PROJECT_BINARY_DIR}/install_directories.txt\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/RecordCreatedDirectories.cmake\")")

install(TARGETS korvelin korvelin-font korvelin-drive
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT korvelin)

foreach(page ${KORVELIN_MANUAL_PAGES})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${page}.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT manpages)
endforeach()
install(FILES ${compressed_pages}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)

install(FILES ${PROJECT_SOURCE_DIR}/data/korvelin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT korvelin)
install(FILES ${PROJECT_SOURCE_DIR}/data/korvelin-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME korvelin.xml
        COMPONENT korvelin)
foreach(size ${KORVELIN_ICON_SIZES})
    install(FILES ${icon_dir}/korvelin-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME korvelin.png COMPONENT korvelin)
endforeach()
install(FILES ${icon_dir}/korvelin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT korvelin)
install(FILES ${PROJECT_SOURCE_DIR}/data/korvelin-font.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME korvelin-font
        COMPONENT korvelin)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT korvelin)
# The pictures the README shows, where its links find them.
install(FILES ${PROJECT_SOURCE_DIR}/docs/editor.png ${PROJECT_SOURCE_DIR}/docs/font-table.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs COMPONENT korvelin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/LICENSES/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/LICENSES
        COMPONENT korvelin)
install(FILES ${KORVELIN_GENERATED}/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
            -DCREATED_DIRECTORIES=${PROJECT_BINARY_DIR}/install_directories.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
    COMMENT "Removing what the last installation from this build tree put down"
    VERBATIM)

# The Debian package: `cpack -G DEB` in the build tree, as `make deb` runs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the KORVELIN developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "keyboard-driven editor for VGA text-mode and Linux console fonts")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL korvelin debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME korvelin)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORVELIN_DEB_MAINTAINER})
# The synopsis comes from the summary; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KORVELIN edits the fonts of VGA text modes (256 glyphs, 8 pixels wide and 4 to
16 lines high) and the Linux console's PSF fonts, in a full-screen interface
run on a small PC emulated inside the process and shown in a window. It comes
with korvelin-font, a converter between raw, PSF, PNG and BDF fonts, and
korvelin-drive, which runs the editor headless from key scripts.")
include(CPack)

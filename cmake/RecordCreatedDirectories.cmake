# Included by the install script before anything is installed: adds to the file
# KORVELIN_CREATED_DIRECTORIES every directory on the way to KORVELIN_INSTALL_DESTINATIONS below
# the prefix that does not exist yet, so that an uninstallation removes what the installation
# created and nothing else. Like CMake's install manifest, the note names the directories without
# DESTDIR. It grows over repeated installations.
set(recorded "")
if(EXISTS "${KORVELIN_CREATED_DIRECTORIES}")
    file(STRINGS "${KORVELIN_CREATED_DIRECTORIES}" recorded)
endif()
foreach(destination ${KORVELIN_INSTALL_DESTINATIONS})
    set(directory "${CMAKE_INSTALL_PREFIX}/${destination}")
    cmake_path(NORMAL_PATH directory)
    string(REGEX REPLACE "(.)/+$" "\\1" directory "${directory}")
    while(NOT directory STREQUAL "/" AND NOT EXISTS "$ENV{DESTDIR}${directory}")
        list(APPEND recorded "${directory}")
        cmake_path(GET directory PARENT_PATH directory)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES recorded)
list(JOIN recorded "\n" text)
file(WRITE "${KORVELIN_CREATED_DIRECTORIES}" "${text}\n")

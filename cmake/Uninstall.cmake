# cmake -DMANIFEST=install_manifest.txt -DCREATED_DIRECTORIES=install_directories.txt -P ...
# Removes every file the last installation from this build tree wrote, then every directory the
# installations created, once empty, the deepest first. Both lists name paths without DESTDIR;
# give the uninstallation the DESTDIR the installation had.
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: no installation from this build tree "
                        "(${MANIFEST} is missing).")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(installed ${files})
    set(file "$ENV{DESTDIR}${installed}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
    endif()
endforeach()

set(directories "")
if(EXISTS "${CREATED_DIRECTORIES}")
    file(STRINGS "${CREATED_DIRECTORIES}" directories)
endif()
# A path sorts after every path it begins with, so in descending order each directory comes
# before its parent.
list(SORT directories ORDER DESCENDING)
foreach(created ${directories})
    set(directory "$ENV{DESTDIR}${created}")
    file(GLOB children LIST_DIRECTORIES true "${directory}/*" "${directory}/.*")
    if(IS_DIRECTORY "${directory}" AND NOT children)
        message(STATUS "Removing ${directory}")
        file(REMOVE_RECURSE "${directory}")
    endif()
endforeach()
file(REMOVE "${MANIFEST}" "${CREATED_DIRECTORIES}")

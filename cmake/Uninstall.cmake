# Removes what the last `cmake --install` of this build folder put in place, as listed in its
# install_manifest.txt. Folders stay: they may be shared (~/.local/bin, the icon theme's).
#   cmake -P Uninstall.cmake   (run in the build folder; the `uninstall` target does this)
set(manifest "${CMAKE_CURRENT_BINARY_DIR}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
    message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing; "
                        "nothing has been installed from this build folder.")
endif()
file(STRINGS "${manifest}" installed)
set(removed 0)
foreach(file IN LISTS installed)
    set(path "$ENV{DESTDIR}${file}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        file(REMOVE "${path}")
        math(EXPR removed "${removed} + 1")
    endif()
endforeach()
file(REMOVE "${manifest}")
message(STATUS "Removed ${removed} installed files")

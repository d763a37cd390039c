# What the Windows programs load at run time, put beside them in the build's bin folder so that
# they run in place (under Wine here): Qt's libraries and plugins, mingw-w64's C and C++
# runtimes, and the classic fonts the captions are drawn in, found as on Linux under a data
# folder ("wine/fonts"), the program's own folder being one on Windows.
set(_bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_qtbin ${_qtcore} DIRECTORY)
get_filename_component(_qtprefix ${_qtbin} DIRECTORY)
file(COPY ${_qtbin}/Qt6Core.dll ${_qtbin}/Qt6Gui.dll ${_qtbin}/Qt6Widgets.dll DESTINATION ${_bin})
# The desktop's platform, and the one the unit tests draw on without a window.
file(COPY ${_qtprefix}/plugins/platforms/qwindows.dll ${_qtprefix}/plugins/platforms/qoffscreen.dll
    DESTINATION ${_bin}/platforms)
file(COPY ${_qtprefix}/plugins/styles DESTINATION ${_bin})
# Qt's icon reader, which the tests hold the program's own decoder against.
file(COPY ${_qtprefix}/plugins/imageformats/qico.dll DESTINATION ${_bin}/imageformats)

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_gcclib ${_libstdcxx} DIRECTORY)
find_file(LIRAWEN_WINPTHREAD_DLL libwinpthread-1.dll
    PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
file(COPY ${_gcclib}/libstdc++-6.dll ${_gcclib}/libgcc_s_seh-1.dll ${LIRAWEN_WINPTHREAD_DLL}
    DESTINATION ${_bin})

# Debian's fonts-wine, the files the built-in glyph strikes were taken from.
file(COPY /usr/share/wine/fonts/ms_sans_serif.ttf /usr/share/wine/fonts/wingding.ttf
    DESTINATION ${_bin}/wine/fonts)

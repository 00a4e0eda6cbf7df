# Cross build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake ...
# Its programs run under Debian's wine32 loader, /usr/lib/wine/wine, and only
# there: where wine32 is missing, Debian's wine wrapper falls back on wine64,
# which fails to start a 32-bit program yet exits with status 0.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
set(MINGW_WINE_SEARCH NAMES wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

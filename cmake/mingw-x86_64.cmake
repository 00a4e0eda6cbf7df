# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake ...
# Its programs run under wine64, which Debian installs in /usr/lib/wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(MINGW_WINE_SEARCH NAMES wine64 wine HINTS /usr/lib/wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

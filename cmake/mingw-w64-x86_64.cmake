# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (POSIX threads, which Qt 6 needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KVAREL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KVAREL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVAREL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KVAREL_MINGW_TRIPLET}-windres)
# Libraries and packages come only from the mingw sysroot and the Windows Qt (KVAREL_WINDOWS_QT);
# programs run during the build (moc, rcc, uic) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${KVAREL_MINGW_TRIPLET} ${KVAREL_WINDOWS_QT})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KVAREL_WINDOWS_QT)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64), in
# its POSIX thread model so that std::thread and std::mutex work. Libraries are looked
# for only in the dependency builder's prefix (scripts/deps/build.sh windows), given as
# BIMLOW_DEPS_PREFIX or found in the builder's cache.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)
set(CMAKE_AR ${MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT BIMLOW_DEPS_PREFIX)
    if(DEFINED ENV{BIMLOW_DEPS_PREFIX})
        set(BIMLOW_DEPS_PREFIX $ENV{BIMLOW_DEPS_PREFIX})
    elseif(DEFINED ENV{BIMLOW_DEPS_CACHE})
        set(BIMLOW_DEPS_PREFIX $ENV{BIMLOW_DEPS_CACHE}/windows/prefix)
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(BIMLOW_DEPS_PREFIX $ENV{XDG_CACHE_HOME}/bimlow-deps/windows/prefix)
    else()
        set(BIMLOW_DEPS_PREFIX $ENV{HOME}/.cache/bimlow-deps/windows/prefix)
    endif()
endif()
set(BIMLOW_DEPS_PREFIX ${BIMLOW_DEPS_PREFIX} CACHE PATH "the Windows libraries' prefix")
# try_compile projects see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BIMLOW_DEPS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${BIMLOW_DEPS_PREFIX} /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the prefix's .pc files and none of the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${BIMLOW_DEPS_PREFIX}/lib/pkgconfig:${BIMLOW_DEPS_PREFIX}/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

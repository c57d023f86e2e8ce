# The windows target: 64-bit Windows through Debian's MinGW-w64 cross compilers, in the
# POSIX thread model. Static libraries only, so that the game links into one bimlow.exe
# that needs no DLL of ours; installed into $DEPS_PREFIX with pkg-config files and CMake
# package files where the library makes them.

DEPS_TOOL_PACKAGES=(g++-mingw-w64-x86-64 mingw-w64-tools cmake make pkg-config meson
                    ninja-build python3 autoconf automake libtool)
DEPS_TRIPLE=x86_64-w64-mingw32
DEPS_TOOLCHAIN=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/cmake/toolchains/mingw-w64-x86_64.cmake

target_setup() {
    deps_install_packages "${DEPS_TOOL_PACKAGES[@]}"
    export PKG_CONFIG_LIBDIR="$DEPS_PREFIX/lib/pkgconfig:$DEPS_PREFIX/share/pkgconfig"
    export PKG_CONFIG_PATH=""
    export CFLAGS="-O2 -I$DEPS_PREFIX/include"
    export CXXFLAGS="-O2 -I$DEPS_PREFIX/include"
    export LDFLAGS="-L$DEPS_PREFIX/lib"
}

# One line naming the toolchain: the compiler's version, the flags and the CMake
# toolchain file (the dependency builder rebuilds a library when it changes).
target_identity() {
    echo "mingw-$($DEPS_TRIPLE-gcc-posix -dumpversion)" \
        "$(echo "$CFLAGS $CXXFLAGS" | cat - "$DEPS_TOOLCHAIN" | sha256sum | cut -c1-8)"
}

# dep_cmake [CMAKE OPTIONS...]: configures $SRC (or $CMAKE_SOURCE_SUBDIR of it) into
# $BUILD, builds and installs.
dep_cmake() {
    cmake -S "$SRC/${CMAKE_SOURCE_SUBDIR:-.}" -B "$BUILD" -G "Unix Makefiles" \
        -DCMAKE_TOOLCHAIN_FILE="$DEPS_TOOLCHAIN" -DBIMLOW_DEPS_PREFIX="$DEPS_PREFIX" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$DEPS_PREFIX" \
        -DCMAKE_PREFIX_PATH="$DEPS_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$BUILD" -j"$DEPS_JOBS"
    cmake --install "$BUILD"
}

# dep_autotools [CONFIGURE OPTIONS...]: configures in the tree, builds and installs.
dep_autotools() {
    # Debian's patches can leave configure.ac newer than configure, and make would then
    # ask for the exact automake that made it: the build system is made anew instead
    # (without gtk-doc's step: no documentation is built).
    if [ configure.ac -nt configure ]; then GTKDOCIZE=true autoreconf -fi; fi
    ./configure --host=$DEPS_TRIPLE --prefix="$DEPS_PREFIX" --enable-static --disable-shared \
        CC=$DEPS_TRIPLE-gcc-posix CXX=$DEPS_TRIPLE-g++-posix AR=$DEPS_TRIPLE-ar \
        RANLIB=$DEPS_TRIPLE-ranlib STRIP=$DEPS_TRIPLE-strip "$@"
    make -j"$DEPS_JOBS"
    make install
}

# dep_meson [MESON OPTIONS...]: configures $SRC into $BUILD through a cross file.
dep_meson() {
    local cross="$DEPS_TARGET_DIR/meson-cross.ini"
    cat >"$cross" <<CROSS
[binaries]
c = '$DEPS_TRIPLE-gcc-posix'
cpp = '$DEPS_TRIPLE-g++-posix'
ar = '$DEPS_TRIPLE-ar'
strip = '$DEPS_TRIPLE-strip'
windres = '$DEPS_TRIPLE-windres'
pkgconfig = 'pkg-config'
[properties]
needs_exe_wrapper = true
[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
    deps_meson_build "$cross" "$@"
}

# dep_configure_script [ARGUMENTS...]: runs the tree's own ./configure (one that is not
# made by autoconf, so it knows no --host) with this target's compilers.
dep_configure_script() {
    CHOST=$DEPS_TRIPLE CC=$DEPS_TRIPLE-gcc-posix AR=$DEPS_TRIPLE-ar RANLIB=$DEPS_TRIPLE-ranlib \
        ./configure "$@"
}

# dep_make [MAKE ARGUMENTS...]: builds and installs an already configured tree.
dep_make() {
    make -j"$DEPS_JOBS" "$@"
    make install "$@"
}

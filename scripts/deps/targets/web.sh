# The web target: WebAssembly through Debian's emscripten. Static libraries only,
# built for the browser (no threads), installed into $DEPS_PREFIX with pkg-config files
# and CMake package files where the library makes them.

DEPS_TOOL_PACKAGES=(emscripten cmake make pkg-config meson ninja-build python3 autoconf automake libtool
                    autotools-dev)

target_setup() {
    deps_install_packages "${DEPS_TOOL_PACKAGES[@]}"
    # emscripten's JavaScript tools need the acorn parser of Debian's node modules, which a
    # node from elsewhere does not look for by itself.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    export PKG_CONFIG_LIBDIR="$DEPS_PREFIX/lib/pkgconfig:$DEPS_PREFIX/share/pkgconfig"
    export PKG_CONFIG_PATH=""
    # emconfigure and emcmake set their own search path, with this one added.
    export EM_PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
    export CFLAGS="-O2 -I$DEPS_PREFIX/include"
    export CXXFLAGS="-O2 -I$DEPS_PREFIX/include"
    export LDFLAGS="-L$DEPS_PREFIX/lib"
}

# What the built libraries depend on besides their recipes: the compiler and the flags.
# A library built with another one is built again.
target_identity() {
    echo "emcc-$(emcc -dumpversion) $(echo "$CFLAGS $CXXFLAGS" | sha256sum | cut -c1-8)"
}

# dep_cmake [CMAKE OPTIONS...]: configures $SRC (or $CMAKE_SOURCE_SUBDIR of it) into
# $BUILD, builds and installs.
dep_cmake() {
    emcmake cmake -S "$SRC/${CMAKE_SOURCE_SUBDIR:-.}" -B "$BUILD" -G "Unix Makefiles" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$DEPS_PREFIX" \
        -DCMAKE_PREFIX_PATH="$DEPS_PREFIX" -DCMAKE_FIND_ROOT_PATH="$DEPS_PREFIX" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@"
    cmake --build "$BUILD" -j"$DEPS_JOBS"
    cmake --install "$BUILD"
}

# dep_autotools [CONFIGURE OPTIONS...]: configures in the tree, builds and installs.
dep_autotools() {
    # Older trees' config.sub does not know the target yet; Debian's current one does.
    local f
    for f in config.sub config.guess; do
        find . -name "$f" -exec cp /usr/share/misc/"$f" {} \;
    done
    # Debian's patches can leave a tree's sources newer than the files made from them;
    # the made files get a newer time, so make never asks for the autotools the tree
    # was made with.
    find . -name aclocal.m4 -exec touch {} +
    find . \( -name configure -o -name config.h.in \) -exec touch {} +
    find . -name Makefile.in -exec touch {} +
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$DEPS_PREFIX" \
        --enable-static --disable-shared "$@"
    emmake make -j"$DEPS_JOBS"
    emmake make install
}

# dep_meson [MESON OPTIONS...]: configures $SRC into $BUILD through a cross file.
dep_meson() {
    local cross="$DEPS_TARGET_DIR/meson-cross.ini"
    cat >"$cross" <<CROSS
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
pkgconfig = 'pkg-config'
[properties]
needs_exe_wrapper = true
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
CROSS
    deps_meson_build "$cross" "$@"
}

# dep_configure_script [ARGUMENTS...]: runs the tree's own ./configure (one that is not
# made by autoconf, so it knows no --host) with this target's compilers.
dep_configure_script() {
    emconfigure ./configure "$@"
}

# dep_make [MAKE ARGUMENTS...]: builds and installs an already configured tree.
dep_make() {
    emmake make -j"$DEPS_JOBS" "$@"
    emmake make install "$@"
}

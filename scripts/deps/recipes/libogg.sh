SOURCE_PACKAGE=libogg
recipe_build() {
    local sizes=()
    # CMake cannot read type sizes out of a WebAssembly test program: they are given.
    if [ "$TARGET" = web ]; then
        local entry
        for entry in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 \
                     INT:4 LONG:4 LONG_LONG:8; do
            sizes+=("-D${entry%%:*}_SIZE=${entry##*:}" "-DHAVE_${entry%%:*}_SIZE=TRUE")
        done
    fi
    dep_cmake -DINSTALL_DOCS=OFF "${sizes[@]}"
}

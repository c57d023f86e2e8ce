SOURCE_PACKAGE=libsdl2
recipe_build() {
    # The browser build runs without threads; Windows' audio thread needs them.
    local threads=OFF
    if [ "$TARGET" = windows ]; then threads=ON; fi
    dep_cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=$threads
}

SOURCE_PACKAGE=libsdl2
recipe_build() {
    # The browser build runs without threads; Windows' audio thread needs them.
    local threads=OFF
    if [ "$TARGET" = windows ]; then threads=ON; fi
    # The browser has no use for game controllers, force feedback, sensors or the
    # battery: fewer sources to build.
    local unused=()
    if [ "$TARGET" = web ]; then
        unused=(-DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF)
    fi
    dep_cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=$threads "${unused[@]}"
}

SOURCE_PACKAGE=cairo
# Image surfaces only: the game draws its shapes into memory and hands the pixels on.
recipe_build() {
    dep_autotools --disable-xlib --disable-xcb --disable-xlib-xrender --disable-gl \
        --disable-glesv2 --disable-glesv3 --disable-egl --disable-glx --disable-wgl \
        --disable-quartz --disable-script --disable-ps --disable-pdf --disable-svg \
        --disable-interpreter --disable-trace --disable-gobject --disable-full-testing \
        --disable-valgrind --disable-fc --enable-ft --enable-png --disable-symbol-lookup \
        ax_cv_c_float_words_bigendian=no
}

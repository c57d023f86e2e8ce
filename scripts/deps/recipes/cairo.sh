SOURCE_PACKAGE=cairo
# Image surfaces only: the game draws its shapes into memory and hands the pixels on.
recipe_build() {
    python3 "$DEPS_DIR/recipes/cairo-spline-points.py"
    # Only the library: its tools, documents, test and benchmark programs are not needed
    # (and the tests do not link as Windows programs).
    sed -i 's/^SUBDIRS = src doc util$/SUBDIRS = src/; s/^SUBDIRS += boilerplate test perf$//' \
        Makefile.am
    sed -i 's/^SUBDIRS = src doc util $(am__append_1)$/SUBDIRS = src/' Makefile.in
    if [ "$TARGET" = windows ]; then
        # Cairo's Windows build hands libtool its symbol file, and Debian's patch adds a
        # symbol pattern; libtool takes only one (a static library needs neither).
        sed -i 's/^export_symbols = -export-symbols cairo.def$/export_symbols =/' \
            src/Makefile.am src/Makefile.in
    fi
    dep_autotools --disable-xlib --disable-xcb --disable-xlib-xrender --disable-gl \
        --disable-glesv2 --disable-glesv3 --disable-egl --disable-glx --disable-wgl \
        --disable-quartz --disable-script --disable-ps --disable-pdf --disable-svg \
        --disable-interpreter --disable-trace --disable-gobject --disable-full-testing \
        --disable-valgrind --disable-fc --enable-ft --enable-png --disable-symbol-lookup \
        ax_cv_c_float_words_bigendian=no
}

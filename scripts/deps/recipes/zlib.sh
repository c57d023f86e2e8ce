SOURCE_PACKAGE=zlib
# zlib's own configure (not autoconf): static library only. Debian's source has no
# win32 folder, which its CMake file needs.
recipe_build() {
    dep_configure_script --static --prefix="$DEPS_PREFIX"
    dep_make
}

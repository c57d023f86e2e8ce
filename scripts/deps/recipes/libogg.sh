SOURCE_PACKAGE=libogg
recipe_build() {
    dep_cmake -DINSTALL_DOCS=OFF
}

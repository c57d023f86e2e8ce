SOURCE_PACKAGE=libvorbis
recipe_build() {
    dep_cmake
}

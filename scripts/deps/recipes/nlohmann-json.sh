SOURCE_PACKAGE=nlohmann-json3
# Headers and the CMake package files only.
recipe_build() {
    dep_cmake -DJSON_BuildTests=OFF -DJSON_Install=ON
}

SOURCE_PACKAGE=pugixml
recipe_build() {
    dep_cmake -DPUGIXML_BUILD_TESTS=OFF
}

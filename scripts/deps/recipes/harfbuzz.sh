SOURCE_PACKAGE=harfbuzz
recipe_build() {
    dep_meson -Dfreetype=enabled -Dglib=disabled -Dgobject=disabled -Dcairo=disabled \
        -Dicu=disabled -Dgraphite=disabled -Dchafa=disabled -Dtests=disabled \
        -Dintrospection=disabled -Ddocs=disabled -Dbenchmark=disabled
}

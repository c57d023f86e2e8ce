SOURCE_PACKAGE=pixman
recipe_build() {
    dep_meson -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled -Dopenmp=disabled \
        -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled -Darm-simd=disabled \
        -Dneon=disabled -Da64-neon=disabled -Diwmmxt=disabled -Dmips-dspr2=disabled \
        -Dgnu-inline-asm=disabled
}

SOURCE_PACKAGE=freetype
# Without HarfBuzz: HarfBuzz is built on this FreeType and SDL_ttf shapes with it.
recipe_build() {
    dep_cmake -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}

# Third-party libraries, all from Debian packages (see scripts/setup.sh). On Windows they
# are static libraries built by scripts/deps/build.sh windows; the browser build has its
# own (cmake/WebDependencies.cmake).
if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
    return()
endif()
find_package(PkgConfig REQUIRED)

# PkgConfig::<prefix> from the static flags pkg-config found as <found>, linking the
# libraries given after it first. Include folders of an imported target are system
# folders: no warnings from there.
function(bimlow_static_target prefix found)
    add_library(PkgConfig::${prefix} INTERFACE IMPORTED)
    target_include_directories(PkgConfig::${prefix} INTERFACE ${${found}_STATIC_INCLUDE_DIRS})
    target_compile_options(PkgConfig::${prefix} INTERFACE ${${found}_STATIC_CFLAGS_OTHER})
    target_link_libraries(PkgConfig::${prefix} INTERFACE ${ARGN} ${${found}_STATIC_LDFLAGS})
endfunction()

# A library as pkg-config describes it, as the target PkgConfig::<prefix>. Static
# libraries bring what they link themselves (pkg-config --static).
function(bimlow_library prefix module)
    if(WIN32)
        pkg_check_modules(${prefix} REQUIRED ${module})
        bimlow_static_target(${prefix} ${prefix})
    else()
        pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${module})
    endif()
endfunction()

# SDL's companion libraries install no .pc file on Windows (and SDL_ttf's CMake package
# needs HarfBuzz's, which knows no Windows): there the library itself, and what it
# links as the .pc files of those libraries (the arguments after the module) say.
function(bimlow_sdl_library prefix module)
    if(WIN32)
        find_library(${prefix}_LIBRARY ${module} REQUIRED)
        pkg_check_modules(${prefix}_LINKS REQUIRED ${ARGN})
        bimlow_static_target(${prefix} ${prefix}_LINKS ${${prefix}_LIBRARY})
    else()
        bimlow_library(${prefix} ${module})
    endif()
endfunction()

bimlow_library(SDL2 sdl2)
bimlow_sdl_library(SDL2_MIXER SDL2_mixer sdl2 vorbisfile)
bimlow_sdl_library(SDL2_TTF SDL2_ttf sdl2 freetype2 harfbuzz)
bimlow_sdl_library(SDL2_IMAGE SDL2_image sdl2 libpng)
bimlow_library(CAIRO cairo)
if(WIN32)
    # Cairo's cairo.pc names none of the system libraries its Windows surfaces use, and
    # its build fortifies its calls (_FORTIFY_SOURCE), whose checks MinGW-w64 keeps in
    # libssp. Its headers declare the functions as a DLL's without the definition.
    target_link_libraries(PkgConfig::CAIRO INTERFACE gdi32 msimg32 ssp)
    target_compile_definitions(PkgConfig::CAIRO INTERFACE CAIRO_WIN32_STATIC_BUILD)
endif()
bimlow_library(CURL libcurl)
if(WIN32)
    target_compile_definitions(PkgConfig::CURL INTERFACE CURL_STATICLIB) # not a DLL's
endif()
if(NOT WIN32)
    pkg_check_modules(X11 IMPORTED_TARGET x11)
endif()
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Threads REQUIRED)
# The sound tools write and read Ogg Vorbis themselves.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)

# Third-party libraries of the browser build: static WebAssembly libraries built from
# Debian's source packages by scripts/deps/build.sh web into BIMLOW_DEPS_PREFIX. They
# are given the target names the desktop build gets from pkg-config, so the rest of the
# build is the same.
set(BIMLOW_DEPS_PREFIX "" CACHE PATH "Install tree of scripts/deps/build.sh web")
if(NOT EXISTS "${BIMLOW_DEPS_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "no web libraries in '${BIMLOW_DEPS_PREFIX}': run scripts/web.sh")
endif()

# name: imported target; then the archives (in link order) and include folders.
function(bimlow_web_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set(paths)
    foreach(lib ${ARG_LIBS})
        set(path "${BIMLOW_DEPS_PREFIX}/lib/lib${lib}.a")
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "${path} is missing: run scripts/web.sh")
        endif()
        list(APPEND paths "${path}")
    endforeach()
    set(includes "${BIMLOW_DEPS_PREFIX}/include")
    foreach(dir ${ARG_INCLUDES})
        list(APPEND includes "${BIMLOW_DEPS_PREFIX}/include/${dir}")
    endforeach()
    set_target_properties(${name} PROPERTIES
        INTERFACE_LINK_LIBRARIES "${paths}" INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

bimlow_web_library(PkgConfig::SDL2 LIBS SDL2 INCLUDES SDL2)
bimlow_web_library(PkgConfig::SDL2_IMAGE LIBS SDL2_image png16 z INCLUDES SDL2)
bimlow_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf harfbuzz freetype z INCLUDES SDL2 freetype2)
bimlow_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer vorbisfile vorbis ogg INCLUDES SDL2)
bimlow_web_library(PkgConfig::CAIRO LIBS cairo pixman-1 freetype png16 z INCLUDES cairo pixman-1)
bimlow_web_library(pugixml::pugixml LIBS pugixml)
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE PkgConfig::SDL2)

# nlohmann-json is headers only: Debian's copy, seen through a folder of its own so that
# no other host header reaches the WebAssembly build.
set(BIMLOW_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${BIMLOW_JSON_INCLUDE})
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann-json3-dev is missing: run scripts/setup.sh")
endif()
file(CREATE_LINK /usr/include/nlohmann ${BIMLOW_JSON_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${BIMLOW_JSON_INCLUDE})
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

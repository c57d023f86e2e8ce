# The sound cues of the asset folder (included from assets/CMakeLists.txt). Real
# recordings in assets/sounds/ are copied; every other cue of cues.json gets a sound
# made by sound_gen (docs/sound-cues.md), as Ogg Vorbis. The cue list itself is
# copied with the other JSON files.
set(SOUND_CUES ${CMAKE_CURRENT_SOURCE_DIR}/sounds/cues.json)
file(GLOB_RECURSE SOUND_RECORDINGS CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.wav ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.ogg)
# The recordings below sounds/samples/ are what sample parts of recipes are made from:
# the generator reads them, the game does not.
set(SOUND_SAMPLES ${SOUND_RECORDINGS})
list(FILTER SOUND_SAMPLES INCLUDE REGEX "/sounds/samples/")
list(FILTER SOUND_RECORDINGS EXCLUDE REGEX "/sounds/samples/")
set(SOUND_OUTPUTS)
foreach(file ${SOUND_RECORDINGS})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${file})
    list(APPEND SOUND_OUTPUTS ${BIMLOW_ASSET_OUTPUT}/${rel})
    add_custom_command(OUTPUT ${BIMLOW_ASSET_OUTPUT}/${rel}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${BIMLOW_ASSET_OUTPUT}/${rel}
        DEPENDS ${file} VERBATIM)
endforeach()

# The scores are played with Debian's fluid-soundfont-gm (MIT), pinned by its checksum:
# another SoundFont would give other sounds than the ones the mix was set for.
set(BIMLOW_SOUNDFONT /usr/share/sounds/sf2/FluidR3_GM.sf2 CACHE FILEPATH
    "The General MIDI SoundFont the music is played with")
set(BIMLOW_SOUNDFONT_SHA256 74594e8f4250680adf590507a306655a299935343583256f3b722c48a1bc1cb0)
set(SOUND_FONT_ARGS)
if(EXISTS ${BIMLOW_SOUNDFONT})
    file(SHA256 ${BIMLOW_SOUNDFONT} sum)
    if(sum STREQUAL BIMLOW_SOUNDFONT_SHA256)
        set(SOUND_FONT_ARGS --soundfont ${BIMLOW_SOUNDFONT} --soundfont-sum ${sum})
    else()
        message(WARNING "${BIMLOW_SOUNDFONT} is not the pinned SoundFont: music is silent")
    endif()
else()
    message(WARNING "${BIMLOW_SOUNDFONT} is missing (scripts/setup.sh installs it): music is silent")
endif()

# Finished sounds are cached by their recipe outside the build tree, so a clean build
# makes only the cues whose recipe changed.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(default_cache $ENV{XDG_CACHE_HOME}/bimlow-sounds)
else()
    set(default_cache $ENV{HOME}/.cache/bimlow-sounds)
endif()
set(BIMLOW_SOUND_CACHE ${default_cache} CACHE PATH "Where finished sounds are cached by recipe")

# One stamp stands for all made sounds: they are remade when the cue list, the
# generator, a sample or the set of recordings changes, and sound_gen itself keeps every file
# that is newer than the cue list and the generator.
set(SOUND_WORK ${CMAKE_BINARY_DIR}/sound_work)
set(SOUND_STAMP ${SOUND_WORK}/placeholders.stamp)
add_custom_command(OUTPUT ${SOUND_STAMP}
    COMMAND sound_gen --cues ${SOUND_CUES} --source ${CMAKE_CURRENT_SOURCE_DIR}
            --out ${BIMLOW_ASSET_OUTPUT} --work ${SOUND_WORK} --cache ${BIMLOW_SOUND_CACHE}
            ${SOUND_FONT_ARGS}
    COMMAND ${CMAKE_COMMAND} -E touch ${SOUND_STAMP}
    DEPENDS ${SOUND_CUES} sound_gen ${SOUND_RECORDINGS} ${SOUND_SAMPLES}
    COMMENT "Making the sounds"
    VERBATIM)
add_custom_target(bimlow_sounds DEPENDS ${SOUND_STAMP} ${SOUND_OUTPUTS})

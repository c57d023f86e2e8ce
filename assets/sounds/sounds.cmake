# The sound cues of the asset folder (included from assets/CMakeLists.txt). Real
# recordings in assets/sounds/ are copied; every other cue of cues.json gets a
# placeholder made by sound_gen (docs/sound-cues.md), compressed as Ogg Vorbis. The cue list itself is copied
# with the other JSON files.
set(SOUND_CUES ${CMAKE_CURRENT_SOURCE_DIR}/sounds/cues.json)
file(GLOB_RECURSE SOUND_RECORDINGS CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.wav ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.ogg)
set(SOUND_OUTPUTS)
foreach(file ${SOUND_RECORDINGS})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${file})
    list(APPEND SOUND_OUTPUTS ${BIMLOW_ASSET_OUTPUT}/${rel})
    add_custom_command(OUTPUT ${BIMLOW_ASSET_OUTPUT}/${rel}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${BIMLOW_ASSET_OUTPUT}/${rel}
        DEPENDS ${file} VERBATIM)
endforeach()

# One stamp stands for all placeholders: they are remade when the cue list, the
# generator or the set of recordings changes, and sound_gen itself keeps every file
# that is newer than the cue list and the generator.
set(SOUND_WORK ${CMAKE_BINARY_DIR}/sound_work)
set(SOUND_STAMP ${SOUND_WORK}/placeholders.stamp)
add_custom_command(OUTPUT ${SOUND_STAMP}
    COMMAND sound_gen --cues ${SOUND_CUES} --source ${CMAKE_CURRENT_SOURCE_DIR}
            --out ${BIMLOW_ASSET_OUTPUT} --work ${SOUND_WORK}
    COMMAND ${CMAKE_COMMAND} -E touch ${SOUND_STAMP}
    DEPENDS ${SOUND_CUES} sound_gen ${SOUND_RECORDINGS}
    COMMENT "Making placeholder sounds"
    VERBATIM)
add_custom_target(bimlow_sounds DEPENDS ${SOUND_STAMP} ${SOUND_OUTPUTS})

# Installs the build into a fresh prefix in WORK, checks that every file a
# distribution packages is there, and plays a short script with the installed game,
# given no --data: it must find its assets from where it was installed.
# Called with -DBUILD=<build folder> -DAPP_ID=<application id> -DWORK=<folder>
# -DSCRIPT=<scenario>.
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}${err}")
endif()

set(expected
    bin/bimlow
    share/bimlow/assets/fonts.json
    share/bimlow/assets/translate_xml_mr_bimlow.xml
    share/bimlow/assets/sounds/cues.json
    share/bimlow/assets/fonts/NotoSans-Regular.ttf
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml)
foreach(size 16 24 32 48 64 128 256 512)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "the install tree lacks ${file}")
    endif()
endforeach()
file(GLOB sounds ${prefix}/share/bimlow/assets/sounds/*.ogg)
list(LENGTH sounds count)
if(count EQUAL 0)
    message(FATAL_ERROR "the install tree has no Ogg Vorbis sounds")
endif()
file(READ ${prefix}/share/icons/hicolor/48x48/apps/${APP_ID}.png head HEX LIMIT 8)
if(NOT head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the 48 px icon is not a PNG file")
endif()

execute_process(
    COMMAND ${prefix}/bin/bimlow --headless --script ${SCRIPT} --seed 1 --save-dir ${WORK}/saves
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed game did not play the script:\n${out}${err}")
endif()
message(STATUS "install tree complete; the installed game plays: ${out}")

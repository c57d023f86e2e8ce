# Builds the Debian package of a build with CPack, checks what it depends on and what it
# holds, has lintian check it (when LINTIAN names it) and plays a short script with the
# game unpacked from it into a scratch root.
# Called with -DBUILD=<build folder> -DAPP_ID=<application id> -DWORK=<folder>
# -DSCRIPT=<scenario> [-DLINTIAN=<lintian>].
file(REMOVE_RECURSE ${WORK})

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what} failed:\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

run("cpack" ${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackConfig.cmake -B ${WORK}/out)
file(GLOB debs ${WORK}/out/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} .deb files in ${WORK}/out, not one")
endif()

# The dependencies come from the libraries the game links, as dpkg-shlibdeps names them.
run("dpkg-deb -f" dpkg-deb -f ${debs} Package Section Depends)
set(fields "${out}")
foreach(package bimlow games libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0
        libsdl2-ttf-2.0-0 libcairo2 libcurl4 libpugixml1v5 libstdc\\+\\+6 libc6)
    if(NOT fields MATCHES "(^|[ ,\n])${package}([ ,\n(]|$)")
        message(FATAL_ERROR "the package's control fields lack ${package}:\n${fields}")
    endif()
endforeach()

run("dpkg-deb -c" dpkg-deb -c ${debs})
set(listing "${out}")
set(expected
    ./usr/games/bimlow
    ./usr/share/bimlow/assets/fonts.json
    ./usr/share/bimlow/assets/sounds/cues.json
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
    ./usr/share/doc/bimlow/copyright
    ./usr/share/doc/bimlow/changelog.gz)
foreach(file ${expected})
    string(REPLACE "+" "\\+" pattern "${file}")
    if(NOT listing MATCHES " ${pattern}\n")
        message(FATAL_ERROR "the package lacks ${file}:\n${listing}")
    endif()
endforeach()
string(REGEX REPLACE "[^\n]* root/root [^\n]*\n" "" foreign "${listing}")
if(NOT foreign STREQUAL "")
    message(FATAL_ERROR "the package holds files not owned by root:\n${foreign}")
endif()

if(LINTIAN)
    run("lintian" ${LINTIAN} --fail-on error ${debs})
    message(STATUS "lintian: ${out}")
endif()

# Unpacked into a scratch root, the game finds its assets from its own place.
set(root ${WORK}/root)
run("dpkg -x" dpkg -x ${debs} ${root})
run("the unpacked game"
    ${root}/usr/games/bimlow --headless --script ${SCRIPT} --seed 1 --save-dir ${WORK}/saves)
message(STATUS "the packaged game plays: ${out}")

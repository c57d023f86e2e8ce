# Run by CPack on the staged tree before it packs the .deb: Debian keeps games in
# /usr/games. The game finds its assets from there as from /usr/bin (both are one level
# below /usr).
file(GLOB_RECURSE binaries ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/bimlow)
if(NOT binaries)
    file(GLOB_RECURSE binaries ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/bimlow)
endif()
foreach(binary ${binaries})
    get_filename_component(bindir ${binary} DIRECTORY)
    get_filename_component(usr ${bindir} DIRECTORY)
    file(MAKE_DIRECTORY ${usr}/games)
    file(RENAME ${binary} ${usr}/games/bimlow)
    file(GLOB left ${bindir}/*)
    if(NOT left)
        file(REMOVE_RECURSE ${bindir})
    endif()
endforeach()

# Special builds of the game. All off in the shipped build.
option(BIMLOW_TESTING_MODE "Testing build: badge, testing shortcuts, the testing toggle" OFF)
option(BIMLOW_DEBUGGER "With BIMLOW_TESTING_MODE: the on-screen debug text" OFF)
option(BIMLOW_TRANSLATOR_BUILD "Translator build: badge" OFF)
option(BIMLOW_PRESS_BUILD "Press build: badge" OFF)
option(BIMLOW_KIOSK_BUILD "Trade-fair kiosk build: the 15-minute countdown" OFF)

function(bimlow_build_flags target)
    foreach(flag TESTING_MODE DEBUGGER TRANSLATOR_BUILD PRESS_BUILD KIOSK_BUILD)
        if(BIMLOW_${flag})
            target_compile_definitions(${target} PUBLIC BIMLOW_${flag})
        endif()
    endforeach()
endfunction()

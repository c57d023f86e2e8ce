# Project-wide compiler flags. Every target of our own links bimlow_flags.
add_library(bimlow_flags INTERFACE)
target_compile_options(bimlow_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    -Wimplicit-fallthrough)
if(BIMLOW_WERROR)
    target_compile_options(bimlow_flags INTERFACE -Werror)
endif()
if(BIMLOW_SANITIZE)
    target_compile_options(bimlow_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(bimlow_flags INTERFACE -fsanitize=address,undefined)
endif()
# GCC 12's optimiser reports false positives inside the standard library at -O2
# (std::string concatenation, std::optional<int>): switch off just those two checks there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(bimlow_flags INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()

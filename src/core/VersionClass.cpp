/*
 * Returns the version text that the build supplies as BIMLOW_VERSION.
 */
#include "VersionClass.h"

#ifndef BIMLOW_VERSION
#error "BIMLOW_VERSION must be set by the build"
#endif

namespace core {

std::string VersionClass::getNumber() {
    return BIMLOW_VERSION;
}

} // namespace core

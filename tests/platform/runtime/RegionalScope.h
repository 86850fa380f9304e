#pragma once

#include "platform/runtime/RegionalSettings.h"

#include <string>

// The two regional settings every runtime test runs under.
enum class Region { Turkish, English };

inline basic::RegionalSettings settingsOf(Region region)
{
    return region == Region::Turkish ? basic::RegionalSettings::turkish()
                                     : basic::RegionalSettings::englishUS();
}

inline std::string nameOf(Region region)
{
    return region == Region::Turkish ? "Turkish" : "English";
}

// Installs a region's settings for the life of the object.
struct RegionalScope {
    explicit RegionalScope(Region region) { basic::setRegionalSettings(settingsOf(region)); }
    ~RegionalScope() { basic::resetRegionalSettings(); }
};

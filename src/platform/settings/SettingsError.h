#pragma once

#include <stdexcept>
#include <string>

namespace registry {

// The settings store could not be written (a folder that cannot be created, a file that
// cannot be replaced).
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace registry

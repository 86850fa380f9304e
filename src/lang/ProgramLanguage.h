#pragma once

#include <QString>

// The language setting as `dilmetni` reads it ("tr" is Turkish, anything else English),
// storing the system's language first when the setting holds none.
QString programLanguage();

#pragma once

#include <QString>

// The settings common to every speciality: section "Main" of the application "Corvane".
QString mainSetting(const QString& key, const QString& defaultValue = {});
void saveMainSetting(const QString& key, const QString& value);

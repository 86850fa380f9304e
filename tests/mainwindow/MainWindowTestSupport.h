#pragma once

#include "mainwindow/FrmMain.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Windows.h"

#include <QString>

namespace mainwindowtest {

inline void saveMain(const QString& key, const QString& value)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key, value);
}

inline QString mainSetting(const QString& key)
{
    return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key,
                                QStringLiteral("<none>"));
}

// The main window, loaded as at start-up (its whole load event runs).
inline FrmMain& loadMainWindow()
{
    return ui::Windows::get<FrmMain>();
}

} // namespace mainwindowtest

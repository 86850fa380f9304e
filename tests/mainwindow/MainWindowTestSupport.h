#pragma once

#include "mainwindow/FrmMain.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Windows.h"

#include <QString>
#include <gtest/gtest.h>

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

// The main window loaded as at start-up, on a fresh Data folder where its whole load runs:
// it opens the databases and takes this workstation's slot.
inline FrmMain& startMainWindow()
{
    FrmMain& main = loadMainWindow();
    EXPECT_TRUE(main.isLoaded());
    return main;
}

// Opens or closes the hidden-patients lock as the toolbar shows it.
inline void setLockOpen(FrmMain& main, bool open)
{
    main.tbToolBar->setButtonVisible(QStringLiteral("keyclose"), !open);
    main.tbToolBar->setButtonVisible(QStringLiteral("keyopen"), open);
    main.tbToolBar->setButtonVisible(QStringLiteral("idpass"), open);
}

} // namespace mainwindowtest

#pragma once

#include "mainwindow/FrmMain.h"
#include "platform/dao/DamageCheck.h"
#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"
#include "platform/controls/ListView.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Windows.h"
#include "support/services/MadeDataFiles.h"

#include <QDir>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace mainwindowtest {

// The persons (rows of IDCard) in the database file at `path`, -1 where it cannot be read.
inline qint64 personsIn(const QString& path)
{
    return dao::CountRows(path).value(QStringLiteral("IDCard")).value_or(-1);
}

// The names of the cards stored in the program folder `folder`'s person database.
inline QSet<QString> storedCards(const QString& folder)
{
    QSet<QString> names;
    dao::Database persons = dao::OpenDatabase(QDir(folder).filePath(QStringLiteral("Data/Personal.mdb")));
    {
        dao::RowReader rows(persons, QStringLiteral("SELECT \"Name\" FROM \"IDCard\""));
        while (rows.next())
            names.insert(QString::fromUtf8(rows.utf8(0)));
    }
    persons.Close();
    return names;
}

// The texts of a list view's column (0 for the rows' own texts), in the order shown.
inline QStringList listed(controls::ListView& list, int column = 0)
{
    QStringList texts;
    for (int i = 1; i <= list.ItemCount(); ++i)
        texts << (column == 0 ? list.ListItems(i)->Text() : list.ListItems(i)->SubItems(column));
    return texts;
}

// The user double-clicks a row.
inline void doubleClick(controls::ListView& list, controls::ListItem* row)
{
    list.setSelectedItem(row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(row).center());
}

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
// it opens the databases and takes this workstation's slot. The folder's data files are the
// copies of files made once (testsupport::copyMadeDataFiles) where the test's own Data folder is
// still empty, so the load opens them as on a folder started before; the first start's making of
// them is tested through loadMainWindow on an empty folder (test_first_start.cpp).
inline FrmMain& startMainWindow()
{
    testsupport::copyMadeDataFiles();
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

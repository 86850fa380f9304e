#pragma once

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "services/hastayiyukle.h"

#include <QAction>
#include <QString>

namespace mainwindowtest {

// Whether a command of the card is enabled: its menu item, and its toolbar button where it
// has one (the two always agree, which the helper checks).
inline bool commandEnabled(FrmMain& main, const QString& item, const QString& button = {})
{
    const bool menu = main.menuItem(item)->isEnabled();
    if (!button.isEmpty()) {
        EXPECT_EQ(main.tbToolBar->ButtonEnabled(button), menu) << item.toStdString();
    }
    return menu;
}

// Makes a stored person current on the card, as the windows that open a person do.
inline void loadPerson(FrmMain& main, const QString& name)
{
    hastaadi = name;
    hastayiyukle(main);
    main.Eskialanmain();
}

// The stored text of a field of the person's card row; "<no row>" when there is none.
inline QString storedField(const QString& name, const char* field)
{
    rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
    if (rsIDCard.NoMatch())
        return QStringLiteral("<no row>");
    const dao::Value value = rsIDCard.Fields(QString::fromUtf8(field));
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
}

// Answers the next message box with `button`, checking it shows `text`.
inline void answerMessage(const QString& text, int button)
{
    ui::testing::answerMessageBox([text, button](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, text);
        return button;
    });
}

} // namespace mainwindowtest

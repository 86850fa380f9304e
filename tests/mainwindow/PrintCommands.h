#pragma once

#include "PrintedRecords.h"
#include "paediatrics/frmgraph.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/DialogAnswers.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/frmdemand.h"
#include "prescriptions/frmdrug.h"
#include "prescriptions/frmwizarddrug.h"
#include "prescriptions/frmwizardglass.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "support/windows/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>

// The print and preview commands of every window, as the checks of every printout walk them.
namespace mainwindowtest {

// The print commands a window offers: its Print menu items, its toolbars' Print buttons and
// its Print push buttons, those the user can reach now (shown and enabled). The previews' Print
// hands the printing back to the window that opened them, which the check runs itself.
inline QList<QAction*> printCommands(QWidget& window)
{
    if (qobject_cast<frmprewive*>(&window) || qobject_cast<frmpreview1*>(&window))
        return {};
    static const QSet<QString> printItems{QStringLiteral("mnuyazdır"), QStringLiteral("mnuyazdir"),
                                          QStringLiteral("mnuprint")};
    QList<QAction*> commands;
    for (QAction* item : window.findChildren<QAction*>())
        if (printItems.contains(item->objectName()) && item->isEnabled() && item->isVisible())
            commands << item;
    for (controls::Toolbar* toolbar : window.findChildren<controls::Toolbar*>())
        if (QAction* button = toolbar->Button(QStringLiteral("Print"));
            button && toolbar->isVisible() && button->isEnabled() && button->isVisible())
            commands << button;
    for (QPushButton* button : window.findChildren<QPushButton*>(QStringLiteral("ButYazdır")))
        if (button->isVisible() && button->isEnabled()) {
            auto* click = new QAction(button);
            QObject::connect(click, &QAction::triggered, button, &QPushButton::click);
            click->setObjectName(button->objectName());
            commands << click;
        }
    return commands;
}

// What a window needs before its print command prints, as the window that opens it gives it:
// the growth chart a child of known sex with a visit, the drug layout wizard its record; and
// what the user does to fill it with the records `storeWhatThePrintoutsShow` stored.
inline void prepare(QWidget& window)
{
    fillWhatItPrints(window);
    // The prescription's layout wizard knows its settings record from the writer that opens it.
    if (auto* layout = qobject_cast<frmwizarddrug*>(&window))
        layout->WizardNo->setText(QStringLiteral("6"));
    if (auto* chart = qobject_cast<frmgraph*>(&window)) {
        chart->setMeasurements({{QStringLiteral("01.06.1971"), QStringLiteral("9000"), QStringLiteral("70"),
                                 QStringLiteral("45")}});
        chart->lblisim->setText(windowtest::shownPerson());
        QApplication::processEvents();
    }
}

// The windows whose print command first opens a window of its own, the print's layout, where
// the user prints: Print is pressed there. The glasses prescription lays out in its own wizard,
// the prescription and the test request in the drug layout wizard.
inline void answerWindowsOnTheWay(QWidget& window)
{
    if (qobject_cast<Frmglas*>(&window))
        ui::testing::answerModal<frmwizardglass>([](frmwizardglass& layout) { layout.ButYazdır->click(); });
    if (qobject_cast<frmdrug*>(&window) || qobject_cast<frmdemand*>(&window))
        ui::testing::answerModal<frmwizarddrug>([](frmwizarddrug& layout) { layout.ButYazdır->click(); });
}

// The preview commands a window offers now (shown and enabled). The previews themselves offer
// none.
inline QList<QAction*> previewCommands(QWidget& window)
{
    if (qobject_cast<frmprewive*>(&window) || qobject_cast<frmpreview1*>(&window))
        return {};
    static const QSet<QString> previewItems{QStringLiteral("mnuonizleme"), QStringLiteral("mnuprintpreview")};
    QList<QAction*> commands;
    for (QAction* item : window.findChildren<QAction*>())
        if (previewItems.contains(item->objectName()) && item->isEnabled() && item->isVisible())
            commands << item;
    return commands;
}

} // namespace mainwindowtest

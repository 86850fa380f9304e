// Reaching a person from the card: the find list that opens under the name box one timer tick
// after a key, and Previous and Next in name order.

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "services/hastayiyukle.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The find list's height: a row of 195 twips for each name and one more, at most five rows.
constexpr int listRowTwips = 195;
constexpr int listRowsShown = 5;

} // namespace

void FrmMain::Txtİsim_KeyUp()
{
    if (!Txtİsim->text().isEmpty()) {
        lookupPending_ = true;
        return;
    }
    Lstdat->clear();
    Lstdat->hide();
}

void FrmMain::Timer1_Timer()
{
    statusDate_->setText(basic::shortDateText(basic::Date()));
    statusTime_->setText(basic::longTimeText(basic::Time()));
    if (!lookupPending_)
        return;
    lookupPending_ = false;
    // The lookup reads the registry as stored now, persons saved at other workstations
    // included; a failure to read it leaves the list as it was.
    ignoringFailure([this] {
        if (nameMatchingOfLanguage() == NameMatching::Turkish)
            datlisteleTUR();
        else
            datlistele();
    });
    const int rows = std::min(int(Lstdat->count()) + 1, listRowsShown);
    Lstdat->resize(Lstdat->width(), controls::twipsToPixels(rows * listRowTwips));
    Lstdat->setVisible(Lstdat->count() > 0);
    if (Lstdat->isVisible())
        Lstdat->raise();
}

void FrmMain::datlistele()
{
    fillFindList(NameMatching::Plain);
}

void FrmMain::datlisteleTUR()
{
    fillFindList(NameMatching::Turkish);
}

void FrmMain::fillFindList(NameMatching matching)
{
    if (Txtİsim->text().isEmpty()) {
        Lstdat->clear();
        return;
    }
    const QStringList names = namesBeginningWith(Txtİsim->text(), matching);
    Lstdat->clear();
    Lstdat->addItems(names);
}

void FrmMain::Lstdat_Click(const QString& name)
{
    hastaadi = name;
    hastayiyukle(*this);
    Eskialanmain();
    Lstdat->hide();
}

void FrmMain::mnugeri_Click()
{
    browse(BrowseDirection::Previous);
}

void FrmMain::mnuileri_Click()
{
    browse(BrowseDirection::Next);
}

void FrmMain::browse(BrowseDirection direction)
{
    // A changed card is saved first; one that could not be saved stays as typed.
    const QAction* save = menuItem(QStringLiteral("mnukaydet"));
    if (save != nullptr && save->isEnabled() && !kayityap())
        return;

    BrowseStep step;
    bool read = false;
    ignoringFailure([&] {
        step = browsePerson(Txtİsim->text(), direction);
        read = true;
    });
    if (!read || step.outcome == BrowseStep::Outcome::EmptyRegistry)
        return;

    const bool back = direction == BrowseDirection::Previous;
    const QString ownItem = back ? QStringLiteral("mnugeri") : QStringLiteral("mnuileri");
    const QString ownButton = back ? QStringLiteral("Geri") : QStringLiteral("ileri");
    const QString otherItem = back ? QStringLiteral("mnuileri") : QStringLiteral("mnugeri");
    const QString otherButton = back ? QStringLiteral("ileri") : QStringLiteral("Geri");
    if (step.outcome == BrowseStep::Outcome::End) {
        setItemEnabled(ownItem, false);
        setToolbarButtonEnabled(ownButton, false);
    } else {
        hastaadi = step.name;
        hastayiyukle(*this);
        Eskialanmain();
    }
    setItemEnabled(otherItem, true);
    setToolbarButtonEnabled(otherButton, true);
}

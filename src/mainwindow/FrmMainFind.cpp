// Reaching a person from the card: the find list that opens under the name box one timer tick
// after a key, and Previous and Next in name order.

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FindListFeed.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ListBoxWidth.h"
#include "platform/runtime/DateText.h"
#include "services/PatientCard.h"
#include "services/hastayiyukle.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace {

// The find list shows up to eight names at once, each row whole; more scroll.
constexpr int listRowsShown = 8;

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
    fitFindList();
    Lstdat->setVisible(Lstdat->count() > 0);
    if (Lstdat->isVisible())
        Lstdat->raise();
}

FindListFeed& FrmMain::findFeed()
{
    if (findFeed_ == nullptr)
        findFeed_ = new FindListFeed(*Lstdat, [this] {
            if (!Lstdat->isHidden())
                fitFindList();
        });
    return *findFeed_;
}

void FrmMain::fitFindList()
{
    // As many whole rows as it holds names, up to eight, in the font it shows them in.
    const int rows = std::clamp(int(Lstdat->count()), 1, listRowsShown);
    const int rowHeight = Lstdat->count() > 0 ? Lstdat->sizeHintForRow(0) : Lstdat->fontMetrics().height();
    // As wide as the layout makes it, or as its longest name needs beside the scroll bar, as far
    // as the card's strip reaches. The names are measured as they are read, so a name read
    // later while the event loop is idle widens the list again.
    if (findListWidth_ == 0)
        findListWidth_ = Lstdat->width();
    const int needed =
        controls::widthForEntryOf(*Lstdat, findFeed().widestName(), Lstdat->count() > listRowsShown);
    const int room = Lstdat->parentWidget()->width() - Lstdat->x();
    const int width = std::max(findListWidth_, std::min(needed, room));
    Lstdat->resize(width, rows * rowHeight + 2 * Lstdat->frameWidth());
}

bool FrmMain::findListKey(const QKeyEvent& key)
{
    // The name box keeps the focus while the list shows: Down and Up move the highlight
    // through the names, Page Down and Page Up by the rows the list shows, Home and End (once
    // the highlight is in the list; before, they move in the typed name) to the first and the
    // last name; Enter loads the highlighted person, Esc closes the list. The names not read
    // yet are read as far as the highlight goes; End reads the last names from the end, and
    // the names above them as the highlight comes back up to them (FindListFeed.h).
    if (Lstdat->isHidden() || Lstdat->count() == 0)
        return false;
    const int row = Lstdat->currentRow();
    const int page = std::max(1, std::min(int(Lstdat->count()), listRowsShown) - 1);
    switch (key.key()) {
    case Qt::Key_PageDown:
        findFeed().reachBelow(std::max(row, 0), page);
        Lstdat->setCurrentRow(std::min(std::max(row, 0) + page, int(Lstdat->count()) - 1));
        return true;
    case Qt::Key_PageUp:
        Lstdat->setCurrentRow(std::max(findFeed().reachAbove(row, page) - page, 0));
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (row < 0)
            return false;
        if (key.key() == Qt::Key_End)
            findFeed().reachEnd();
        Lstdat->setCurrentRow(key.key() == Qt::Key_Home ? 0 : int(Lstdat->count()) - 1);
        return true;
    case Qt::Key_Down:
        findFeed().reachBelow(row, 1);
        Lstdat->setCurrentRow(std::min(row + 1, int(Lstdat->count()) - 1));
        return true;
    case Qt::Key_Up:
        Lstdat->setCurrentRow(std::max(findFeed().reachAbove(row, 1) - 1, 0));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row < 0)
            return false;
        Lstdat_Click(Lstdat->item(row)->text());
        return true;
    case Qt::Key_Escape:
        Lstdat->hide();
        return true;
    default:
        return false;
    }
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
    // The first names at once, the rest as the list is idle, scrolled or stepped through.
    findFeed().start(Txtİsim->text(), matching);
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
        // The row the step has just read is the card of the person reached. The card's
        // commands are set once, after the snapshot, so Save is not offered for the new
        // person's card on the way.
        const CommandRuleHold rule(*this);
        hastaadi = step.name;
        hastayiyukle(*this, step.row);
        Eskialanmain();
    }
    setItemEnabled(otherItem, true);
    setToolbarButtonEnabled(otherButton, true);
}

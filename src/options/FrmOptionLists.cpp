// The demographic lists page of the options window: the seven lists of the patient card, edited
// in their list boxes and written by OK in one transaction, after which the main window's card
// offers them.

#include "options/FrmOption.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "data/DamagedFile.h"
#include "data/ValueLists.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/MsgBox.h"
#include "services/ListFillers.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/SortedList.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <iterator>

namespace {

// The seven lists in the order the window fills them: the list box, its table (the field is
// named like it) and the main window's filler of the card's combo box of the same name.
struct DemographicList {
    // A pointer to member names the box without needing a window, so the table can be constant;
    // placeListsPage resolves it with this->*.
    QListWidget* FrmOption::*box;
    // Serves as table and as column name in fillLists, and names the table again when
    // ListeleriKaydet writes.
    const char* table;
    void (*cardFiller)(QWidget&);
};

// The row number is the shared key: lists_[i] holds the box of row i, and both fillLists and
// ListeleriKaydet pair them by it. Reordering is harmless, but lists_ needs room for each row.
const DemographicList demographicLists[] = {
    {&FrmOption::ComHitap, "Adressing", hitaplaridoldur},
    {&FrmOption::comdogumyeri, "Place Of Birth", dogumyerlerinidoldur},
    {&FrmOption::ComMeslek, "Profession", meslekleridoldur},
    {&FrmOption::ComKurum, "Company", kurumlaridoldur},
    {&FrmOption::comgorev, "Job", gorevleridoldur},
    {&FrmOption::comyakinlik, "Relationship", yakinliklaridoldur},
    {&FrmOption::ComRefere, "Referance", referanslaridoldur},
};

// Copies the texts in the order shown. The add and edit handlers search this copy for duplicates,
// and that search is case-sensitive: "Ankara" and "ankara" count as two entries.
QStringList entriesOf(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

} // namespace

// Must run before connectListsPage and fillLists, because lists_ and the context menu with its
// actions are set up here.
void FrmOption::placeListsPage()
{
    // clang-format off
    controls::placeControls(this, {
        {LHitap, "LHitap", 120, 240, 1695, 255, "PListeler"},
        {ComHitap, "ComHitap", 120, 480, 1695, 840, "PListeler"},
        {LDoğumYeri, "LDoğumYeri", 1920, 240, 1695, 255, "PListeler"},
        {comdogumyeri, "comdogumyeri", 1920, 480, 1695, 840, "PListeler"},
        {LMeslek, "LMeslek", 3720, 240, 1695, 255, "PListeler"},
        {ComMeslek, "ComMeslek", 3720, 480, 1695, 840, "PListeler"},
        {LKurum, "LKurum", 5520, 240, 1695, 255, "PListeler"},
        {ComKurum, "ComKurum", 5520, 480, 1695, 840, "PListeler"},
        {LGörev, "LGörev", 120, 1560, 1695, 255, "PListeler"},
        {comgorev, "comgorev", 120, 1800, 1695, 840, "PListeler"},
        {LYakınlık, "LYakınlık", 1920, 1560, 1695, 255, "PListeler"},
        {comyakinlik, "comyakinlik", 1920, 1800, 1695, 840, "PListeler"},
        {LRefere, "LRefere", 3720, 1560, 1695, 255, "PListeler"},
        {ComRefere, "ComRefere", 3720, 1800, 1695, 840, "PListeler"},
        {ButDüzen, "ButDüzen", 5880, 1800, 1095, 375, "PListeler"},
        {ButSil, "ButSil", 5880, 2280, 1095, 375, "PListeler"},
        {ListKaydet, "ListKaydet", 5880, 2760, 1095, 375, "PListeler"},
    });
    // clang-format on
    for (std::size_t i = 0; i < std::size(demographicLists); ++i)
        lists_[i] = this->*demographicLists[i].box;
    // The button is never offered to the user; its enabled state records that a list was changed,
    // and adding, editing and deleting switch it on.
    ListKaydet->hide();
    ListKaydet->setEnabled(false);
    ButDüzen->setEnabled(false);
    ButSil->setEnabled(false);
    // The window owns the menu and the menu its actions, so nothing here needs deleting. The
    // actions start without a text.
    MnuDüzenG = new QMenu(this);
    MnuDüzenG->setObjectName(QStringLiteral("MnuDüzenG"));
    MnuEkle = MnuDüzenG->addAction(QString());
    MnuEkle->setObjectName(QStringLiteral("MnuEkle"));
    MnuDüzen = MnuDüzenG->addAction(QString());
    MnuDüzen->setObjectName(QStringLiteral("MnuDüzen"));
    MnuSil = MnuDüzenG->addAction(QString());
    MnuSil->setObjectName(QStringLiteral("MnuSil"));
    MnuDüzenG->setDefaultAction(MnuEkle);
}

void FrmOption::connectListsPage()
{
    for (QListWidget* list : lists_) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->installEventFilter(this);
        // Mouse presses reach the viewport while focus changes reach the list itself, so
        // listBoxEvent sees both only if both are watched.
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemClicked, this, [this] { tuskontrol(); });
    }
    connect(MnuEkle, &QAction::triggered, this, &FrmOption::MnuEkle_Click);
    connect(MnuDüzen, &QAction::triggered, this, &FrmOption::MnuDüzen_Click);
    connect(MnuSil, &QAction::triggered, this, &FrmOption::MnuSil_Click);
    // Button and menu entry share one handler, which is why the handlers switch all four controls
    // off together.
    connect(ButDüzen, &QPushButton::clicked, this, &FrmOption::MnuDüzen_Click);
    connect(ButSil, &QPushButton::clicked, this, &FrmOption::MnuSil_Click);
}

// Gives null for a name that matches no list, as when secililiste is still empty because no list
// was pressed yet. Callers must test for it.
QListWidget* FrmOption::listNamed(const QString& name) const
{
    for (QListWidget* list : lists_)
        if (list && list->objectName() == name)
            return list;
    return nullptr;
}

void FrmOption::fillLists()
{
    for (std::size_t i = 0; i < std::size(demographicLists); ++i) {
        QListWidget* list = lists_[i];
        // Emptied before the read, so a failed read leaves this box empty rather than holding old
        // entries. Each table has its own ignoringFailure call, which keeps one unreadable table
        // from stopping the rest.
        list->clear();
        const QString table = QString::fromUtf8(demographicLists[i].table);
        ignoringFailure([&] {
            // The quotes are needed because a name may hold spaces: the second row reads "Place Of
            // Birth" from "Place Of Birth". One arg call replaces every %1.
            dao::Recordset rows = dbPersonal.OpenRecordset(
                QStringLiteral("SELECT \"%1\" FROM \"%1\" WHERE \"%1\" IS NOT NULL AND \"%1\" <> '' ORDER BY \"%1\"")
                    .arg(table));
            QStringList entries;
            for (; !rows.AtEOF(); rows.MoveNext())
                entries.append(rows.Fields(0).toString());
            fillSorted(*list, std::move(entries));
        });
    }
    // Refilling drops the selection, so there is nothing left to edit or delete.
    MnuDüzen->setEnabled(false);
    MnuSil->setEnabled(false);
}

// The result tells the event filter whether the event is used up; that is so only for a right
// press.
bool FrmOption::listBoxEvent(QListWidget* list, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        ListSeçKaldır(list);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Recorded for every mouse button and before the menu opens, since the handlers find their
        // list through this name.
        secililiste = list->objectName();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // popup returns at once; the choice arrives later through the triggered signals. Using
            // up the press keeps the list from changing its selection.
            MnuDüzenG->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }
    return false;
}

// Leaves at most one list with a selection, which MnuDüzen_Click and MnuSil_Click rely on when
// they look through all lists.
void FrmOption::ListSeçKaldır(QListWidget* focused)
{
    for (QListWidget* list : lists_)
        if (list != focused)
            list->clearSelection();
}

void FrmOption::tuskontrol()
{
    bool chosen = false;
    // A selection counts only in the list that has the focus.
    for (QListWidget* list : lists_)
        if (list->hasFocus() && !list->selectedItems().isEmpty())
            chosen = true;
    for (QWidget* control : std::initializer_list<QWidget*>{ButDüzen, ButSil})
        control->setEnabled(chosen);
    MnuDüzen->setEnabled(chosen);
    MnuSil->setEnabled(chosen);
}

void FrmOption::MnuEkle_Click()
{
    const QString answer = ui::InputBox(dilmetni(QStringLiteral("inpyenigir")));
    QListWidget* list = listNamed(secililiste);
    // A cancelled or empty input, an unknown list and an entry already present all end here with
    // nothing marked as changed.
    if (answer.isEmpty() || !list || entriesOf(list).contains(answer))
        return;
    addSorted(*list, answer);
    ListKaydet->setEnabled(true);
}

void FrmOption::MnuDüzen_Click()
{
    // Switched off before the question, so they stay off after a cancel too, until the next click
    // on an entry runs tuskontrol.
    ButDüzen->setEnabled(false);
    ButSil->setEnabled(false);
    MnuDüzen->setEnabled(false);
    MnuSil->setEnabled(false);
    QString old;
    bool found = false;
    for (QListWidget* list : lists_)
        if (!found && !list->selectedItems().isEmpty()) {
            // Single selection is set in connectListsPage, so the front item is the whole
            // selection.
            old = list->selectedItems().front()->text();
            found = true;
        }
    if (!found)
        return;
    const QString answer = ui::InputBox(dilmetni(QStringLiteral("inpduzeltmeler")), ButDüzen->text(), old);
    QListWidget* list = listNamed(secililiste);
    if (answer.isEmpty() || answer == old || !list || entriesOf(list).contains(answer))
        return;
    // The entry is found again by its text in the list named by secililiste; if that list does not
    // hold it, nothing changes.
    const qsizetype at = entriesOf(list).indexOf(old);
    if (at < 0)
        return;
    list->item(static_cast<int>(at))->setText(answer);
    ListKaydet->setEnabled(true);
}

void FrmOption::MnuSil_Click()
{
    ButDüzen->setEnabled(false);
    ButSil->setEnabled(false);
    MnuDüzen->setEnabled(false);
    MnuSil->setEnabled(false);
    for (QListWidget* list : lists_)
        for (QListWidgetItem* chosen : list->selectedItems()) {
            // takeItem hands the item over to the caller, hence the delete. The loop runs over the
            // copy selectedItems returned, so removing items does not disturb it.
            delete list->takeItem(list->row(chosen));
            ListKaydet->setEnabled(true);
        }
}

// Returns false only after a database failure has been reported. The boxes themselves are not
// altered, so the user's edits are still there for another try.
bool FrmOption::ListeleriKaydet()
{
    std::vector<valuelists::PersonList> tables;
    // All lists go into a single call, changed or not; separate calls could not share one
    // transaction.
    for (std::size_t i = 0; i < std::size(demographicLists); ++i)
        tables.push_back({QString::fromUtf8(demographicLists[i].table), entriesOf(lists_[i])});
    try {
        valuelists::rewritePersonLists(tables);
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
        return false;
    }
    // The card's combo boxes offer the new lists; the texts the card shows stay, so a card
    // saved afterwards keeps what it held.
    QWidget* main = mainWindow();
    // Without a main window there is no card to refresh, and the lists are already stored, so this
    // is success.
    if (!main)
        return true;
    for (std::size_t i = 0; i < std::size(demographicLists); ++i) {
        // The card's combo box carries the same object name as the list box here, so renaming
        // either one breaks the link.
        auto* box = main->findChild<QComboBox*>(lists_[i]->objectName());
        const QString shown = box ? box->currentText() : QString();
        // A filler that fails does not turn the result into a failure, because the tables are
        // already written.
        ignoringFailure([&] { demographicLists[i].cardFiller(*main); });
        if (box && box->isEditable())
            box->setEditText(shown);
    }
    return true;
}

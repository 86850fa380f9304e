#include "RecordListFills.h"

#include "accounts/AccountBook.h"
#include "accounts/frmaccount.h"
#include "core/DatabaseHandles.h"
#include "lenses/frmlens.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/frmexamdate.h"
#include "operations/frmoperation.h"
#include "platform/controls/Grid.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "recordkit/ValueListEditor.h"
#include "recordkit/ValueListPopup.h"
#include "recordkit/frmlist.h"
#include "support/TestToday.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/GridCells.h"
#include "support/windows/ListCells.h"
#include "support/windows/ModalGridCells.h"
#include "support/windows/Overprint.h"
#include "support/windows/ProgramWindows.h"
#include "windowkit/frmtamir.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mainwindowtest {
namespace {

// The person database has lost the shown person's card while their examination of today stays;
// the repair tool's button gives the card back and lists the name.
void repairLostCard(frmtamir& repair)
{
    dbPersonal.Execute(u"DELETE FROM \"IDCard\" WHERE \"Name\" = ?"_s,
                       {dao::Value(windowtest::shownPerson())});
    QTest::mouseClick(repair.Command1, Qt::LeftButton);
    ASSERT_EQ(repair.List1->count(), 1) << "the shown person's card given back";
    EXPECT_EQ(repair.List1->item(0)->text(), windowtest::shownPerson());
}

// The look-up list of the fee window as it shows under `box` while the user types `start` into
// it, read while shown.
QStringList cutLookupWhileTyping(frmaccount& fee, QLineEdit* box, const QString& start, int listed)
{
    box->setFocus();
    servicestest::typeText(box, start);
    EXPECT_FALSE(fee.List1->isHidden()) << "the look-up list under " << box->objectName().toStdString();
    EXPECT_EQ(fee.List1->count(), listed) << "the stored values beginning with " << start.toStdString();
    EXPECT_EQ(fee.List1->geometry().top(), box->geometry().bottom() + 1);
    EXPECT_TRUE(fee.rect().contains(fee.List1->geometry())) << "the list within the window";
    return windowtest::cutListCells(fee);
}

// The fee window's look-up lists: a stored long explanation under the explanation box, and a
// receiver of a 40-character name, paid a fee of today, under the receiver's box once the fee
// is marked paid.
QStringList cutFeeLookups(frmaccount& fee)
{
    accounts::personalBook().addEntry({.person = windowtest::shownPerson(),
                                       .date = testclock::today,
                                       .recorded = QDateTime(testclock::today, QTime(10, 0)),
                                       .charge = u"300,00"_s,
                                       .payment = u"300,00"_s,
                                       .explanation = u"Kontrol muayenesi"_s,
                                       .receiver = windowtest::fortyCharacterName(),
                                       .payer = std::nullopt});
    // the fee and its payer's payment stored already, and the fee just added
    QStringList cut = cutLookupWhileTyping(fee, fee.txtaciklama, u"Kontrol"_s, 3);
    QTest::mouseClick(fee.codendi, Qt::LeftButton, {}, QPoint(4, fee.codendi->height() / 2));
    EXPECT_TRUE(fee.txtodemeyialan->isEnabled());
    cut << cutLookupWhileTyping(fee, fee.txtodemeyialan, windowtest::fortyCharacterName().left(3), 1);
    return cut;
}

// The examination dates of the person on the card, opened as the main window's menu opens them.
QStringList cutExaminationDates()
{
    return windowtest::cutGridCellsWhileShown<frmexamdate>(
        &frmexamdate::ButTamam,
        [](frmexamdate& dates) {
            EXPECT_EQ(dates.msgrid1->Rows(), 2) << "the header and the examination of today";
        },
        [] { ui::Windows::get<FrmMain>().menuItem(u"mnumuayenetarihleri"_s)->trigger(); });
}

// The shown person's operation of today, which the window opens on, saved after a diagnosis is
// typed: the window's visit list then lists its date.
void saveTodaysOperation(frmoperation& operation)
{
    operation.txtöntanı->setFocus();
    servicestest::typeText(operation.txtöntanı, u"Kronik taşlı kolesistit"_s);
    operation.menuItem(u"mnukaydet"_s)->trigger();
    EXPECT_EQ(operation.Lstmuayeneler->count(), 1) << "the date of the operation saved";
}

// The pop-up lists of ready-made phrases of a record window's boxes, each with a long phrase of
// its tag among the rows of `Corvane Center`: the window shown, each list opened as the user
// opens it, by a click into its box, read while shown and closed by Esc.
QStringList cutValueListPopups(QWidget& window)
{
    const QList<recordkit::ValueListPopup*> popups = window.findChildren<recordkit::ValueListPopup*>();
    if (popups.isEmpty())
        return {};
    for (const recordkit::ValueListPopup* popup : popups)
        servicestest::addCatalogueEntry(rsCorvaneCenter, u"Corvane Center"_s,
                                        u"#"_s + popup->tag() +
                                            u"Transözofageal ve transtorasik iki boyutlu inceleme"_s);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList cut;
    int opened = 0;
    for (recordkit::ValueListPopup* popup : popups) {
        // A box the window shows only once the user has ticked what it describes shares its list
        // with a box shown.
        if (!popup->box()->isVisible())
            continue;
        const std::string tag = popup->tag().toStdString();
        QTest::mouseClick(popup->box(), Qt::LeftButton);
        EXPECT_TRUE(popup->isOpen()) << "the list " << tag << " pops up";
        EXPECT_EQ(popup->list()->item(popup->list()->count() - 1)->text(),
                  u"Transözofageal ve transtorasik iki boyutlu inceleme"_s)
            << "the long phrase of " << tag;
        cut << windowtest::cutListCells(window);
        if (popup->isOpen())
            QTest::keyClick(popup->list(), Qt::Key_Escape);
        EXPECT_FALSE(popup->isOpen()) << "Esc closes the list " << tag;
        ++opened;
    }
    EXPECT_GE(opened, 2) << "the window's lists of one choice and of several";
    window.hide();
    return cut;
}

// A long entry typed into a value list's editor and added to its list: a doctor of a 40-character
// name behind the doctors' box, or a long phrase of a pop-up list.
void addLongEntry(ValueListEditor& editor)
{
    const QString entry = qobject_cast<frmlist*>(&editor) != nullptr
                              ? windowtest::fortyCharacterName()
                              : u"Sol ventrikül sistolik fonksiyonları normal sınırlarda"_s;
    editor.Text1->setFocus();
    servicestest::typeText(editor.Text1, entry);
    QTest::mouseClick(editor.butartı, Qt::LeftButton);
    EXPECT_TRUE(editor.entries().contains(entry)) << "the entry added to the list";
}

} // namespace

void fillRecordLists(QWidget& shownWindow)
{
    if (auto* repair = qobject_cast<frmtamir*>(&shownWindow))
        repairLostCard(*repair);
    else if (auto* editor = qobject_cast<ValueListEditor*>(&shownWindow))
        addLongEntry(*editor);
    else if (auto* operation = qobject_cast<frmoperation*>(&shownWindow))
        saveTodaysOperation(*operation);
}

QStringList cutListsShownWhileTyping(QWidget& shownWindow)
{
    if (auto* fee = qobject_cast<frmaccount*>(&shownWindow))
        return cutFeeLookups(*fee);
    return cutValueListPopups(shownWindow);
}

QStringList cutRecordGridCells(QWidget& shownWindow)
{
    if (qobject_cast<frmexamdate*>(&shownWindow) != nullptr)
        return cutExaminationDates();
    // The lens window lists the shown person's lens of today as it opens; the grid check reads it.
    if (auto* lenses = qobject_cast<frmlens*>(&shownWindow)) {
        EXPECT_EQ(lenses->msgrid1->Rows(), 2) << "the header and the lens sold today";
    }
    return {};
}

} // namespace mainwindowtest

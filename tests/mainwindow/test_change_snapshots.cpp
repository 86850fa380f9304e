// Change snapshots: the card's snapshot after loading a person and a record window's
// snapshot, each disabling Save, and the comparison that offers Save again only while the
// fields differ from it.

#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Toolbar.h"
#include "services/ChangeSnapshots.h"
#include "services/hastayiyukle.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace servicestest;

namespace {

class CardSnapshot : public testing::Test {
protected:
    void SetUp() override
    {
        main = &mainwindowtest::startMainWindow();
        addPerson(
            QStringLiteral("Ayşe Yılmaz"),
            {{"Year of Birth", "1980"}, {"Address1", "Kordon"}, {"Address2", "Alsancak"}, {"Notes", "not"}});
        // hastayiyukle is given only the window, so the name of the person to load has to be in
        // hastaadi before the call.
        hastaadi = QStringLiteral("Ayşe Yılmaz");
        hastayiyukle(*main);
        // Save as the user's edits left it, before the snapshot.
        main->setItemEnabled(QStringLiteral("mnukaydet"), true);
        main->setToolbarButtonEnabled(QStringLiteral("Save"), true);
        // Comes last: it has to record the loaded fields, and with Save just enabled, a disabled
        // Save afterwards can only be its doing.
        kayitizisakla();
    }

    bool saveEnabled() const
    {
        // True if either the menu item or the toolbar button is enabled, so expecting false
        // requires both to be off.
        return main->menuItem(QStringLiteral("mnukaydet"))->isEnabled() ||
               main->tbToolBar->ButtonEnabled(QStringLiteral("Save"));
    }

    FrmMain* main = nullptr;
};

TEST_F(CardSnapshot, TakesTheJoinedCardAndDisablesSave)
{
    EXPECT_FALSE(saveEnabled());
    // The order is name, year of birth, sex, the two addresses, notes; blank fields add nothing.
    // The sex is read from its box, so the check holds whatever text the box shows.
    EXPECT_EQ(kartizi, QStringLiteral("Ayşe Yılmaz1980") + main->ComCinsiyet->currentText() +
                           QStringLiteral("KordonAlsancaknot"));
    EXPECT_FALSE(cardChanged(*main));
}

TEST_F(CardSnapshot, AnEditDiffersAndTypingBackTheOldTextDoesNot)
{
    main->TxtAdres2->setText(QStringLiteral("Alsancak 2"));
    EXPECT_TRUE(cardChanged(*main));
    // The comparison is by text and no edited flag is kept, so restoring the old value makes the
    // card unchanged again.
    main->TxtAdres2->setText(QStringLiteral("Alsancak"));
    EXPECT_FALSE(cardChanged(*main));

    main->txtnot->setPlainText(QStringLiteral("not!"));
    EXPECT_TRUE(cardChanged(*main));
    main->txtnot->setPlainText(QStringLiteral("not"));
    main->comyakinlik->setEditText(QStringLiteral("Eşi"));
    EXPECT_TRUE(cardChanged(*main));
}

TEST_F(CardSnapshot, MovingALetterIntoTheNextFieldLeavesTheJoinAlike)
{
    // Nothing separates the fields, so "Kordon" + "Alsancak" reads as "Kordo" + "nAlsancak".
    main->TxtAdres1->setText(QStringLiteral("Kordo"));
    main->TxtAdres2->setText(QStringLiteral("nAlsancak"));
    EXPECT_FALSE(cardChanged(*main));
}

TEST_F(CardSnapshot, AnEmptyCardHasTheEmptyJoin)
{
    for (QLineEdit* box : main->findChildren<QLineEdit*>())
        box->clear();
    // Both steps are needed: index -1 clears a box that only offers a list, where setEditText has
    // no effect, and setEditText clears typed text.
    for (QComboBox* box : main->findChildren<QComboBox*>())
        box->setCurrentIndex(-1), box->setEditText(QString());
    main->txtnot->clear();
    EXPECT_EQ(cardSnapshotText(*main), QString());
}

// A record window made of the kinds of controls a record window has, in this order.
class ControlKindsWindow : public QDialog {
public:
    // The order of creation matters, since the expected join follows it. Every control has the
    // window or its frame as parent, so Qt deletes them with the window.
    explicit ControlKindsWindow(bool withDate)
    {
        auto* name = new QLineEdit(QStringLiteral("Ali"), this);
        name->setObjectName(QStringLiteral("txtisim"));
        doctor = new QComboBox(this);
        doctor->setEditable(true);
        doctor->setEditText(QStringLiteral("Dr. Kaya"));
        check = new QCheckBox(QStringLiteral("check"), this);
        new QLabel(QStringLiteral("label"), this);
        new QRadioButton(QStringLiteral("option"), this);
        auto* list = new QListWidget(this);
        list->addItems({QStringLiteral("bir"), QStringLiteral("iki")});
        // Row 1 is the second entry, so the list adds "iki" to the join and "bir" does not appear.
        list->setCurrentRow(1);
        auto* frame = new QFrame(this);
        // The note is a child of the frame and not of the window directly, which requires the
        // search for controls to go into containers.
        note = new QPlainTextEdit(QStringLiteral("not"), frame);
        // Has no object name, unlike the picker called txttarih, whose date is the one that
        // counts.
        other = new QDateEdit(QDate(2001, 1, 1), this);
        if (withDate) {
            auto* picker = new QDateEdit(QDate(2005, 3, 15), this);
            picker->setObjectName(QStringLiteral("txttarih"));
        }
        toolbar = new controls::Toolbar(this);
        // The toolbar and the action carry the object names the main window uses, as formizisakla
        // receives only the window and has to find Save in it.
        toolbar->setObjectName(QStringLiteral("tbToolBar"));
        toolbar->AddButton(QStringLiteral("Save"));
        save = new QAction(QStringLiteral("Save"), this);
        save->setObjectName(QStringLiteral("mnukaydet"));
    }

    QComboBox* doctor;
    QCheckBox* check;
    QPlainTextEdit* note;
    QDateEdit* other;
    controls::Toolbar* toolbar;
    QAction* save;
};

TEST(RecordSnapshot, JoinsTheTextsInControlOrderThenTheDate)
{
    ControlKindsWindow window(true);
    formizisakla(window);

    // "Ali", "Dr. Kaya", "iki", "not", then the date as dd.MM.yyyy. The check box, label and
    // option captions and the date of 2001 are left out.
    EXPECT_EQ(formizi, QStringLiteral("AliDr. Kayaikinot15.03.2005"));
    EXPECT_FALSE(window.save->isEnabled());
    EXPECT_FALSE(window.toolbar->ButtonEnabled(QStringLiteral("Save")));
    EXPECT_FALSE(formChanged(window));
}

TEST(RecordSnapshot, WithoutADatePickerTheTextsAlone)
{
    ControlKindsWindow window(false);
    // A window without the menu's Save must still get its toolbar button disabled. Deleting the
    // action also takes it off its parent, so it is not deleted twice.
    delete window.save;
    formizisakla(window);
    EXPECT_EQ(formizi, QStringLiteral("AliDr. Kayaikinot"));
    EXPECT_FALSE(window.toolbar->ButtonEnabled(QStringLiteral("Save")));
}

TEST(RecordSnapshot, CheckBoxesAndOtherDatePickersDoNotCount)
{
    ControlKindsWindow window(true);
    formizisakla(window);

    window.check->setChecked(true);
    window.other->setDate(QDate(2010, 5, 5));
    EXPECT_FALSE(formChanged(window));

    window.note->setPlainText(QStringLiteral("not 2"));
    EXPECT_TRUE(formChanged(window));
    window.note->setPlainText(QStringLiteral("not"));
    // One day later, the join ends in 16.03.2005 instead of 15.03.2005, which is enough to count
    // as a change.
    window.findChild<QDateEdit*>(QStringLiteral("txttarih"))->setDate(QDate(2005, 3, 16));
    EXPECT_TRUE(formChanged(window));
}

TEST(RecordSnapshot, EachWindowOverwritesTheOneSnapshot)
{
    ControlKindsWindow first(true);
    ControlKindsWindow second(false);
    formizisakla(first);
    formizisakla(second);
    // Nothing was edited in the first window, but formizi now holds the second's "AliDr.
    // Kayaikinot" and the first still ends in its date. A window's comparison is therefore valid
    // only until another window takes its snapshot.
    EXPECT_TRUE(formChanged(first));
    EXPECT_FALSE(formChanged(second));
}

} // namespace

// The exercise-ECG window's tagged value lists: six boxes share the list of several choices,
// four the list of one choice with its blank first item. Each box gets the values of its own
// tag, in the table's order, and a list writes back into the box that opened it alone.

#include "EforFixture.h"
#include "efor/frmefor.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "recordkit/ValueListPopup.h"
#include "recordkit/frmlistef.h"

#include <QApplication>
#include <QCheckBox>
#include <QResizeEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using recordkit::ValueListPopup;

namespace {

const QString taggedListPerson = u"Kerem Uçar"_s;

class TaggedLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::loadMain(taggedListPerson, u"1965"_s);
        // Entered in this order; the lists show them in the table's order.
        efortest::addCenterRows({u"#drgnitrate"_s, u"#drgaspirin"_s, u"#drgbeta blocker"_s, u"#DRGupper tag"_s,
                                 u"#gagtypical"_s, u"#gagatypical"_s, u"#upr1 mm"_s, u"#upr1 mm upsloping"_s,
                                 u"#upr   "_s, u"#upr"_s, u"Ankara Centre"_s});
    }

    static QStringList items(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    static QStringList chosen(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                texts << list->item(i)->text();
        return texts;
    }
};

TEST_F(TaggedLists, SeveralChoicesComeInTheTablesOrderAndAreWrittenInListOrder)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    ValueListPopup* drugs = window.valueList(u"drg"_s);
    ASSERT_NE(drugs, nullptr);
    window.txtkulilaç->setText(u"nitrate, aspirin"_s);
    drugs->open();
    ASSERT_TRUE(drugs->isOpen());
    EXPECT_EQ(items(window.List1), (QStringList{u"aspirin"_s, u"beta blocker"_s, u"nitrate"_s}));
    EXPECT_EQ(chosen(window.List1), (QStringList{u"aspirin"_s, u"nitrate"_s}));
    window.List1->item(1)->setSelected(true);
    drugs->close();
    EXPECT_FALSE(drugs->isOpen());
    EXPECT_EQ(window.txtkulilaç->text(), u"aspirin, beta blocker, nitrate"_s);
}

TEST_F(TaggedLists, AValueInsideALongerOneIsNotChosenAndLeavingUnchangedKeepsTheText)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    window.LGöğüsAğrısı->setChecked(true);
    window.txtGöğüsAğrısı->setText(u"atypical"_s);
    ValueListPopup* pain = window.valueList(u"gag"_s);
    pain->open();
    EXPECT_EQ(chosen(window.List1), QStringList{u"atypical"_s});
    pain->close();
    EXPECT_EQ(window.txtGöğüsAğrısı->text(), u"atypical"_s);
}

TEST_F(TaggedLists, TheSharedListWritesOnlyIntoTheBoxThatOpenedIt)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    window.LGöğüsAğrısı->setChecked(true);
    window.txtkulilaç->setText(u"aspirin"_s);
    ValueListPopup* pain = window.valueList(u"gag"_s);
    pain->open();
    // The pain list holds the pain values, none of the drugs.
    ASSERT_EQ(items(window.List1), (QStringList{u"atypical"_s, u"typical"_s}));
    window.List1->item(1)->setSelected(true);
    pain->close();
    EXPECT_EQ(window.txtGöğüsAğrısı->text(), u"typical"_s);
    EXPECT_EQ(window.txtkulilaç->text(), u"aspirin"_s);
    EXPECT_FALSE(window.valueList(u"drg"_s)->isOpen());
}

TEST_F(TaggedLists, OneChoiceOpensWithTheLastMatchingValueAndABlankFirstItem)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    ValueListPopup* protocol = window.valueList(u"upr"_s);
    window.txtUyprotokol->setText(u"1 mm upsloping"_s);
    protocol->open();
    // The rows of the bare tag or of blanks after it are no values.
    EXPECT_EQ(items(window.List2), (QStringList{QString(), u"1 mm"_s, u"1 mm upsloping"_s}));
    EXPECT_EQ(chosen(window.List2), QStringList{u"1 mm upsloping"_s});
    const QRect first = window.List2->visualItemRect(window.List2->item(1));
    QTest::mouseClick(window.List2->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_FALSE(protocol->isOpen());
    EXPECT_EQ(window.txtUyprotokol->text(), u"1 mm"_s);
}

TEST_F(TaggedLists, OneChoiceKeepsFreeTextUnlessTheBlankItemIsChosen)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    ValueListPopup* protocol = window.valueList(u"upr"_s);
    window.txtUyprotokol->setText(u"Bruce, modified"_s);
    protocol->open();
    EXPECT_EQ(chosen(window.List2), QStringList{QString()});
    protocol->close();
    EXPECT_EQ(window.txtUyprotokol->text(), u"Bruce, modified"_s);

    window.txtUyprotokol->setText(u"1 mm"_s);
    protocol->open();
    window.List2->item(0)->setSelected(true);
    protocol->close();
    EXPECT_TRUE(window.txtUyprotokol->text().isEmpty());
}

TEST_F(TaggedLists, ResizingTheWindowClosesAnOpenListWithItsChoiceWrittenBack)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    ValueListPopup* drugs = window.valueList(u"drg"_s);
    drugs->open();
    window.List1->item(0)->setSelected(true);
    QResizeEvent resized(window.size() + QSize(40, 30), window.size());
    QApplication::sendEvent(&window, &resized);
    EXPECT_FALSE(drugs->isOpen());
    EXPECT_EQ(window.txtkulilaç->text(), u"aspirin"_s);
}

TEST_F(TaggedLists, AnEmptyBoxOpensWithNothingChosen)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    ValueListPopup* ecg = window.valueList(u"kg0"_s);
    ecg->open();
    EXPECT_EQ(items(window.List2), QStringList{QString()});
    EXPECT_TRUE(chosen(window.List2).isEmpty());
    ecg->close();
    EXPECT_TRUE(window.txtEKG0->text().isEmpty());
}

// The pop-up menu's edit item opens the editor of the list's own tag with the phrases the list
// offered; OK rewrites that tag's rows alone, and the list shows them when it opens again.
TEST_F(TaggedLists, TheEditorRewritesTheRowsOfTheListsOwnTag)
{
    frmefor& window = efortest::openEfor(taggedListPerson);
    ValueListPopup* protocol = window.valueList(u"upr"_s);
    protocol->open();
    protocol->close();
    QStringList opened;
    QString caption;
    bool heldAdded = true;
    bool okEnabled = false;
    bool otherCaseAdded = false;
    ui::testing::answerModal<frmlistef>([&](frmlistef& editor) {
        opened = editor.entries();
        caption = editor.windowTitle();
        // the same text in the same case adds nothing, yet OK is offered
        editor.Text1->setText(u"1 mm"_s);
        editor.butartı->click();
        heldAdded = editor.entries().size() != opened.size();
        okEnabled = editor.ButTamam->isEnabled();
        // in another case it is added (the table's key would refuse it, so it is taken out again)
        editor.Text1->setText(u"1 MM"_s);
        editor.butartı->click();
        otherCaseAdded = editor.entries().contains(u"1 MM"_s);
        editor.List1->setCurrentRow(editor.entries().indexOf(u"1 MM"_s));
        editor.List1_Click();
        editor.Buteksi->click();
        editor.Text1->setText(u"2 mm"_s);
        editor.butartı->click();
        editor.ButTamam->click();
    });
    protocol->editValues();
    EXPECT_EQ(opened, (QStringList{u"1 mm"_s, u"1 mm upsloping"_s}));
    EXPECT_EQ(caption, dilmetni(u"listeduzenle"_s));
    EXPECT_FALSE(heldAdded);
    EXPECT_TRUE(okEnabled);
    EXPECT_TRUE(otherCaseAdded);
    EXPECT_EQ(recordkit::valueListPhrases(u"upr"_s, false), (QStringList{u"1 mm"_s, u"1 mm upsloping"_s, u"2 mm"_s}));
    // the other tags' rows and the departments stay
    EXPECT_EQ(recordkit::valueListPhrases(u"drg"_s, false), (QStringList{u"aspirin"_s, u"beta blocker"_s, u"nitrate"_s}));
    protocol->open();
    EXPECT_EQ(items(window.List2), (QStringList{QString(), u"1 mm"_s, u"1 mm upsloping"_s, u"2 mm"_s}));
}

} // namespace

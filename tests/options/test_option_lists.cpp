// The demographic lists page: filled from the seven tables without empty rows, edited in the
// list boxes only, and written by OK in one transaction; a refused entry leaves every table as
// it was and the window open.

#include "OptionsFixture.h"
#include "core/DatabaseHandles.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace optionstest;

namespace {

// Returns a list table's rows in sorted order. Each of these tables has a column of its own name,
// so the one argument fills all three places; the quotes are needed for names with spaces, such as
// "Place Of Birth". An empty row comes back as an empty string, ahead of the others.
QStringList stored(const QString& table)
{
    QStringList rows;
    dao::Recordset walk = dbPersonal.OpenRecordset(u"SELECT \"%1\" FROM \"%1\" ORDER BY \"%1\""_s.arg(table));
    for (; !walk.AtEOF(); walk.MoveNext())
        rows << walk.Fields(0).toString();
    return rows;
}

// Keeps the order of the rows, so comparing the result checks the sorting of the list box as well
// as its content.
QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void choose(FrmOption& options, QListWidget* list, const QString& entry)
{
    // The menu commands work on the list named in this global, so it has to be set before an edit
    // or delete is called.
    secililiste = list->objectName();
    options.ListSeçKaldır(list);
    // An entry that is not in the list gives -1, which leaves no row current.
    list->setCurrentRow(static_cast<int>(entries(list).indexOf(entry)));
}

class Lists : public OptionsTest {
protected:
    void SetUp() override
    {
        // The base opens the databases, which must be done before the rows below can be added.
        OptionsTest::SetUp();
        // The empty value is stored on purpose: the table then has three rows, but the list box
        // must show two.
        for (const QString& value : {u"Ankara"_s, u"İzmir"_s, QString()})
            servicestest::addListValue(u"Place Of Birth"_s, value);
        for (const QString& value : {u"Doctor"_s, u"Teacher"_s})
            servicestest::addListValue(u"Profession"_s, value);
        servicestest::addListValue(u"Adressing"_s, u"Mr"_s);
    }
};

TEST_F(Lists, TheListsAreFilledWithoutEmptyRows)
{
    FrmOption& options = load();
    EXPECT_EQ(entries(options.comdogumyeri), (QStringList{u"Ankara"_s, u"İzmir"_s}));
    EXPECT_EQ(entries(options.ComMeslek), (QStringList{u"Doctor"_s, u"Teacher"_s}));
    EXPECT_TRUE(entries(options.ComKurum).isEmpty());
    // Nothing is selected after loading, so there is nothing to edit or delete.
    EXPECT_FALSE(options.ButDüzen->isEnabled());
    EXPECT_FALSE(options.MnuSil->isEnabled());
}

TEST_F(Lists, AddEditAndDeleteChangeTheListBoxesAndOkWritesThem)
{
    FrmOption& options = load();
    // Adding needs no selected entry, only the name of the list, so choose() is not used here.
    secililiste = u"comdogumyeri"_s;
    // the same text in the same case changes nothing
    ui::testing::answerInputBox(u"Ankara"_s);
    options.MnuEkle->trigger();
    EXPECT_FALSE(options.ListKaydet->isEnabled());
    ui::testing::answerInputBox(u"Bursa"_s);
    options.MnuEkle->trigger();
    // The new entry goes to its sorted place, between the two others, not to the end.
    EXPECT_EQ(entries(options.comdogumyeri), (QStringList{u"Ankara"_s, u"Bursa"_s, u"İzmir"_s}));
    EXPECT_TRUE(options.ListKaydet->isEnabled());

    choose(options, options.ComMeslek, u"Teacher"_s);
    ui::testing::answerInputBox(u"Nurse"_s);
    options.MnuDüzen_Click();
    EXPECT_EQ(entries(options.ComMeslek), (QStringList{u"Doctor"_s, u"Nurse"_s}));
    EXPECT_FALSE(options.ButDüzen->isEnabled());

    choose(options, options.ComHitap, u"Mr"_s);
    options.MnuSil_Click();
    EXPECT_TRUE(entries(options.ComHitap).isEmpty());

    options.ButTamam->click();
    // The window may be gone or merely hidden after OK; isLoaded is asked first so that the
    // reference is not used once the window is destroyed.
    EXPECT_FALSE(ui::Windows::isLoaded<FrmOption>() && options.isVisible());
    // The empty row is gone too, since the table now holds exactly what the list box showed.
    EXPECT_EQ(stored(u"Place Of Birth"_s), (QStringList{u"Ankara"_s, u"Bursa"_s, u"İzmir"_s}));
    EXPECT_EQ(stored(u"Profession"_s), (QStringList{u"Doctor"_s, u"Nurse"_s}));
    EXPECT_TRUE(stored(u"Adressing"_s).isEmpty());
}

TEST_F(Lists, CancelAfterChangesLeavesTheTables)
{
    FrmOption& options = load();
    choose(options, options.comdogumyeri, u"Ankara"_s);
    options.MnuSil_Click();
    EXPECT_EQ(entries(options.comdogumyeri), QStringList{u"İzmir"_s});
    EXPECT_TRUE(options.ListKaydet->isEnabled());
    options.Butİptal->click();
    // The leading empty string is the empty row from SetUp; its presence shows that the table was
    // not rewritten.
    EXPECT_EQ(stored(u"Place Of Birth"_s), (QStringList{QString(), u"Ankara"_s, u"İzmir"_s}));
}

// An entry differing only in letter case is taken into the list box, but the table's key refuses
// it: every table keeps its rows, the user is told and the window stays open.
TEST_F(Lists, ARefusedEntryLeavesEveryTableWhole)
{
    FrmOption& options = load();
    // This deletion would succeed by itself. It is there to show that it is undone when another
    // list is refused.
    choose(options, options.ComMeslek, u"Doctor"_s);
    options.MnuSil_Click();
    EXPECT_EQ(entries(options.ComMeslek), QStringList{u"Teacher"_s});
    secililiste = u"comdogumyeri"_s;
    ui::testing::answerInputBox(u"ANKARA"_s);
    options.MnuEkle->trigger();
    // The list box takes the entry, 2 + 1 = 3, so the refusal can come only when OK writes to the
    // table.
    EXPECT_EQ(entries(options.comdogumyeri).size(), 3);
    QString told;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& request) {
        told = request.text;
        return int(ui::vbOK);
    });
    options.ButTamam->click();
    EXPECT_FALSE(told.isEmpty());
    EXPECT_TRUE(ui::Windows::isLoaded<FrmOption>());
    // The list box no longer has "Doctor", but the table still does: the deletion was rolled back
    // with the refused entry.
    EXPECT_EQ(stored(u"Profession"_s), (QStringList{u"Doctor"_s, u"Teacher"_s}));
    EXPECT_EQ(stored(u"Place Of Birth"_s), (QStringList{QString(), u"Ankara"_s, u"İzmir"_s}));
    // Closes the window that the refusal left open, without another attempt to write.
    options.Butİptal->click();
}

} // namespace

// The address book: the registry's names, and for the name the user clicks, the address, the
// e-mail link and the telephone links. (Opening it from the main window's Tools menu is a test
// of the main window.)

#include "core/DatabaseHandles.h"
#include "patients/Frmaddress.h"
#include "patients/frmphone.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/windows/CaptionCoverage.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using servicestest::FieldValues;

namespace {

// Fills the registry through servicestest::addPerson, opens the real address book window and reads
// its widgets back after a name is chosen or a link is clicked. Persons and the lock are set up
// before open(), and the delete test shows that a list already open keeps its rows. Links that
// leave the program are caught by the shell recorder and read with takeCalls(), so no mail program
// or browser starts. Message boxes and the modal dialer need their answer registered before the
// click that raises them, because that click does not return until they are closed.
const QString hiddenMark = QStringLiteral("\u00AC");

class AddressBook : public ::testing::Test {
protected:
    // The suites derived from this fixture inherit this step, so the databases are open before a
    // test body adds its first person.
    void SetUp() override { servicestest::openDatabases(); }

    // Gives a reference to a window that ui::Windows keeps; the tests never delete it.
    static Frmaddress& open() { return ui::Windows::get<Frmaddress>(); }

    // Reads the rows from top to bottom, so a comparison with its result checks the order of the
    // names as well as which names are there.
    static QStringList listed(const Frmaddress& book)
    {
        QStringList names;
        for (int row = 0; row < book.lstisim->count(); ++row)
            names << book.lstisim->item(row)->text();
        return names;
    }

    // The user clicks a name in the list.
    static void choose(Frmaddress& book, const QString& name)
    {
        // A missing or doubled name fails here instead of choosing the wrong row. A failed ASSERT
        // leaves choose() but not the test that called it, so the checks after the call still run
        // and may fail too.
        const QList<QListWidgetItem*> found = book.lstisim->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Makes the row current from code instead of by mouse. Setting the row that is already
        // current changes nothing in Qt, so a test must choose another name to make the window
        // react again.
        book.lstisim->setCurrentItem(found.first());
    }

    // Gives one "objectName=text" entry for a label that is not hidden, such as "lblmobil=0532 111
    // 22 33". The order is fixed as mail, first telephone, second telephone, mobile, and expected
    // lists must follow it.
    static QStringList shownLinks(const Frmaddress& book)
    {
        QStringList shown;
        for (const QLabel* link : {book.lblmail, book.lbltelefon1, book.lbltelefon2, book.lblmobil})
            if (!link->isHidden())
                shown << link->objectName() + QLatin1Char('=') + link->text();
        return shown;
    }
};

TEST_F(AddressBook, AnEmptyRegistryGivesAnEmptyList)
{
    Frmaddress& book = open();
    EXPECT_EQ(book.lstisim->count(), 0);
    // With no name chosen the panel stays hidden; the address cases check that a choice brings it
    // up.
    EXPECT_TRUE(book.Picture1->isHidden());
}

// --- The address lines ---

struct AddressCase {
    // Becomes the end of the test's name, so it has to be unique in its suite and made of letters,
    // digits and underscores.
    const char* name;
    // The values for Address1 to Address4. A default-constructed Value leaves a field without a
    // value, which is a different input from an empty text; the cases hold both.
    dao::Value lines[4];
    const char* shown;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct. Without it
// a failure would print the case as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adding the parameter interface here, not in AddressBook, keeps the base fixture usable with
// plain TEST_F.
class AddressLines : public AddressBook, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressLines, JoinOneUnderTheOtherWithoutBlankLines)
{
    const AddressCase& c = GetParam();
    servicestest::addPerson(QStringLiteral("Ayla Demir"), {{"Address1", c.lines[0]},
                                                           {"Address2", c.lines[1]},
                                                           {"Address3", c.lines[2]},
                                                           {"Address4", c.lines[3]}});
    Frmaddress& book = open();
    choose(book, QStringLiteral("Ayla Demir"));
    // The separator is a carriage return and a line feed, placed between lines that have text.
    // With just Address2 and Address4 filled, "Gül Sok. 5" and "Kadıköy" are joined by one
    // separator, with none in front, behind or doubled for the gap.
    EXPECT_EQ(book.lbladres->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(book.lblisim->text(), QStringLiteral("Ayla Demir"));
    EXPECT_FALSE(book.Picture1->isHidden());
}

const dao::Value none;

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressLines,
    ::testing::Values(
        AddressCase{"SecondAndFourth", {none, "Gül Sok. 5", none, "Kadıköy"}, "Gül Sok. 5\r\nKadıköy"},
        AddressCase{"FirstOnly", {"Gül Sok. 5", none, none, none}, "Gül Sok. 5"},
        AddressCase{"ThirdOnly", {none, none, "Moda", none}, "Moda"},
        AddressCase{"FourthOnly", {none, none, none, "İstanbul"}, "İstanbul"},
        AddressCase{"FirstThree", {"a", "b", "c", none}, "a\r\nb\r\nc"},
        AddressCase{"AllFour", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd"},
        AddressCase{"EmptyTextsAreNoLines", {"", "b", "", ""}, "b"},
        AddressCase{"NoAddress", {none, none, none, none}, ""}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// --- The link labels ---

struct LinksCase {
    const char* name;
    dao::Value mail, telephone1, telephone2, mobile;
    // Entries in the form and order that shownLinks() gives.
    QStringList shown;
};

void PrintTo(const LinksCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkLabels : public AddressBook, public ::testing::WithParamInterface<LinksCase> {};

TEST_P(LinkLabels, ShowExactlyTheNumbersAndAddressThePersonHas)
{
    const LinksCase& c = GetParam();
    servicestest::addPerson(
        QStringLiteral("Cem Yılmaz"),
        {{"email", c.mail}, {"Telephone1", c.telephone1}, {"Telephone2", c.telephone2}, {"Mobil", c.mobile}});
    Frmaddress& book = open();
    choose(book, QStringLiteral("Cem Yılmaz"));
    // Comparing the whole list checks the hidden labels too. A field without a value and an empty
    // text must both hide the label: OnlyTheMobile stores an empty Telephone2 and no value for the
    // mail and the first telephone.
    EXPECT_EQ(shownLinks(book), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkLabels,
    ::testing::Values(
        LinksCase{"OnlyTheMobile", none, none, u""_s, u"0532 111 22 33"_s, {u"lblmobil=0532 111 22 33"_s}},
        LinksCase{"Everything",
                  u"cem@ornek.com"_s,
                  u"0216 555 00 01"_s,
                  u"0216 555 00 02"_s,
                  u"0532 111 22 33"_s,
                  {u"lblmail=cem@ornek.com"_s, u"lbltelefon1=0216 555 00 01"_s, u"lbltelefon2=0216 555 00 02"_s,
                   u"lblmobil=0532 111 22 33"_s}},
        LinksCase{"MailAndSecondTelephone",
                  u"cem@ornek.com"_s,
                  u""_s,
                  u"0216 555 00 02"_s,
                  none,
                  {u"lblmail=cem@ornek.com"_s, u"lbltelefon2=0216 555 00 02"_s}},
        LinksCase{"Nothing", none, none, none, none, {}}),
    [](const ::testing::TestParamInfo<LinksCase>& info) { return std::string(info.param.name); });

TEST_F(AddressBook, ASecondNameHidesTheLinksItLacks)
{
    // The first person fills all four labels, so three of them must be hidden again for the second
    // person, who has just a second telephone.
    servicestest::addPerson(
        QStringLiteral("Ayla Demir"),
        {{"email", "ayla@ornek.com"}, {"Telephone1", "1"}, {"Telephone2", "2"}, {"Mobil", "3"}});
    servicestest::addPerson(QStringLiteral("Bora Kaya"), {{"Address1", "Moda"}, {"Telephone2", "0216 2"}});
    Frmaddress& book = open();
    choose(book, QStringLiteral("Ayla Demir"));
    choose(book, QStringLiteral("Bora Kaya"));
    EXPECT_EQ(book.lblisim->text(), QStringLiteral("Bora Kaya"));
    EXPECT_EQ(book.lbladres->text(), QStringLiteral("Moda"));
    EXPECT_EQ(shownLinks(book), QStringList{QStringLiteral("lbltelefon2=0216 2")});
}

TEST_F(AddressBook, ANameNoLongerOnFileLeavesThePanelAsItWas)
{
    // The two addresses differ, so a panel that mixes the name of one person with the address of
    // the other is noticed.
    servicestest::addPerson(QStringLiteral("Ayla Demir"), {{"Address1", "Moda"}});
    servicestest::addPerson(QStringLiteral("Bora Kaya"), {{"Address1", "Kadıköy"}});
    Frmaddress& book = open();
    choose(book, QStringLiteral("Ayla Demir"));
    // Another workstation deletes the second person while the list is open.
    dbPersonal.Execute(QStringLiteral("DELETE FROM \"IDCard\" WHERE \"Name\" = ?"),
                       {dao::Value(QStringLiteral("Bora Kaya"))});
    // The deleted name still has its row in the open list, so choose() finds it. The lookup behind
    // it gives nothing, and the panel must then keep Ayla Demir's name and address together.
    choose(book, QStringLiteral("Bora Kaya"));
    EXPECT_EQ(book.lblisim->text(), QStringLiteral("Ayla Demir"));
    EXPECT_EQ(book.lbladres->text(), QStringLiteral("Moda"));
}

// --- The hidden-patients lock ---

struct LockCase {
    const char* name;
    bool lockOpen;
    QStringList listed;
};

void PrintTo(const LockCase& c, std::ostream* os)
{
    *os << c.name;
}

class HiddenPersons : public AddressBook, public ::testing::WithParamInterface<LockCase> {};

TEST_P(HiddenPersons, AreListedOnlyWhileTheLockIsOpen)
{
    // Added out of order: the list comes in name order.
    servicestest::addPerson(QStringLiteral("Deniz Ak"), {{"Key", "x"}});
    // Of the four Key values, this mark alone hides a person. Another text, an empty text and no
    // value leave the name listed with the lock closed.
    servicestest::addPerson(QStringLiteral("Ayla Demir"), {{"Key", dao::Value(hiddenMark)}});
    servicestest::addPerson(QStringLiteral("Cem Yılmaz"), {{"Key", none}});
    servicestest::addPerson(QStringLiteral("Bora Kaya"), {{"Key", ""}});
    // Set before open(), so the list is filled with the lock already in the state under test.
    servicestest::setLockOpen(GetParam().lockOpen);
    EXPECT_EQ(listed(open()), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenPersons,
    ::testing::Values(LockCase{"Closed", false, {u"Bora Kaya"_s, u"Cem Yılmaz"_s, u"Deniz Ak"_s}},
                      LockCase{"Open", true, {u"Ayla Demir"_s, u"Bora Kaya"_s, u"Cem Yılmaz"_s, u"Deniz Ak"_s}}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// --- The links ---

TEST_F(AddressBook, ClickingTheMobileNumberOpensTheDialerWithThatText)
{
    servicestest::addPerson(QStringLiteral("Cem Yılmaz"), {{"Mobil", "0532 111 22 33"}});
    Frmaddress& book = open();
    choose(book, QStringLiteral("Cem Yılmaz"));
    // The dialer opens over the address book with the number as shown; the user closes it.
    ui::testing::answerModal<frmphone>([](frmphone& dialer) {
        EXPECT_EQ(dialer.txttelefon->text(), QStringLiteral("0532 111 22 33"));
        dialer.ButÇık->click();
    });
    // Returns after the dialer has closed, so the checks below see the address book alone. The
    // test hooks leave no serial port to find, so opening the dialer reaches no device.
    QTest::mouseClick(book.lblmobil, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<frmphone>());
    ASSERT_TRUE(ui::Windows::isLoaded<Frmaddress>());
    EXPECT_EQ(book.lblisim->text(), QStringLiteral("Cem Yılmaz"));
    EXPECT_EQ(shownLinks(book), QStringList{QStringLiteral("lblmobil=0532 111 22 33")});
}

struct MailCase {
    const char* name;
    const char* stored;
    const char* opened; // the encoded link, or nullptr when nothing may open
};

void PrintTo(const MailCase& c, std::ostream* os)
{
    *os << c.name;
}

class MailLink : public AddressBook, public ::testing::WithParamInterface<MailCase> {};

TEST_P(MailLink, OpensOnePlainAddressAndRefusesHeaders)
{
    servicestest::addPerson(QStringLiteral("Ayla Demir"), {{"email", GetParam().stored}});
    Frmaddress& book = open();
    choose(book, QStringLiteral("Ayla Demir"));
    QTest::mouseClick(book.lblmail, Qt::LeftButton);
    // Taken before the branch, since a refused address is proved by the absence of a call.
    const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
    if (GetParam().opened == nullptr) {
        EXPECT_TRUE(calls.isEmpty());
        return;
    }
    ASSERT_EQ(calls.size(), 1);
    // The encoded form is compared because it shows the exact bytes of the link: "ş" becomes
    // %C5%9F and a blank becomes %20. The refused texts hold a question mark, an ampersand or a
    // line break, which could add headers to the mail; they open nothing, not even a shortened
    // link.
    EXPECT_EQ(QString::fromLatin1(calls[0].url.toEncoded()), QString::fromLatin1(GetParam().opened));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailLink,
    ::testing::Values(MailCase{"Plain", "ayla@ornek.com", "mailto:ayla@ornek.com"},
                      MailCase{"TurkishLetters", "ayşe@örnek.com", "mailto:ay%C5%9Fe@%C3%B6rnek.com"},
                      MailCase{"BlankInside", "ayla demir@ornek.com", "mailto:ayla%20demir@ornek.com"},
                      MailCase{"QueryAddsACopy", "ayla@ornek.com?bcc=x@kotu.com", nullptr},
                      MailCase{"AmpersandAddsAHeader", "ayla@ornek.com&subject=hi", nullptr},
                      MailCase{"LineBreakAddsAHeader", "ayla@ornek.com\r\nBcc: x@kotu.com", nullptr},
                      MailCase{"LineFeedAlone", "ayla@ornek.com\nx", nullptr}),
    [](const ::testing::TestParamInfo<MailCase>& info) { return std::string(info.param.name); });

TEST_F(AddressBook, HelpOpensTheAddressesPageOrSaysNoHelpIsInstalled)
{
    Frmaddress& book = open();
    // No help installed: nothing opens, and the user is told so.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Yardım yüklü değil."));
        return ui::vbOK;
    });
    book.butyardim->click();
    EXPECT_TRUE(shell::testing::takeCalls().isEmpty());

    const QDir help(QDir(testsupport::programFolder()).filePath(QStringLiteral("Help")));
    help.mkpath(QStringLiteral("."));
    // Both pages exist, so opening the general index instead of the address page would fail the
    // test. The files stay empty, as their presence is enough.
    for (const char* page : {"index.html", "Adresler.html"}) {
        QFile file(help.filePath(QString::fromLatin1(page)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    book.butyardim->click();
    const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.fileName(), QStringLiteral("Adresler.html"));
}

// Every control the window shows a text on is named in the caption table, but the picture and
// the chosen person's address, mail and telephones.
TEST_F(AddressBook, TheCaptionTableNamesEveryControlWithAText)
{
    const QStringList ownTexts = {u"Image1"_s,      u"lbladres"_s,    u"lblmail"_s,
                                  u"lbltelefon1"_s, u"lbltelefon2"_s, u"lblmobil"_s};
    // Joined into one text, so that a failure prints the names of the controls the table lacks.
    EXPECT_EQ(windowtest::uncaptionedControls(open(), ownTexts).join(u' ').toStdString(), "");
}

} // namespace

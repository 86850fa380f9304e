// The payer record: the tabs offered for the card's patient, the payer loaded by its number,
// and what OK saves and hands back for a new payer, a changed one, a name that is taken, and
// Cancel.

#include "accounts/AccountBook.h"
#include "accounts/frmfinansor.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "exam/ExamFixture.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString patient = u"Ece Tan"_s;

// Each test drives the window through its widgets and then checks two separate results: the rows,
// read back through `book`, and the globals `finansorno` and `finansoradi`, in which OK leaves the
// number and the name. SetUp() prepares the main window and the card of `patient`, whose name the
// personal tab takes over.
class PayerRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::loadMain(patient, u"1960"_s);
        servicestest::ensureCard(patient);
        // Both results are globals and outlive a test. Only when they start empty does an empty
        // value after OK or Cancel prove that nothing was handed back.
        finansorno.clear();
        finansoradi.clear();
    }

    // The window as an opener leaves it: loaded, then `number` and `handedName` set when given,
    // then shown, which gives the name box the focus.
    frmfinansor& open(std::optional<qint64> number = std::nullopt, const QString& handedName = {})
    {
        frmfinansor& window = ui::Windows::get<frmfinansor>();
        // The optional separates "no number" from any number, 0 included. Without a number the
        // window is left as for a new payer.
        if (number)
            window.lfinno->setText(QString::number(*number));
        // With an empty name `lfir` is not touched, so the tabs stay on offer.
        if (!handedName.isEmpty())
            window.lfir->setText(handedName);
        // The event goes straight to the box, so the test does not depend on the window system
        // giving it the focus. sendEvent() returns after delivery, so the box has handled the
        // focus before open() returns.
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(window.txtfinansor, &focus);
        return window;
    }

    // Finds the tab by the key in its data, so neither its position nor its translated caption
    // matters. An unknown key leaves the current tab as it is, without a failure.
    static void chooseTab(frmfinansor& window, const QString& key)
    {
        for (int tab = 0; tab < window.TabStrip1->count(); ++tab)
            if (window.TabStrip1->tabData(tab).toString() == key)
                window.TabStrip1->setCurrentIndex(tab);
    }

    // How many payers bear the name exactly.
    qint64 payersNamed(const QString& name) const
    {
        // Counts over the whole list because payerNamed() gives one number at most and could not
        // reveal a second payer of the same name. Blanks and case count: "Beta " is not "Beta".
        qint64 count = 0;
        for (const accounts::Payer& payer : book.payers())
            count += payer.name == name ? 1 : 0;
        return count;
    }

    // Built together with the fixture object, so before SetUp() runs; it is first used in the test
    // bodies.
    accounts::AccountBook book = accounts::personalBook();
};

TEST_F(PayerRecord, ForTheCardsPatientThePersonalTabNamesThePayerAfterThePatient)
{
    frmfinansor& window = open();
    // isHidden() tells whether the strip itself was hidden; isVisible() would also depend on the
    // window being shown.
    EXPECT_FALSE(window.TabStrip1->isHidden());
    EXPECT_EQ(window.txtfinansor->text(), QString());
    EXPECT_FALSE(window.buttamam->isEnabled());

    // Gives the general tab a text of its own, so that the switch has something to replace and to
    // bring back.
    window.txtfinansor->setText(u"Acme"_s);
    chooseTab(window, u"tskisisel"_s);
    EXPECT_EQ(window.txtfinansor->text(), patient);
    EXPECT_TRUE(window.buttamam->isEnabled());
    chooseTab(window, u"tsgenel"_s);
    EXPECT_EQ(window.txtfinansor->text(), u"Acme"_s) << "the name typed on the general tab comes back";
    // OK saves the name in the box, so the personal tab must be current again; otherwise "Acme"
    // would be added instead of the patient.
    chooseTab(window, u"tskisisel"_s);

    window.buttamam->click();
    const std::optional<qint64> added = book.payerNamed(patient);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(finansorno, QString::number(*added));
    EXPECT_EQ(finansoradi, patient);
}

TEST_F(PayerRecord, AHandedNameHidesTheTabsAndTheDefaultPayerFillsTheNameBox)
{
    const qint64 acme = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    // The default is stored before the window is fetched: the box already holds it on loading,
    // without the focus event that open() sends.
    book.setDefaultPayer(patient, acme);
    frmfinansor& window = ui::Windows::get<frmfinansor>();
    EXPECT_FALSE(window.TabStrip1->isHidden());
    EXPECT_EQ(window.txtfinansor->text(), u"Acme"_s);
    EXPECT_TRUE(window.buttamam->isEnabled());
    // Setting the label is enough to hide the tabs; no further call is needed.
    window.lfir->setText(u"Acme"_s);
    EXPECT_TRUE(window.TabStrip1->isHidden());
    // The name exists: OK adds nothing and hands nothing back.
    window.buttamam->click();
    EXPECT_EQ(payersNamed(u"Acme"_s), 1);
    EXPECT_EQ(finansorno, QString());
    EXPECT_EQ(finansoradi, QString());
}

TEST_F(PayerRecord, AnExistingPayerIsLoadedByItsNumberAndChangedInPlace)
{
    // The number is passed as 0 and the one given to the payer comes back as the result. The texts
    // after it are name, address, telephone, the text of `txtVD` and tax number.
    const qint64 acme =
        book.addPayer({0, u"Acme"_s, u"Kat 2\r\nŞişli"_s, u"0212 555 12 34"_s, u"Şişli"_s, u"123"_s});
    frmfinansor& window = open(acme, u"Acme"_s);
    EXPECT_TRUE(window.TabStrip1->isHidden());
    EXPECT_EQ(window.txtfinansor->text(), u"Acme"_s);
    // Stored as "\r\n", the line break reads back as "\n", since a QPlainTextEdit returns its
    // lines joined that way.
    EXPECT_EQ(window.txtadres->toPlainText(), u"Kat 2\nŞişli"_s);
    EXPECT_EQ(window.txttelefon->text(), u"0212 555 12 34"_s);
    EXPECT_EQ(window.txtVD->text(), u"Şişli"_s);
    EXPECT_EQ(window.txtVN->text(), u"123"_s);

    // Emptying a box has to reach the row too: the old "123" must not survive as if the box had
    // been left alone.
    window.txtVN->setText(QString());
    window.txttelefon->setText(u"0216 444 00 00"_s);
    window.buttamam->click();
    const std::optional<accounts::Payer> changed = book.payer(acme);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->telephone, u"0216 444 00 00"_s);
    EXPECT_EQ(changed->taxNumber, QString());
    EXPECT_EQ(changed->name, u"Acme"_s);
    EXPECT_EQ(finansorno, QString::number(acme));
    // The two results are independent: the number comes back for the saved payer, the name only
    // when it has changed.
    EXPECT_EQ(finansoradi, QString()) << "the name was not changed";
}

TEST_F(PayerRecord, APayerRenamedOntoAnothersNameIsSavedAndItsNameHandedBack)
{
    const qint64 acme = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    book.addPayer({0, u"Beta"_s, {}, {}, {}, {}});
    frmfinansor& window = open(acme, u"Acme"_s);
    window.txtfinansor->setText(u"Beta"_s);
    window.buttamam->click();
    // The check that stops a new payer with a taken name does not stop a rename, so names are not
    // unique in the book. Only the number identifies a payer.
    EXPECT_EQ(payersNamed(u"Beta"_s), 2);
    EXPECT_EQ(finansoradi, u"Beta"_s);
    EXPECT_EQ(finansorno, QString::number(acme));
}

// A new payer's name is compared without its outer blanks and stored with them.
TEST_F(PayerRecord, ANewNameIsTakenWithoutItsBlanksAndStoredWithThem)
{
    book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    // " Acme " without its outer blanks equals the stored "Acme" and is refused. "Beta " matches
    // nobody and is added, trailing blank included.
    const struct {
        QString typed;
        bool added;
    } cases[] = {{u" Acme "_s, false}, {u"Acme"_s, false}, {u"Beta "_s, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The cases share the globals, so a result left by one would be read as the result of the
        // next.
        finansorno.clear();
        finansoradi.clear();
        // Taken anew in each round, since an added case raises the count for those after it.
        const qint64 before = qint64(book.payers().size());
        frmfinansor& window = open();
        window.lfir->setText(c.typed); // handed in: no tabs
        window.txtfinansor->setText(c.typed);
        window.buttamam->click();
        EXPECT_EQ(qint64(book.payers().size()), before + (c.added ? 1 : 0));
        EXPECT_EQ(finansoradi, c.added ? c.typed : QString());
        if (c.added) {
            EXPECT_EQ(payersNamed(c.typed), 1) << "stored with its blanks";
            EXPECT_EQ(finansorno, QString::number(*book.payerNamed(c.typed)));
        } else {
            EXPECT_EQ(finansorno, QString());
        }
    }
}

TEST_F(PayerRecord, TheListedNamesAreThePayersWithANameByNumber)
{
    // Beta is added first and so comes first by number, where an alphabetical list would begin
    // with Acme.
    const qint64 beta = book.addPayer({0, u"Beta Şirketi"_s, u"Adres"_s, {}, {}, {}});
    const qint64 acme = book.addPayer({0, u"Acme"_s, {}, u"555"_s, {}, {}});
    // A payer row without a name is not listed.
    dbPersonal.Execute(u"INSERT INTO \"Financier\" (\"finance_num\") VALUES (?)"_s, {dao::Value(acme + 100)});
    const std::vector<accounts::PayerName> listed = book.payerNames();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].number, beta);
    EXPECT_EQ(listed[0].name, u"Beta Şirketi"_s);
    EXPECT_EQ(listed[1].number, acme);
    EXPECT_EQ(listed[1].name, u"Acme"_s);
    // The table holds three rows by now. payers() passes over the one without a name just as
    // payerNames() does, so both give 2.
    EXPECT_EQ(book.payers().size(), listed.size());
}

TEST_F(PayerRecord, CancelWritesAndHandsBackNothing)
{
    frmfinansor& window = open();
    window.txtfinansor->setText(u"Gamma"_s);
    window.butiptal->click();
    // Holds only because each test starts with a book that has no payers.
    EXPECT_TRUE(book.payers().empty());
    EXPECT_EQ(finansorno, QString());
    EXPECT_EQ(finansoradi, QString());
}

} // namespace

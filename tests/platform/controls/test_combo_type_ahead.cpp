/*
 * Types into an editable combo box key by key and checks the text the type-ahead leaves and which
 * part of it is selected. TypedBox sets up the box with its items, attaches the type-ahead and
 * sends the key events. What a completion adds is selected, so the next letter replaces it and the
 * search starts again from what was really typed. The tests of several steps build on this, and
 * the order of their keys matters.
 */
#include "platform/controls/ComboTypeAhead.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A place-of-birth box as the patient card has it: typed or chosen, completing while typed.
struct TypedBox {
    QWidget window;
    // A child of window, which deletes it; window is declared first so that it exists by the time
    // the child is made.
    QComboBox* box = new QComboBox(&window);

    explicit TypedBox(const QStringList& items)
    {
        box->setEditable(true);
        box->addItems(items);
        // Adding items to an empty combo box makes the first one current and puts its text in the
        // field; the tests need to start from an empty field.
        box->setEditText(QString());
        new controls::ComboTypeAhead(box);
        window.show();
        box->setFocus();
    }

    // Types characters as a keyboard does, one press and release each, with the character
    // as the event's text (QTest::keyClicks takes ASCII only).
    void type(const QString& text)
    {
        for (const QChar character : text) {
            // Qt numbers its letter keys by the capital's code, hence toUpper; the letter as
            // typed, with its case, travels in the event's text.
            const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, box, key, QString(character), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, key, QString(character), Qt::NoModifier);
        }
    }

    void press(Qt::Key key) { QTest::keyClick(box, key); }

    QString text() const { return box->lineEdit()->text(); }
    QString selected() const { return box->lineEdit()->selectedText(); }
};

} // namespace

TEST(ComboTypeAhead, CompletesTheTypedBeginningAndSelectsTheRest)
{
    // The user types A, n and t into a box listing Ankara and Antalya.
    TypedBox box({QStringLiteral("Ankara"), QStringLiteral("Antalya")});
    const struct {
        QString typed;
        QString text;
        QString selected;
    } steps[] = {
        {QStringLiteral("A"), QStringLiteral("Ankara"), QStringLiteral("nkara")},
        {QStringLiteral("n"), QStringLiteral("Ankara"), QStringLiteral("kara")},
        {QStringLiteral("t"), QStringLiteral("Antalya"), QStringLiteral("alya")},
    };
    // A gives Ankara, the first item that fits. The n replaces the selected "nkara", and "An"
    // still fits Ankara first; the t makes "Ant", which only Antalya fits.
    for (const auto& step : steps) {
        box.type(step.typed);
        EXPECT_EQ(box.text(), step.text) << step.typed.toStdString();
        EXPECT_EQ(box.selected(), step.selected) << step.typed.toStdString();
        // The selection begins where the typing ends: after A, 6 characters less the 5 selected
        // gives 1.
        EXPECT_EQ(box.box->lineEdit()->selectionStart(), step.text.size() - step.selected.size());
    }
}

TEST(ComboTypeAhead, TypedLettersKeepTheirCaseAndTheRestComesFromTheItem)
{
    TypedBox box({QStringLiteral("Ankara")});
    // The two typed letters stay small and just "kara" is taken from Ankara, so the result matches
    // the item except for its case.
    box.type(QStringLiteral("an"));
    EXPECT_EQ(box.text(), QStringLiteral("ankara"));
    EXPECT_EQ(box.selected(), QStringLiteral("kara"));
}

TEST(ComboTypeAhead, TurkishLettersCompleteWhateverTheCaseOfTheirI)
{
    // The dotted and dotless i, small or capital, all compare alike, so "is" finds Isparta and
    // keeps its typed i. In the "iz" case the i first completes to Isparta; the z then replaces
    // that completion and leads to İzmir.
    const struct {
        QStringList items;
        QString typed;
        QString text;
    } cases[] = {
        {{QStringLiteral("İstanbul")}, QStringLiteral("i"), QStringLiteral("istanbul")},
        {{QStringLiteral("İstanbul")}, QStringLiteral("İs"), QStringLiteral("İstanbul")},
        {{QStringLiteral("Isparta")}, QStringLiteral("ı"), QStringLiteral("ısparta")},
        {{QStringLiteral("Isparta")}, QStringLiteral("is"), QStringLiteral("isparta")},
        {{QStringLiteral("Isparta"), QStringLiteral("İzmir")}, QStringLiteral("iz"), QStringLiteral("izmir")},
        {{QStringLiteral("Şanlıurfa"), QStringLiteral("Sinop")},
         QStringLiteral("şa"),
         QStringLiteral("şanlıurfa")},
        {{QStringLiteral("Çorum"), QStringLiteral("Ünye")}, QStringLiteral("ü"), QStringLiteral("ünye")},
        {{QStringLiteral("Tahoma"), QStringLiteral("Times New Roman")},
         QStringLiteral("tim"),
         QStringLiteral("times New Roman")},
        {{QStringLiteral("Sinop")}, QStringLiteral("ş"), QStringLiteral("ş")}, // ş is not s
    };
    for (const auto& c : cases) {
        // A new box for each case, so that no text or selection is carried over from the one
        // before.
        TypedBox box(c.items);
        box.type(c.typed);
        EXPECT_EQ(box.text(), c.text) << c.typed.toStdString();
    }
}

TEST(ComboTypeAhead, DeletingKeysAndArrowsNeverComplete)
{
    // After A completes to Ankara, Backspace removes the completed part and the typed
    // beginning stays alone.
    TypedBox box({QStringLiteral("Ankara")});
    box.type(QStringLiteral("A"));
    // Completing again here would bring Ankara straight back, and the user could never shorten the
    // text.
    box.press(Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("A"));

    box.type(QStringLiteral("n"));
    ASSERT_EQ(box.text(), QStringLiteral("Ankara"));
    // Delete takes away the selected "kara", and the typed "An" must stay as it is.
    box.press(Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("An"));
    // Nothing is selected now, so the arrows and Escape only show that a key which types no letter
    // starts no search.
    box.press(Qt::Key_Left);
    box.press(Qt::Key_Right);
    EXPECT_EQ(box.text(), QStringLiteral("An"));
    box.press(Qt::Key_Escape);
    EXPECT_EQ(box.text(), QStringLiteral("An"));
}

TEST(ComboTypeAhead, HomeInAnEmptyBoxFillsInTheFirstItemSelected)
{
    // Bursa stands first in the list though Adana comes first in the alphabet: the item is taken
    // by its position.
    TypedBox box({QStringLiteral("Bursa"), QStringLiteral("Adana")});
    box.press(Qt::Key_Home);
    EXPECT_EQ(box.text(), QStringLiteral("Bursa"));
    EXPECT_EQ(box.selected(), QStringLiteral("Bursa"));
}

TEST(ComboTypeAhead, NoMatchChangesNothingAndACompletionIsAChange)
{
    TypedBox box({QStringLiteral("Ankara")});
    // Counts each change of the field's text, whether it comes from a key or from the type-ahead.
    QSignalSpy changes(box.box, &QComboBox::editTextChanged);
    box.type(QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("x"));
    EXPECT_EQ(changes.count(), 1); // the typed character only

    // Empties the field of the x; the count is then cleared so that this deletion is not included
    // in the next one.
    box.press(Qt::Key_Backspace);
    changes.clear();
    box.type(QStringLiteral("a"));
    EXPECT_EQ(box.text(), QStringLiteral("ankara"));
    EXPECT_EQ(changes.count(), 2); // the typed character, then the completion
}

TEST(ComboTypeAhead, ComparisonIgnoresBlanksAroundBothSides)
{
    // The comparable form is trimmed and in capitals, with all four forms of i turned into a plain
    // I.
    EXPECT_EQ(controls::ComboTypeAhead::comparable(QStringLiteral("  ankara ")), QStringLiteral("ANKARA"));
    EXPECT_EQ(controls::ComboTypeAhead::comparable(QStringLiteral("ıiİI")), QStringLiteral("IIII"));

    // A box holding "an " (typed blank) against "An a": its first 3 characters, "An ",
    // compare equal once the blanks are removed.
    TypedBox box({QStringLiteral("An a")});
    // The number of characters kept is that of the text as typed, blank included: 3 are kept and
    // the item gives its rest from the fourth, "a". Counting the trimmed 2 would put a second
    // blank in the result.
    box.type(QStringLiteral("an "));
    EXPECT_EQ(box.text(), QStringLiteral("an a"));
}

#include "TestWindows.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/FontChooser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The dialogs as the program shows them, with a timer acting as the person in front of them.
namespace {

class RealDialogs : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::setAnswering(false); }
    void TearDown() override { ui::testing::setAnswering(true); }

    // Runs `act` on the modal widget once it is up.
    static void whenShown(std::function<void(QWidget*)> act)
    {
        QTimer::singleShot(0, [act = std::move(act)] { act(QApplication::activeModalWidget()); });
    }
};

} // namespace

TEST_F(RealDialogs, MessageBoxShowsTheButtonSetAndReturnsTheButtonPressed)
{
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList buttons;
    whenShown([&](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            buttons << QString::number(box->standardButton(button));
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui::MsgBox(u"Save?"_s, ui::vbYesNoCancel + ui::vbQuestion + ui::vbDefaultButton2, u"Clinic"_s),
              ui::vbNo);
    EXPECT_EQ(buttons.size(), 3);
    EXPECT_EQ(defaultButton, QMessageBox::No);
}

// A short question's box (a delete question under the program's title) shows its whole title on
// a desktop whose title bar draws the window's icon and three buttons in a title font of 11
// points: the room the box's width leaves beside them, each a square of the bar's height (the
// bold line and 5 pixels above and below it), holds the title.
TEST_F(RealDialogs, AShortQuestionShowsItsWholeTitleBesideAnIconAndThreeButtons)
{
    for (const QString& title : {u"Hasta Takip Programı"_s, u"General Medicine"_s}) {
        int width = 0;
        QFont titleFont;
        whenShown([&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            width = box->width();
            titleFont = box->font();
            box->button(QMessageBox::Yes)->click();
        });
        ui::MsgBox(u"Silinsin mi?"_s, ui::vbYesNo + ui::vbQuestion, title);
        titleFont.setBold(true);
        titleFont.setPointSizeF(11);
        const QFontMetrics metrics(titleFont);
        const int square = metrics.height() + 10;
        EXPECT_GE(width - 4 * square, metrics.horizontalAdvance(title)) << title.toStdString();
    }
}

// A box is at least as wide as its title needs, whatever little its message and buttons need,
// and a box whose message is wider than its title keeps the message's width (on two lines at most).
TEST_F(RealDialogs, AMessageBoxShowsItsWholeTitle)
{
    struct Case {
        QString prompt;
        QString title;
    };
    const Case cases[] = {
        {u"Tamam"_s, u"Aşı Takvimi ve Doz Tarihleri - Kayıt Silinemedi"_s},
        {u"?"_s, u"Standard Immunisation Schedule of the Clinic"_s},
        {u"A message far wider than its title, so the box takes the message's width and not the title's"_s,
         u"C"_s},
    };
    for (const Case& row : cases) {
        int width = 0;
        int needed = 0;
        int messageWidth = 0;
        whenShown([&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            width = box->width();
            needed = ui::titleBarWidth(box->windowTitle(), box->font());
            messageWidth = box->fontMetrics().horizontalAdvance(row.prompt);
            box->button(QMessageBox::Ok)->click();
        });
        ui::MsgBox(row.prompt, ui::vbOKOnly + ui::vbInformation, row.title);
        EXPECT_GE(width, needed) << row.title.toStdString();
        EXPECT_GE(width, messageWidth / 2)
            << "a wide message keeps its own width: " << row.prompt.toStdString();
    }
}

// A message of 320 lines (the merge's list of the persons both folders hold) is far taller than
// the screen: the box fits the screen with its buttons, the whole text scrolls inside it, and
// a short message stays as it was, without a scroll area.
TEST_F(RealDialogs, AMessageTallerThanTheScreenScrollsInsideABoxThatFits)
{
    QStringList names;
    for (int i = 1; i <= 320; ++i)
        names << u"Ayşe Yılmaz Öztürkoğlu %1"_s.arg(i);
    const QString tall = u"Aynı kişiler:\n"_s + names.join(u'\n');
    struct Shown {
        QRect box;
        QRect ok;
        QRect screen;
        QString scrolledText;
        bool scrolls = false;
    };
    const auto show = [this](const QString& prompt) {
        Shown seen;
        whenShown([&seen](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            seen.box = box->frameGeometry();
            seen.screen = box->screen()->availableGeometry();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            if (auto* scroll = box->findChild<QScrollArea*>()) {
                seen.scrolls = scroll->verticalScrollBar()->maximum() > 0;
                if (auto* text = qobject_cast<QLabel*>(scroll->widget()))
                    seen.scrolledText = text->text();
            }
            ok->click();
        });
        ui::MsgBox(prompt, ui::vbOKOnly + ui::vbInformation, u"Birleştirme"_s);
        return seen;
    };
    const Shown long_ = show(tall);
    ASSERT_TRUE(long_.screen.isValid());
    EXPECT_LE(long_.box.height(), long_.screen.height());
    EXPECT_TRUE(long_.screen.contains(long_.ok)) << "OK at y " << long_.ok.y();
    EXPECT_TRUE(long_.scrolls);
    EXPECT_EQ(long_.scrolledText, tall);

    const Shown short_ = show(u"Birleştirme bitti."_s);
    EXPECT_FALSE(short_.scrolls);
    EXPECT_TRUE(short_.scrolledText.isEmpty());
}

TEST_F(RealDialogs, ClosingABoxWithoutAButtonGivesCancel)
{
    whenShown([](QWidget* shown) { shown->close(); });
    EXPECT_EQ(ui::MsgBox(u"Retry?"_s, ui::vbRetryCancel), ui::vbCancel);
}

// A modal show really waits until the window is closed, then activates the owner.
TEST_F(RealDialogs, ModalShowWaitsUntilTheWindowIsClosed)
{
    FrmOwner& owner = ui::Windows::get<FrmOwner>();
    FrmNote& note = ui::Windows::get<FrmNote>();
    bool wasShownModal = false;
    whenShown([&](QWidget* shown) {
        wasShownModal = shown == &note;
        note.close();
    });
    ui::showModal(&note, &owner);
    EXPECT_TRUE(wasShownModal);
    EXPECT_FALSE(ui::Windows::isLoaded<FrmNote>());
    EXPECT_EQ(owner.activations, 1);
}

TEST_F(RealDialogs, MaskedInputBoxHidesTheTypingAndCancelGivesEmptyText)
{
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    whenShown([&](QWidget* shown) {
        auto* input = qobject_cast<QInputDialog*>(shown);
        ASSERT_NE(input, nullptr);
        echo = input->textEchoMode();
        input->setTextValue(u"secret"_s);
        input->accept();
    });
    EXPECT_EQ(ui::InputBox(u"Password"_s, u"Change"_s, u""_s, true), u"secret"_s);
    EXPECT_EQ(echo, QLineEdit::Password);

    whenShown([](QWidget* shown) { qobject_cast<QInputDialog*>(shown)->reject(); });
    EXPECT_EQ(ui::InputBox(u"Sender"_s, u"From"_s, u"me"_s), u""_s);
}

// The font dialog opens on the preset font and colour; OK without a change gives them back.
TEST_F(RealDialogs, FontDialogStartsFromThePresetValues)
{
    ui::CommonDialog dialog;
    dialog.FontName = u"DejaVu Sans"_s;
    dialog.FontSize = 12;
    dialog.FontBold = true;
    dialog.Color = QColor(0, 128, 0);
    dialog.Flags = ui::CommonDialog::BothFonts | ui::CommonDialog::Effects;
    QColor shownColor;
    whenShown([&](QWidget* shown) {
        auto* chooser = qobject_cast<ui::FontChooser*>(shown);
        ASSERT_NE(chooser, nullptr);
        shownColor = chooser->selectedColor();
        chooser->accept();
    });
    ASSERT_TRUE(dialog.ShowFont());
    EXPECT_EQ(shownColor, QColor(0, 128, 0));
    EXPECT_DOUBLE_EQ(dialog.FontSize, 12);
    EXPECT_TRUE(dialog.FontBold);
    EXPECT_FALSE(dialog.FontItalic);
    EXPECT_EQ(dialog.Color, QColor(0, 128, 0));
}

// The font dialog shows the words its caller gives, its title and its boxes' (the program's own
// language, which Qt's translations need not cover), and Qt's own where it is given none.
TEST_F(RealDialogs, FontDialogShowsTheCallersWords)
{
    for (const bool given : {true, false}) {
        ui::CommonDialog dialog;
        dialog.Flags = ui::CommonDialog::BothFonts | ui::CommonDialog::Effects;
        if (given) {
            dialog.DialogTitle = u"Yazı Tipi"_s;
            dialog.FontTexts = {u"ignored"_s, u"Kalın"_s, u"İtalik"_s, u"Altı Çizili"_s, u"Üstü Çizili"_s};
        }
        QStringList shown;
        whenShown([&](QWidget* window) {
            shown << window->windowTitle();
            for (const char* name : {"bold", "italic", "underline", "strikeOut"})
                shown << window->findChild<QAbstractButton*>(QString::fromLatin1(name))->text();
            static_cast<QDialog*>(window)->reject();
        });
        EXPECT_FALSE(dialog.ShowFont());
        if (given)
            EXPECT_EQ(shown, (QStringList{u"Yazı Tipi"_s, u"Kalın"_s, u"İtalik"_s, u"Altı Çizili"_s,
                                          u"Üstü Çizili"_s}));
        else
            EXPECT_EQ(shown.mid(1), (QStringList{u"Bold"_s, u"Italic"_s, u"&Underline"_s, u"Stri&keout"_s}));
    }
}

// The font dialog offers the families it is given, opens with the preset one chosen in the list,
// and Esc, pressed where the dialog has the focus, closes the whole dialog with nothing changed.
TEST_F(RealDialogs, FontDialogOpensOnThePresetFamilyOfTheOnesOfferedAndEscClosesIt)
{
    ui::CommonDialog dialog;
    dialog.FontName = u"Liberation Serif"_s;
    dialog.FontSize = 11;
    dialog.FontFamilies = {u"Liberation Sans"_s, u"Liberation Serif"_s, u"Liberation Mono"_s};
    dialog.Flags = ui::CommonDialog::BothFonts | ui::CommonDialog::Effects;
    QStringList offered;
    QString chosen;
    bool visibleAfterEsc = true;
    whenShown([&](QWidget* shown) {
        auto* chooser = qobject_cast<ui::FontChooser*>(shown);
        ASSERT_NE(chooser, nullptr);
        auto* families = chooser->findChild<QListWidget*>(u"families"_s);
        ASSERT_NE(families, nullptr);
        for (int row = 0; row < families->count(); ++row)
            offered << families->item(row)->text();
        chosen = chooser->chosenFamily();
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : chooser, Qt::Key_Escape);
        visibleAfterEsc = chooser->isVisible();
    });
    EXPECT_FALSE(dialog.ShowFont());
    EXPECT_EQ(offered, dialog.FontFamilies);
    EXPECT_EQ(chosen, u"Liberation Serif"_s);
    EXPECT_FALSE(visibleAfterEsc);
    EXPECT_EQ(dialog.FontName, u"Liberation Serif"_s);
    EXPECT_DOUBLE_EQ(dialog.FontSize, 11);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A family Qt lists with its foundry, where two foundries make one family, is named without it.
TEST(FontFamilyNames, LeaveQtsFoundryOut)
{
    EXPECT_EQ(ui::plainFamilyName(u"C059 [UKWN]"_s), u"C059"_s);
    EXPECT_EQ(ui::plainFamilyName(u"Liberation Sans"_s), u"Liberation Sans"_s);
    EXPECT_EQ(ui::plainFamilyName(u"Noto Sans [GOOG] "_s), u"Noto Sans"_s);
}

// A box asked just after the window it would stand over was closed (unloaded, its deletion due
// once the program waits): the box waits on its own and returns the button pressed, instead of
// going with the window while it waits.
TEST_F(RealDialogs, MessageBoxOverAWindowJustClosedWaitsForItsAnswer)
{
    auto* closed = new QWidget;
    closed->show();
    closed->hide();
    // As the window system leaves it for a moment: the window closed still the active one.
    QApplication::setActiveWindow(closed);
    closed->deleteLater();
    const QPointer<QWidget> watched = closed;
    bool windowGoneFirst = false;
    QTimer::singleShot(50, [&] {
        windowGoneFirst = watched.isNull();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui::MsgBox(u"Overwrite?"_s, ui::vbYesNo + ui::vbQuestion, u"Clinic"_s), ui::vbNo);
    EXPECT_TRUE(windowGoneFirst);
}

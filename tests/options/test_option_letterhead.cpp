// The letterhead page: nothing written without a change, text and format changes written to
// the rich text and the bitmap, the icon written and removed, and a failed write leaving the
// old letterhead.

#include "OptionsFixture.h"
#include "options/LetterheadFiles.h"
#include "platform/controls/Toolbar.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QToolButton>
#include <QFontInfo>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace optionstest;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An icon file of 16 x 16 pixels, written where the file dialog will find it.
QString iconFile()
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = QDir::temp().filePath(u"corvane-letterhead-icon.ico"_s);
    EXPECT_TRUE(picture.save(path, "ICO"));
    return path;
}

using Letterhead = OptionsTest;

TEST_F(Letterhead, WithoutFilesThePageIsEmptyAndOkWritesNothing)
{
    const LetterheadFiles files = letterheadFiles();
    FrmOption& options = load();
    EXPECT_TRUE(options.rtfText->Text().isEmpty());
    EXPECT_FALSE(options.butsil1->isEnabled());
    options.ButTamam->click();
    for (const QString& path : {files.rtf, files.ico, files.bmp})
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
}

// The letterhead editor's toolbar shows every button at the page's design size, on a second row
// where one row does not hold them, below its frame's caption, clear of the font boxes and the
// editor under it.
TEST_F(Letterhead, TheToolbarShowsAllItsButtons)
{
    FrmOption& options = load();
    options.show();
    QApplication::processEvents();
    controls::Toolbar& toolbar = *options.tbToolBar;
    QList<QRect> places;
    for (int i = 1; i <= toolbar.ButtonCount(); ++i) {
        QAction* action = toolbar.Button(toolbar.ButtonKey(i));
        const QToolButton* shown = nullptr;
        for (const QToolButton* button : toolbar.findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                shown = button;
        ASSERT_TRUE(shown) << toolbar.ButtonKey(i).toStdString();
        EXPECT_TRUE(shown->isVisible()) << toolbar.ButtonKey(i).toStdString();
        EXPECT_TRUE(toolbar.rect().contains(shown->geometry())) << toolbar.ButtonKey(i).toStdString();
        for (const QRect& other : places)
            EXPECT_FALSE(other.intersects(shown->geometry())) << toolbar.ButtonKey(i).toStdString();
        places << shown->geometry();
    }
    // Below the frame's caption and inside its border, where no picture's top is cut.
    EXPECT_TRUE(options.FraBaslik->contentsRect().contains(toolbar.geometry()))
        << toolbar.y() << " under a caption down to " << options.FraBaslik->contentsRect().top();
    for (QWidget* below : std::initializer_list<QWidget*>{options.ComFontName, options.ComFontSize, options.rtfText}) {
        EXPECT_FALSE(toolbar.geometry().intersects(below->geometry())) << below->objectName().toStdString();
        EXPECT_TRUE(options.FraBaslik->rect().contains(below->geometry())) << below->objectName().toStdString();
    }
    EXPECT_FALSE(options.ComFontName->geometry().intersects(options.rtfText->geometry()));
}

// The font name box names the font the letterhead is drawn in: the design font, or a stored
// letterhead's font, when installed; else the font the system draws it with. Never empty.
TEST_F(Letterhead, TheFontBoxShowsTheFontUsed)
{
    const LetterheadFiles files = letterheadFiles();
    for (const char* stored : {"", "Zqx Not Installed Sans"}) {
        const QString font = QString::fromUtf8(stored);
        if (!font.isEmpty()) {
            QFile rtf(files.rtf);
            ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
            rtf.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 " + font.toUtf8() + ";}}\\pard\\f0\\fs20 Dr Ece Tan\\par}");
        }
        FrmOption& options = load();
        options.rtfText->SetSelStart(0);
        const QString named = font.isEmpty() ? options.rtfText->font().family() : font;
        const QString shown = options.ComFontName->currentText();
        EXPECT_FALSE(shown.isEmpty()) << stored;
        EXPECT_TRUE(shown.compare(named, Qt::CaseInsensitive) == 0 ||
                    shown.compare(QFontInfo(QFont(named)).family(), Qt::CaseInsensitive) == 0)
            << stored << ": " << shown.toStdString();
        ui::testing::discardAllWindows();
    }
}

TEST_F(Letterhead, TypedTextIsWrittenToTheRichTextAndTheBitmap)
{
    const LetterheadFiles files = letterheadFiles();
    int redrawn = 0;
    bool changed = false;
    ui::testing::answerModal<FrmOption>([&changed](FrmOption& options) {
        options.rtfText->SetText(u"Dr Ece Tan, Internal Medicine"_s);
        changed = options.BaşlıkKaydet->isEnabled();
        options.ButTamam->click();
    });
    openOptions(nullptr, {{}, {}, [&redrawn] { ++redrawn; }});
    EXPECT_TRUE(changed);
    EXPECT_TRUE(contentOf(files.rtf).contains("Internal Medicine"));
    QImage bitmap;
    ASSERT_TRUE(bitmap.load(files.bmp, "BMP"));
    EXPECT_EQ(bitmap.size(), QSize(200, 88));
    EXPECT_EQ(bitmap.pixelColor(bitmap.width() - 1, bitmap.height() - 1), QColor(Qt::white));
    // the text is drawn from the top-left corner: some pixel of the first line is dark
    bool drawn = false;
    for (int x = 0; x < bitmap.width() && !drawn; ++x)
        for (int y = 0; y < 15 && !drawn; ++y)
            drawn = bitmap.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(QFile::exists(files.ico));
    EXPECT_EQ(redrawn, 1);
}

// A change of format alone is a change of the letterhead.
TEST_F(Letterhead, AFormatOnlyChangeIsWritten)
{
    const LetterheadFiles files = letterheadFiles();
    {
        FrmOption& options = load();
        options.rtfText->SetText(u"Clinic"_s);
        options.ButTamam->click();
    }
    ui::testing::discardAllWindows();
    const QByteArray plain = contentOf(files.rtf);
    FrmOption& options = load();
    EXPECT_FALSE(options.BaşlıkKaydet->isEnabled());
    options.rtfText->Select(0, 6);
    options.tbToolBar_ButtonClick(u"Bold"_s);
    EXPECT_TRUE(options.tbToolBar->ButtonValue(u"Bold"_s));
    EXPECT_TRUE(options.BaşlıkKaydet->isEnabled());
    options.ButTamam->click();
    EXPECT_NE(contentOf(files.rtf), plain);
    richtext::RichTextBox reread;
    ASSERT_TRUE(reread.LoadFile(files.rtf));
    EXPECT_EQ(reread.Text(), u"Clinic"_s);
    reread.Select(0, 6);
    EXPECT_EQ(reread.SelBold(), std::optional<bool>(true));
}

TEST_F(Letterhead, AnIconIsWrittenAndRemoved)
{
    const LetterheadFiles files = letterheadFiles();
    const QString icon = iconFile();
    {
        FrmOption& options = load();
        ui::testing::answerFileDialog(icon);
        options.Butresaç->click();
        EXPECT_TRUE(options.butsil1->isEnabled());
        EXPECT_TRUE(options.BaşlıkKaydet->isEnabled());
        options.ButTamam->click();
    }
    EXPECT_EQ(contentOf(files.ico), contentOf(icon));
    EXPECT_TRUE(QFile::exists(files.rtf));
    ui::testing::discardAllWindows();
    FrmOption& options = load();
    EXPECT_TRUE(options.butsil1->isEnabled());
    options.butsil1->click();
    options.ButTamam->click();
    EXPECT_FALSE(QFile::exists(files.ico));
}

// The bitmap cannot be put in place (a folder stands where it goes): the user is told, the old
// letterhead stays, its rich text included, and no temporary file is left.
TEST_F(Letterhead, AFailedWriteKeepsTheOldLetterhead)
{
    const LetterheadFiles files = letterheadFiles();
    {
        FrmOption& options = load();
        options.rtfText->SetText(u"Old heading"_s);
        options.ButTamam->click();
    }
    ui::testing::discardAllWindows();
    const QByteArray oldRtf = contentOf(files.rtf);
    ASSERT_TRUE(QFile::remove(files.bmp));
    ASSERT_TRUE(QDir().mkpath(files.bmp + u"/blocked"_s));
    FrmOption& options = load();
    options.rtfText->SetText(u"New heading"_s);
    QString told;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& request) {
        told = request.text;
        return int(ui::vbOK);
    });
    options.ButTamam->click();
    EXPECT_FALSE(told.isEmpty());
    EXPECT_EQ(contentOf(files.rtf), oldRtf);
    EXPECT_TRUE(QFileInfo(files.bmp).isDir());
    const QStringList left = QDir(QFileInfo(files.rtf).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(std::ranges::any_of(left, files::isTemporaryFileName)) << left.join(u' ').toStdString();
    QDir(files.bmp).removeRecursively();
}

} // namespace

namespace {

// The letterhead box takes Tab as a character of the letterhead; a keyboard user leaves it with
// Ctrl+Tab and Ctrl+Shift+Tab, and the window never opens with the focus in it, also when the
// user left it there at the last opening. What was typed, the tab with it, is written.
TEST_F(Letterhead, TheWindowNeverOpensInTheLetterheadAndCtrlTabLeavesIt)
{
    const LetterheadFiles files = letterheadFiles();
    QStringList openedIn;
    const auto typeTheLetterhead = [&openedIn](FrmOption& options) {
        options.show();
        QApplication::setActiveWindow(&options);
        QApplication::processEvents();
        openedIn << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                            : QString());
        options.rtfText->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), u"Dr Ece Tan"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), u"Dahiliye"_s);
        EXPECT_EQ(QApplication::focusWidget(), options.rtfText) << "Tab is a character of the letterhead";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_NE(QApplication::focusWidget(), options.rtfText) << "Ctrl+Tab leaves the letterhead";
        options.rtfText->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_NE(QApplication::focusWidget(), options.rtfText) << "Ctrl+Shift+Tab leaves it";
        EXPECT_EQ(options.rtfText->Text(), u"Dr Ece Tan\tDahiliye"_s);
        // The user clicks into the letterhead again and confirms with the mouse.
        options.rtfText->setFocus(Qt::MouseFocusReason);
        options.ButTamam->click();
    };
    ui::testing::answerModal<FrmOption>(typeTheLetterhead);
    openOptions(nullptr, {});
    EXPECT_TRUE(contentOf(files.rtf).contains("Dr Ece Tan\\tab Dahiliye"));
    ui::testing::answerModal<FrmOption>([&openedIn](FrmOption& options) {
        options.show();
        QApplication::setActiveWindow(&options);
        QApplication::processEvents();
        openedIn << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                            : QString());
        options.ButTamam->click();
    });
    openOptions(nullptr, {});
    ASSERT_EQ(openedIn.size(), 2);
    for (const QString& control : openedIn) {
        EXPECT_FALSE(control.isEmpty()) << "the window opens with the focus in a control";
        EXPECT_NE(control, u"rtfText"_s) << "the window opens in the letterhead";
    }
}

} // namespace

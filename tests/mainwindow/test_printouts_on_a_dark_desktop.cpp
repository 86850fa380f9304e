// Paper is white on every desktop: every print command of every window, run on a desktop with a
// dark palette, prints its text dark on the page. Each printout goes to a PDF file through the
// program's own print path; the file is drawn as an image and every word it holds is looked for
// in ink there, so text drawn in the desktop's light text colour on white paper is found. The
// lists, searches and writers print real rows: the shown person's records of today are stored
// before each window opens, and the searches find them and the writers add the catalogue's drug
// and test as a user does (PrintedRecords.h). Every preview shows the page as it prints: white
// paper with dark ink on it.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PrintCommands.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/ProgramWindows.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

using windowtest::ProgramWindow;

namespace {

// Types a finding into the window's writable boxes, one after the other, until `done` (asked
// before the first and after each box typed into).
void typeAFinding(QWidget& shown, const std::function<bool()>& done)
{
    if (done())
        return;
    for (QWidget* box : shown.findChildren<QWidget*>()) {
        const auto* line = qobject_cast<QLineEdit*>(box);
        const auto* plain = qobject_cast<QPlainTextEdit*>(box);
        const auto* rich = qobject_cast<QTextEdit*>(box);
        if ((line == nullptr && plain == nullptr && rich == nullptr) || !box->isVisible() ||
            !box->isEnabled() || (line && line->isReadOnly()) || (plain && plain->isReadOnly()) ||
            (rich && rich->isReadOnly()) || qobject_cast<QAbstractSpinBox*>(box->parentWidget()) ||
            qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Kontrol"));
        QApplication::processEvents();
        if (done())
            return;
    }
}

// The window opened for the shown person on a dark desktop, as the print commands' check opens it.
QWidget& openOnADarkDesktop(const ProgramWindow& window)
{
    servicestest::useLanguage(QStringLiteral("tr"));
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(windowtest::shownPerson(),
                            {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
    mainwindowtest::loadPerson(main, windowtest::shownPerson());
    main.findChild<QComboBox*>(QStringLiteral("ComCinsiyet"))->setCurrentIndex(1);
    main.findChild<QLineEdit*>(QStringLiteral("TxtDTarihi"))->setText(QStringLiteral("01.01.1971"));
    mainwindowtest::storeWhatThePrintoutsShow();
    QWidget& shown = window.open();
    shown.show();
    QApplication::processEvents();
    mainwindowtest::prepare(shown);
    // A record window prints once the user has written in it: a finding is typed into its boxes,
    // one after the other, until its print commands are there.
    typeAFinding(shown, [&shown] { return !mainwindowtest::printCommands(shown).isEmpty(); });
    return shown;
}

class EveryPrintoutOnADarkDesktop : public ::testing::TestWithParam<ProgramWindow> {
protected:
    void TearDown() override
    {
        printing::InstallPrinter(nullptr);
        printing::SetPrinterChoice({});
        ui::testing::takeUnansweredFailures();
    }
    windowtest::DarkDesktopScope dark_;
};

TEST_P(EveryPrintoutOnADarkDesktop, PrintsItsTextDarkOnWhitePaper)
{
    QWidget& shown = openOnADarkDesktop(GetParam());
    int number = 0;
    for (QAction* command : mainwindowtest::printCommands(shown)) {
        const std::string name = command->objectName().isEmpty() ? command->text().toStdString()
                                                                 : command->objectName().toStdString();
        SCOPED_TRACE(name);
        const QString pdf =
            QDir(testsupport::programFolder())
                .filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(GetParam().name)).arg(++number));
        const auto print = [&] {
            printing::InstallPrinter(nullptr);
            printing::SetPrinterChoice(printing::PrinterChoice{QString(), pdf, std::nullopt, 1});
            mainwindowtest::answerWindowsOnTheWay(shown);
            // A record with entries not yet saved is printed as it stands.
            ui::testing::answerMessageBox([](const ui::MessageBoxRequest&) { return ui::vbNo; });
            command->trigger();
            QApplication::processEvents();
            ui::testing::resetForTest();
        };
        print();
        if (!QFile::exists(pdf)) {
            // A document with nothing in it prints nothing: a finding is written first.
            typeAFinding(shown, [asked = 0]() mutable { return asked++ > 0; });
            print();
        }
        if (!QFile::exists(pdf)) {
            // the command printed nothing here (no rows to list); a window filled with the
            // stored records prints them
            EXPECT_TRUE(mainwindowtest::wordsItPrints(shown).isEmpty()) << "nothing printed";
            continue;
        }
        QStringList printed;
        for (const windowtest::PlacedWord& word : windowtest::placedWords(pdf))
            printed << word.text;
        for (const QString& word : mainwindowtest::wordsItPrints(shown))
            EXPECT_TRUE(printed.contains(word)) << "the printout shows the stored record's " << word.toStdString();
        int words = 0;
        const QStringList unread = windowtest::unreadWords(pdf, &words);
        EXPECT_GT(words, 0) << "the printout holds text";
        EXPECT_EQ(unread.join(u'\n').toStdString(), "") << words << " words on the page";
    }
}

// A page picture's ground (the colour most of its pixels have) and how many of its pixels are ink.
struct PageLook {
    QColor ground;
    int ink = 0;
};

PageLook pageLook(const QImage& page)
{
    QHash<QRgb, int> counts;
    PageLook look;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            ++counts[pixel];
            if (QColor::fromRgb(pixel).lightness() < 128)
                ++look.ink;
        }
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            look.ground = QColor::fromRgb(it.key());
        }
    return look;
}

TEST_P(EveryPrintoutOnADarkDesktop, PreviewsItsPageOnWhitePaper)
{
    QWidget& shown = openOnADarkDesktop(GetParam());
    for (QAction* command : mainwindowtest::previewCommands(shown)) {
        SCOPED_TRACE(command->objectName().toStdString());
        std::optional<PageLook> look;
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest&) { return ui::vbNo; });
        ui::testing::answerModal([&look](QWidget& preview) {
            if (auto* onePage = qobject_cast<frmprewive*>(&preview))
                look = pageLook(onePage->picgor->grab().toImage());
            else if (auto* pages = qobject_cast<frmpreview1*>(&preview))
                look = pageLook(pages->Picture1->grab().toImage());
            preview.close();
        });
        command->trigger();
        QApplication::processEvents();
        ui::testing::resetForTest();
        if (!look)
            continue; // the command opened no preview here (nothing to show)
        EXPECT_GE(look->ground.lightness(), 240)
            << "the page is white paper, not " << look->ground.name().toStdString();
        EXPECT_GT(look->ink, 0) << "its text is dark";
    }
}

INSTANTIATE_TEST_SUITE_P(Program, EveryPrintoutOnADarkDesktop,
                         ::testing::ValuesIn(windowtest::programWindows()),
                         [](const ::testing::TestParamInfo<ProgramWindow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

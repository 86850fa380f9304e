// Every print command of every window, run where the machine has no printer: before anything
// is printed it asks where the PDF file goes, proposing a name of the window's own (its
// caption, in the user's language) and the job's time. The table of
// every window holds every window class of the sources, so a new window's Print comes under
// the same check.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PrintCommands.h"
#include "paediatrics/frmgraph.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/DialogAnswers.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/frmwizarddrug.h"
#include "prescriptions/frmwizardglass.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <tuple>

using windowtest::ProgramWindow;

namespace {

// Without a printer from the start of each test on; the machine's own answer again after it.
const testsupport::PerTestHooks noPrinter(nullptr, [] {
    printing::testing::setMachineHasPrinter(std::nullopt);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice({});
});

class EveryPrintCommand : public ::testing::TestWithParam<std::tuple<ProgramWindow, const char*>> {};

TEST_P(EveryPrintCommand, AsksWhereThePdfGoesUnderTheWindowsOwnName)
{
    const auto& [window, language] = GetParam();
    servicestest::useLanguage(QString::fromLatin1(language));
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
    mainwindowtest::loadPerson(main, windowtest::shownPerson());
    // A boy born on a known day, so the growth chart has his curves and ages.
    main.findChild<QComboBox*>(QStringLiteral("ComCinsiyet"))->setCurrentIndex(1);
    main.findChild<QLineEdit*>(QStringLiteral("TxtDTarihi"))->setText(QStringLiteral("01.01.1971"));
    printing::testing::setMachineHasPrinter(false);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice({});
    mainwindowtest::storeWhatThePrintoutsShow();
    QWidget& shown = window.open();
    shown.show();
    QApplication::processEvents();
    mainwindowtest::prepare(shown);
    for (QAction* command : mainwindowtest::printCommands(shown)) {
        SCOPED_TRACE(command->objectName().isEmpty() ? command->text().toStdString() : command->objectName().toStdString());
        int asked = 0;
        QString proposed;
        mainwindowtest::answerWindowsOnTheWay(shown);
        ui::testing::answerFileDialog([&](const ui::FileDialogRequest& request) {
            ++asked;
            proposed = QFileInfo(request.fileName).completeBaseName();
            return std::optional<ui::FileDialogAnswer>();
        });
        command->trigger();
        QApplication::processEvents();
        EXPECT_EQ(asked, 1) << "the print command asks where the PDF goes";
        const QString caption = shown.windowTitle().trimmed();
        if (!caption.isEmpty() && !caption.contains(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")))) {
            EXPECT_TRUE(proposed.startsWith(caption + u' ')) << proposed.toStdString() << " for " << caption.toStdString();
        }
        if (QString::fromLatin1(language) == QStringLiteral("tr")) {
            EXPECT_FALSE(proposed.contains(QStringLiteral("Printout"))) << proposed.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Program, EveryPrintCommand,
                         ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()),
                                            ::testing::Values("tr", "en")),
                         [](const ::testing::TestParamInfo<std::tuple<ProgramWindow, const char*>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

} // namespace

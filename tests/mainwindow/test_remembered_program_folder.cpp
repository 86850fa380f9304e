// An account whose CORVANE_HOME was forgotten: its settings remember the clinic's program
// folder, but the program opens another, empty one. It says so in the user's language, naming
// both, before it makes or registers anything there; No ends the start with nothing made.

#include "MainWindowTestSupport.h"
#include "lang/dilmetni.h"
#include "platform/dao/Database.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct FolderCase {
    const char* name;
    const char* language;
    const char* remembered; // "clinic": another folder; "same": the folder opened; "link": it through a link
    bool openedHoldsData;
    int answer;   // 0: no box is expected
    bool starts;
};

class RememberedProgramFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RememberedProgramFolder, IsNamedBeforeAnEmptyOtherFolderIsUsed)
{
    const FolderCase& row = GetParam();
    servicestest::useLanguage(QString::fromLatin1(row.language));
    const QString opened = testsupport::programFolder();
    const QString clinic = QDir(opened).filePath(QStringLiteral("../clinic-folder"));
    ASSERT_TRUE(QDir().mkpath(clinic));
    const QString link = QDir(opened).filePath(QStringLiteral("../opened-link"));
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(opened, link));
    const QString remembered = QLatin1String(row.remembered) == QLatin1String("clinic") ? QDir::cleanPath(clinic)
                               : QLatin1String(row.remembered) == QLatin1String("link") ? link
                                                                                         : opened;
    if (row.openedHoldsData) {
        // A folder where the program ran before: its databases are there (the opening adds
        // the tables they lack).
        ASSERT_TRUE(QDir().mkpath(files::programPath({QStringLiteral("Data")})));
        for (const char* name : {"Data/Personal.mdb", "Data/Corvane.mdb"})
            dao::CreateDatabase(files::programPath({QString::fromLatin1(name)}),
                                QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"))
                .Close();
    }
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("GenMed"), QStringLiteral("Path"), remembered);

    QString told;
    if (row.answer != 0)
        ui::testing::answerMessageBox([&told, &row](const ui::MessageBoxRequest& box) {
            told = box.text;
            EXPECT_EQ(box.style, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2);
            return row.answer;
        });
    FrmMain& main = mainwindowtest::loadMainWindow();
    EXPECT_EQ(main.isLoaded(), row.starts);
    if (row.answer != 0) {
        EXPECT_EQ(told, dilmetni(QStringLiteral("msgbaskaprogramklasoru"))
                            .arg(QDir::toNativeSeparators(remembered), QDir::toNativeSeparators(opened)));
        EXPECT_TRUE(told.contains(remembered) && told.contains(opened)) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("CORVANE_HOME")));
        if (QLatin1String(row.language) == QLatin1String("tr"))
            EXPECT_TRUE(told.contains(QStringLiteral("klasörü"))) << told.toStdString();
        else
            EXPECT_TRUE(told.contains(QStringLiteral("program folder"))) << told.toStdString();
    }
    const bool made = QFileInfo::exists(files::programPath({QStringLiteral("Data/Personal.mdb")}));
    EXPECT_EQ(made, row.starts || row.openedHoldsData);
    if (!row.starts && !row.openedHoldsData) {
        for (const char* name : {"Data/Corvane.mdb", "Data/setting.dat", "Data/net.dat", "Documents"})
            EXPECT_FALSE(QFileInfo::exists(files::programPath({QString::fromLatin1(name)}))) << name << ": nothing made";
    }
    if (main.isLoaded()) {
        ASSERT_TRUE(ui::unload(&main));
        // The folder used now is the one remembered from here on.
        EXPECT_EQ(registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("GenMed"), QStringLiteral("Path")),
                  opened);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedProgramFolder,
    ::testing::Values(FolderCase{"AnotherFolderAnsweredNo", "en", "clinic", false, ui::vbNo, false},
                      FolderCase{"AnotherFolderAnsweredNoInTurkish", "tr", "clinic", false, ui::vbNo, false},
                      FolderCase{"AnotherFolderAnsweredYes", "en", "clinic", false, ui::vbYes, true},
                      FolderCase{"AnotherFolderButThisOneHoldsData", "en", "clinic", true, 0, true},
                      FolderCase{"TheSameFolder", "en", "same", false, 0, true},
                      FolderCase{"TheSameFolderThroughALink", "en", "link", false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

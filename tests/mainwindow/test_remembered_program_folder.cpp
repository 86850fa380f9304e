// An account whose CORVANE_HOME was forgotten: its settings remember the clinic's program
// folder, but the program opens another, empty or holding databases of a trial run. It says so
// in the user's language, naming both and when each was last used, before it makes, registers
// or remembers anything; No ends the start with nothing written in either folder.

#include "MainWindowTestSupport.h"
#include "mainwindow/RememberedProgramFolder.h"
#include "lang/dilmetni.h"
#include "platform/dao/Database.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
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

// Every file and folder under `folder` with its size and the moment of its last change.
QStringList folderState(const QString& folder)
{
    QStringList state;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        state << QStringLiteral("%1 %2 %3").arg(entry.filePath()).arg(entry.size()).arg(
                     entry.lastModified().toMSecsSinceEpoch());
    }
    state.sort();
    return state;
}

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
    const QStringList openedBefore = folderState(opened);
    const QStringList clinicBefore = folderState(clinic);

    QString told;
    if (row.answer != 0)
        ui::testing::answerMessageBox([&told, &row](const ui::MessageBoxRequest& box) {
            told = box.text;
            EXPECT_EQ(box.style, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2);
            return row.answer;
        });
    // The question as the folders stand before the start.
    const QString asked = rememberedFolderQuestion(remembered, opened);
    FrmMain& main = mainwindowtest::loadMainWindow();
    EXPECT_EQ(main.isLoaded(), row.starts);
    if (row.answer != 0) {
        EXPECT_EQ(told.toStdString(), asked.toStdString());
        // The question names both folders, whether the one opened holds databases or not, and
        // when each was last used.
        EXPECT_TRUE(told.startsWith(dilmetni(QString::fromLatin1(row.openedHoldsData ? "msgbaskaprogramklasoruveri"
                                                                                     : "msgbaskaprogramklasoru"))
                                        .section(u'%', 0, 0)))
            << told.toStdString();
        if (!row.openedHoldsData) {
            EXPECT_TRUE(told.contains(dilmetni(QStringLiteral("msgklasorkullanilmadi")))) << told.toStdString();
            // A folder never used is said to be so, not to have been "last used" at no time.
            EXPECT_TRUE(told.contains(u'(' + dilmetni(QStringLiteral("msgklasorkullanilmadi")) + u')'))
                << told.toStdString();
        }
        // A folder used says when: its words stand before the date.
        const QString lastUsed = dilmetni(QStringLiteral("msgklasorsonkullanim")).section(u'%', 0, 0);
        EXPECT_EQ(told.count(lastUsed), row.openedHoldsData ? 1 : 0) << told.toStdString();
        EXPECT_TRUE(told.contains(remembered) && told.contains(opened)) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("CORVANE_HOME")));
        if (QLatin1String(row.language) == QLatin1String("tr"))
            EXPECT_TRUE(told.contains(QStringLiteral("klasörü"))) << told.toStdString();
        else
            EXPECT_TRUE(told.contains(QStringLiteral("program folder"))) << told.toStdString();
    }
    if (!row.starts) {
        // No wrote nothing in either folder, and the remembered folder stays remembered.
        EXPECT_EQ(folderState(opened), openedBefore);
        EXPECT_EQ(folderState(clinic), clinicBefore);
        EXPECT_EQ(registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("GenMed"), QStringLiteral("Path")),
                  remembered);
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
                      FolderCase{"AnotherFolderHoldingDataAnsweredNo", "en", "clinic", true, ui::vbNo, false},
                      FolderCase{"AnotherFolderHoldingDataAnsweredNoInTurkish", "tr", "clinic", true, ui::vbNo, false},
                      FolderCase{"AnotherFolderHoldingDataAnsweredYes", "en", "clinic", true, ui::vbYes, true},
                      FolderCase{"TheSameFolder", "en", "same", false, 0, true},
                      FolderCase{"TheSameFolderThroughALink", "en", "link", false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

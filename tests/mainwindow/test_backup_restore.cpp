// The main window's restore and exit backup: each backed-up database replaces the working one
// only after the user compared the two dates and answered Yes, a file the backup lacks is
// reported, a copy that fails leaves the working file as it was, and the databases are open
// again afterwards whatever happened.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/DamageCheck.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/services/ServicesFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace servicestest;

namespace {

using mainwindowtest::personsIn;

QString workingFile(const char* name)
{
    return dataPath(QString::fromLatin1(name));
}

struct RestoreCase {
    const char* name;
    std::function<void(const QString& folder)> arrange; // after the backup of all three
    QList<int> answers;                                 // to the questions, in order
    qint64 personsAfter;                                // in the working Personal.mdb
    QStringList missingReported;                        // the files reported missing
    bool failureReported;
};

class Restore : public testing::TestWithParam<RestoreCase> {
protected:
    void SetUp() override
    {
        main = &mainwindowtest::startMainWindow();
        ASSERT_TRUE(sigaraveritabaniniac());
        closeSmokeDatabase();
        addPerson(QStringLiteral("Ayşe Kaya"));
        folder = files::programPath({QStringLiteral("Yedek")});
        ASSERT_TRUE(QDir().mkpath(folder));
        saveMainSetting(QStringLiteral("BackUp"), folder);
        ASSERT_TRUE(backupDatabases(folder, {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb"),
                                             QStringLiteral("Smoke.mdb")})
                        .written);
        // Work done after the backup, which a restore gives up.
        addPerson(QStringLiteral("Mehmet Demir"));
        addPerson(QStringLiteral("Ali Veli"));
    }

    static void saveMainSetting(const QString& key, const QString& value)
    {
        mainwindowtest::saveMain(key, value);
    }

    FrmMain* main = nullptr;
    QString folder;
};

TEST_P(Restore, ReplacesOnlyWhatTheUserAccepts)
{
    const RestoreCase& row = GetParam();
    row.arrange(folder);
    QStringList questions;
    QStringList missing;
    QString failure;
    for (int answer : row.answers)
        ui::testing::answerMessageBox([&questions, answer, this](const ui::MessageBoxRequest& box) {
            questions << box.text;
            EXPECT_EQ(box.style, ui::vbYesNo + ui::vbQuestion);
            EXPECT_EQ(box.title, main->windowTitle());
            return answer;
        });
    if (row.failureReported)
        ui::testing::answerMessageBox([&failure](const ui::MessageBoxRequest& box) {
            failure = box.text;
            EXPECT_EQ(box.icon(), ui::vbCritical);
            return ui::vbOK;
        });
    for (int i = 0; i < row.missingReported.size(); ++i)
        ui::testing::answerMessageBox([&missing](const ui::MessageBoxRequest& box) {
            missing << box.text;
            EXPECT_EQ(box.icon(), ui::vbInformation);
            return ui::vbOK;
        });

    main->mnugeriyukle_Click();

    EXPECT_TRUE(rsIDCard.isOpen() && rsPhysicalExam.isOpen()) << "the databases are open again";
    EXPECT_EQ(personsIn(workingFile("Personal.mdb")), row.personsAfter);
    ASSERT_EQ(questions.size(), row.answers.size());
    if (!questions.isEmpty()) {
        const QStringList lines = questions.first().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("'Personal.mdb' ")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("'Personal.mdb' ")));
        EXPECT_EQ(lines[2], QStringLiteral(" ile değiştirmek istiyor musunuz?"));
    }
    QStringList expectedMissing;
    for (const QString& file : row.missingReported)
        expectedMissing << QDir::toNativeSeparators(backupCopyPath(folder, file)) +
                               QStringLiteral("\r\n dosyası bulunamadı.");
    EXPECT_EQ(missing, expectedMissing);
    if (row.failureReported) {
        EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(workingFile("Personal.mdb"))))
            << failure.toStdString();
    }
    EXPECT_FALSE(QFileInfo(workingFile("Personal.mdb.partial")).isFile());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Restore,
    testing::Values(
        RestoreCase{"YesToAll", [](const QString&) {}, {ui::vbYes, ui::vbYes, ui::vbYes}, 1, {}, false},
        RestoreCase{"NoToAll", [](const QString&) {}, {ui::vbNo, ui::vbNo, ui::vbNo}, 3, {}, false},
        RestoreCase{"MainDatabaseMissing",
                    [](const QString& folder) {
                        QFile::remove(backupCopyPath(folder, QStringLiteral("Corvane.mdb")));
                    },
                    {ui::vbYes, ui::vbNo},
                    1,
                    {QStringLiteral("Corvane.mdb")},
                    false},
        RestoreCase{"EveryCopyMissing",
                    [](const QString& folder) {
                        for (const char* name : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"})
                            QFile::remove(backupCopyPath(folder, QString::fromLatin1(name)));
                    },
                    {},
                    3,
                    {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")},
                    false},
        RestoreCase{
            "CopyCannotBeWritten",
            [](const QString&) { QDir().mkpath(workingFile("Personal.mdb.partial") + QStringLiteral("/x")); },
            {ui::vbYes, ui::vbNo, ui::vbNo},
            3,
            {},
            true}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

// With no folder ever stored, the copies are looked for at the root, and their absence told.
TEST(RestoreWithoutFolder, LooksAtTheRootAndReportsBothFilesMissing)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    QStringList missing;
    for (int i = 0; i < 2; ++i)
        ui::testing::answerMessageBox([&missing](const ui::MessageBoxRequest& box) {
            missing << box.text;
            return ui::vbOK;
        });
    main.mnugeriyukle_Click();
    EXPECT_EQ(missing, (QStringList{QStringLiteral("/Personal.mdb\r\n dosyası bulunamadı."),
                                    QStringLiteral("/Corvane.mdb\r\n dosyası bulunamadı.")}));
    EXPECT_TRUE(rsIDCard.isOpen());
}

// The shut-down's exit backup: silent when it succeeds, the databases open again for the rest
// of the shut-down.
TEST(ExitBackupOfTheMainWindow, WritesTheThreeCopiesSilently)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    ASSERT_TRUE(sigaraveritabaniniac());
    closeSmokeDatabase();
    addPerson(QStringLiteral("Ayşe Kaya"));
    mainwindowtest::saveMain(QStringLiteral("closebackup"), QStringLiteral("1"));
    main.cikistayedekle();
    const QString fallback = files::programPath({QStringLiteral("Backup")});
    EXPECT_EQ(personsIn(backupCopyPath(fallback, QStringLiteral("Personal.mdb"))), 1);
    EXPECT_TRUE(QFileInfo::exists(backupCopyPath(fallback, QStringLiteral("Smoke.mdb"))));
    EXPECT_TRUE(rsIDCard.isOpen());
}

} // namespace

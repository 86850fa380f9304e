// The main window's restore and exit backup: each backed-up database replaces the working one
// only after the user compared the two dates and answered Yes, a file the backup lacks is
// reported, a copy that fails leaves the working file as it was, and the databases are open
// again afterwards whatever happened.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/DamageCheck.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/FolderChooser.h"
#include "windowkit/FrmSave.h"

#include <QAction>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using namespace servicestest;
using namespace Qt::StringLiterals;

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
    QStringList restored; // told restored at the end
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
    QString done;
    if (!row.restored.isEmpty())
        ui::testing::answerMessageBox([&done](const ui::MessageBoxRequest& box) {
            done = box.text;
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
        // Each date says whose it is: the working file's, then the backup's, with its folder.
        EXPECT_TRUE(lines[0].endsWith(
            u" (kullanılan dosya, "_s + QDir::toNativeSeparators(files::programPath({u"Data"_s})) + u" klasöründe)"_s))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].endsWith(u" (yedek, "_s + QDir::toNativeSeparators(folder) + u" klasöründe)"_s))
            << lines[1].toStdString();
        EXPECT_EQ(lines[2], QStringLiteral(" ile değiştirmek istiyor musunuz?"));
    }
    // When the files are back the user is told which, from where.
    EXPECT_EQ(done, row.restored.isEmpty()
                        ? QString()
                        : u"Geri yükleme tamamlandı: %1 klasöründeki yedekten şunlar geri yüklendi: %2."_s.arg(
                              QDir::toNativeSeparators(folder), row.restored.join(u", "_s)));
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
        RestoreCase{"YesToAll",
                    [](const QString&) {},
                    {ui::vbYes, ui::vbYes, ui::vbYes},
                    1,
                    {},
                    false,
                    {u"Personal.mdb"_s, u"Corvane.mdb"_s, u"Smoke.mdb"_s}},
        RestoreCase{"NoToAll", [](const QString&) {}, {ui::vbNo, ui::vbNo, ui::vbNo}, 3, {}, false, {}},
        RestoreCase{"MainDatabaseMissing",
                    [](const QString& folder) {
                        QFile::remove(backupCopyPath(folder, QStringLiteral("Corvane.mdb")));
                    },
                    {ui::vbYes, ui::vbNo},
                    1,
                    {QStringLiteral("Corvane.mdb")},
                    false,
                    {u"Personal.mdb"_s}},
        RestoreCase{"EveryCopyMissing",
                    [](const QString& folder) {
                        for (const char* name : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"})
                            QFile::remove(backupCopyPath(folder, QString::fromLatin1(name)));
                    },
                    {},
                    3,
                    {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")},
                    false,
                    {}},
        RestoreCase{
            "CopyCannotBeWritten",
            [](const QString&) { QDir().mkpath(workingFile("Personal.mdb.partial") + QStringLiteral("/x")); },
            {ui::vbYes, ui::vbNo, ui::vbNo},
            3,
            {},
            true,
            {}}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

// The backup dialog opened from the File menu: on an account that never made a backup its
// caption says so; the backup made is told, and the next opening's caption is the item's alone.
TEST(BackupFromTheFileMenu, SaysNoBackupWasMadeYetAndTellsWhenOneIsMade)
{
    FrmMain& main = mainwindowtest::startMainWindow();
    addPerson(u"Ayşe Kaya"_s);
    const QString folder = files::programPath({u"Yedek"_s});
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList captions;
    const auto backUp = [&captions, &folder](FrmSave& dialog) {
        captions << dialog.windowTitle();
        dialog.Dir1->setPath(folder);
        QTest::mouseClick(dialog.ButYedekle, Qt::LeftButton);
    };
    QStringList told;
    for (int i = 0; i < 2; ++i) {
        ui::testing::answerModal<FrmSave>(backUp);
        ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
            told << box.text;
            return ui::vbOK;
        });
        main.menuItem(u"mnuyedekle"_s)->trigger();
    }
    EXPECT_EQ(captions, (QStringList{u"Yedekle"_s + dilmetni(u"msgyedekalinmadi"_s), u"Yedekle"_s}));
    const QString done = dilmetni(u"msgyedekalindi"_s).arg(QDir::toNativeSeparators(folder), u"Personal.mdb, Corvane.mdb"_s);
    EXPECT_EQ(told, (QStringList{done, done}));
    EXPECT_TRUE(QFileInfo(backupCopyPath(folder, u"Personal.mdb"_s)).isFile());
}

// On an account that never made a backup the restore says so and offers to choose the
// backup's folder: answered No, nothing happens; answered Yes, the copies of the folder chosen
// are asked about and restored as from a stored folder. No path without its folder is named.
class RestoreWithoutFolder : public testing::TestWithParam<bool> {};

TEST_P(RestoreWithoutFolder, SaysNoBackupWasMadeAndOffersTheFolderChooser)
{
    const bool choose = GetParam();
    {
        FrmMain& main = mainwindowtest::startMainWindow();
        addPerson(u"Ayşe Kaya"_s);
        // A backup another account made, its folder unknown to this one.
        const QString folder = files::programPath({u"Başka Yedek"_s});
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(backupDatabases(folder, {u"Personal.mdb"_s, u"Corvane.mdb"_s}).written);
        addPerson(u"Ali Veli"_s);

        QStringList boxes;
        ui::testing::answerMessageBox([&boxes, choose](const ui::MessageBoxRequest& box) {
            boxes << box.text;
            EXPECT_EQ(box.style, ui::vbYesNo + ui::vbQuestion);
            return choose ? ui::vbYes : ui::vbNo;
        });
        QString chooserTitle;
        if (choose) {
            ui::testing::answerFileDialog([&chooserTitle, &folder](const ui::FileDialogRequest& request) {
                chooserTitle = request.title;
                return std::optional<ui::FileDialogAnswer>(ui::FileDialogAnswer{backupCopyPath(folder, u"Personal.mdb"_s)});
            });
            for (int i = 0; i < 3; ++i) // the two questions, then the restore told done
                ui::testing::answerMessageBox([&boxes](const ui::MessageBoxRequest& box) {
                    boxes << box.text;
                    return box.style & ui::vbYesNo ? ui::vbYes : ui::vbOK;
                });
        }
        main.mnugeriyukle_Click();

        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes.first(), dilmetni(u"msggeriyuklenecekyedekyok"_s));
        for (const QString& box : boxes)
            EXPECT_FALSE(box.startsWith(u"/Personal.mdb"_s) || box.startsWith(u"/Corvane.mdb"_s)) << box.toStdString();
        EXPECT_TRUE(rsIDCard.isOpen());
        if (choose) {
            EXPECT_EQ(chooserTitle, dilmetni(u"yedekklasorusec"_s));
            ASSERT_EQ(boxes.size(), 4);
            EXPECT_TRUE(boxes[1].contains(QDir::toNativeSeparators(folder))) << boxes[1].toStdString();
            EXPECT_TRUE(boxes[3].startsWith(u"Geri yükleme tamamlandı: "_s + QDir::toNativeSeparators(folder)))
                << boxes[3].toStdString();
            EXPECT_TRUE(boxes[3].endsWith(u": Personal.mdb, Corvane.mdb."_s)) << boxes[3].toStdString();
            EXPECT_EQ(personsIn(workingFile("Personal.mdb")), 1) << "the chosen backup is back";
        } else {
            EXPECT_EQ(boxes.size(), 1);
            EXPECT_EQ(personsIn(workingFile("Personal.mdb")), 2) << "nothing is restored";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, RestoreWithoutFolder, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "ChoosesTheBackupsFolder" : "ChoosesNone";
});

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

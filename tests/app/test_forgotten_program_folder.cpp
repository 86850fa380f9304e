// A workstation started without CORVANE_HOME, as an account that forgot it does: the program,
// laid out as installed, opens the account's private data folder, which already holds the
// databases of a trial run, while its settings remember the clinic's folder, which holds the
// clinic's databases. The question naming both comes up as a real box before anything is made,
// registered or remembered: No ends the start with both folders as they were, byte for byte, and
// the clinic's folder still remembered; Yes goes on in the private folder and leaves the clinic's
// folder as it was. The program runs as a child of this test, in its own environment.

#include "app/Main.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/Database.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Registry.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace forgottenfolder {

using namespace Qt::StringLiterals;

const QString workerTest = u"DISABLED_ProgramWithoutItsHome.Starts"_s;

QString rememberedFolder()
{
    return registry::GetSetting(u"Corvane"_s, u"GenMed"_s, u"Path"_s, u"<none>"_s);
}

// Every folder and file below `folder`, each file with its bytes.
QMap<QString, QByteArray> folderBytes(const QString& folder)
{
    QMap<QString, QByteArray> stored;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        QFile file(path);
        stored.insert(path, QFileInfo(path).isDir()          ? QByteArray("<folder>")
                            : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                             : QByteArray("<unreadable>"));
    }
    return stored;
}

// The files and folders made, removed or changed between `before` and `after`, one a line.
std::string changedEntries(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (auto entry = before.begin(); entry != before.end(); ++entry)
        if (!after.contains(entry.key()))
            changed << u"removed "_s + entry.key();
        else if (after.value(entry.key()) != entry.value())
            changed << u"changed "_s + entry.key();
    for (auto entry = after.begin(); entry != after.end(); ++entry)
        if (!before.contains(entry.key()))
            changed << u"made "_s + entry.key();
    return changed.join(u'\n').toStdString();
}

// The program as its main() runs it, with no CORVANE_HOME, the real boxes shown; the question
// of the remembered folder answered with the button of the work ("yes" or "no"), any other box
// told to the parent and closed.
TEST(DISABLED_ProgramWithoutItsHome, Starts)
{
    ASSERT_FALSE(testsupport::childWork().isEmpty());
    testsupport::useParentFolders();
    qunsetenv("CORVANE_HOME");
    const bool yes = testsupport::childWork() == QLatin1String("yes");
    ui::testing::setAnswering(false);
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &answering, [yes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const bool question = box->text().contains(u"CORVANE_HOME"_s);
        testsupport::tellParent((question ? "question: " : "box: ") +
                                box->text().toUtf8().replace('\n', ' '));
        QAbstractButton* button = box->button(question && yes ? QMessageBox::Yes : QMessageBox::No);
        if (!button)
            button = box->buttons().value(box->buttons().size() - 1);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->reject();
    });
    answering.start(100);
    connectProgramEnd(*QCoreApplication::instance());
    Main();
    answering.stop();
    testsupport::tellParent("folder: " + files::programFolder().toUtf8());
    FrmMain* main = ui::Windows::find<FrmMain>();
    const bool started = main && main->isLoaded() && main->isVisible();
    testsupport::tellParent(started ? "started" : "not started");
    if (started)
        ui::unloadAllUnattended();
}

class ForgottenProgramFolder : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        servicestest::useLanguage(u"en"_s);
        const QString scratch = QDir(testsupport::programFolder()).filePath(u"forgotten"_s);
        home_ = QDir(scratch).filePath(u"home"_s);
        privateFolder_ = QDir(home_).filePath(u".local/share/Corvane"_s);
        clinic_ = QDir(scratch).filePath(u"clinic"_s);
        temporary_ = QDir(scratch).filePath(u"tmp"_s);
        // The program as an install lays it out, <prefix>/lib/corvane, whose folder is never
        // the clinic's program folder: without CORVANE_HOME it opens the account's own.
        const QString installed = QDir(scratch).filePath(u"prefix/lib/corvane"_s);
        for (const QString& folder :
             {privateFolder_ + u"/Data"_s, clinic_ + u"/Data"_s, temporary_, installed})
            ASSERT_TRUE(QDir().mkpath(folder));
        program_ = QDir(installed).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                   QFile::encodeName(program_).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program_));
        }
        // The databases of a trial run in the private folder, the clinic's in its folder.
        for (const QString& folder : {privateFolder_, clinic_})
            for (const char* name : {"Data/Personal.mdb", "Data/Corvane.mdb"})
                dao::CreateDatabase(QDir(folder).filePath(QString::fromLatin1(name)),
                                    u";LANGID=0x0409;CP=1252;COUNTRY=0"_s)
                    .Close();
        registry::SaveSetting(u"Corvane"_s, u"GenMed"_s, u"Path"_s, clinic_);
    }

    std::unique_ptr<testsupport::ChildProcess> startWithoutHome(const char* answer)
    {
        const QString home = home_;
        const QString temporary = temporary_;
        return std::make_unique<testsupport::ChildProcess>(
            workerTest, QString::fromLatin1(answer), program_,
            [home, temporary](QProcessEnvironment& environment) {
                environment.remove(u"CORVANE_HOME"_s);
                environment.remove(u"XDG_DATA_HOME"_s);
                environment.insert(u"HOME"_s, home);
                environment.insert(u"TMPDIR"_s, temporary);
            });
    }

    QString home_;
    QString privateFolder_;
    QString clinic_;
    QString temporary_;
    QString program_;
};

TEST_P(ForgottenProgramFolder, TheQuestionComesNoEndsTheStartWithBothFoldersUnchangedAndYesGoesOn)
{
    const bool yes = GetParam();
    const QMap<QString, QByteArray> privateBefore = folderBytes(privateFolder_);
    const QMap<QString, QByteArray> clinicBefore = folderBytes(clinic_);
    ASSERT_EQ(privateBefore.size(), 3); // Data and its two databases
    ASSERT_EQ(clinicBefore.size(), 3);

    const auto child = startWithoutHome(yes ? "yes" : "no");
    ASSERT_TRUE(child->waitForEnd(120000));
    const QList<QByteArray> lines = child->lines();
    const std::string told = QByteArray(lines.join('\n')).toStdString();
    EXPECT_EQ(child->exitCode(), 0) << told;
    EXPECT_TRUE(lines.contains("folder: " + QDir::cleanPath(privateFolder_).toUtf8())) << told;
    // One question, naming both folders, and no other box.
    const auto questions =
        std::ranges::count_if(lines, [](const QByteArray& line) { return line.startsWith("question: "); });
    EXPECT_EQ(questions, 1) << told;
    EXPECT_EQ(std::ranges::count_if(lines, [](const QByteArray& line) { return line.startsWith("box: "); }),
              0)
        << told;
    for (const QByteArray& line : lines)
        if (line.startsWith("question: ")) {
            const QString question = QString::fromUtf8(line).simplified();
            EXPECT_TRUE(
                question.contains(dilmetni(u"msgbaskaprogramklasoruveri"_s).section(u'%', 0, 0).simplified()))
                << told;
            EXPECT_TRUE(question.contains(QDir::toNativeSeparators(clinic_))) << told;
            EXPECT_TRUE(question.contains(QDir::toNativeSeparators(privateFolder_))) << told;
        }
    EXPECT_TRUE(lines.contains(yes ? "started" : "not started")) << told;

    // The clinic's folder is never written from a folder it was not opened on.
    EXPECT_EQ(changedEntries(clinicBefore, folderBytes(clinic_)), "");
    if (!yes) {
        EXPECT_EQ(changedEntries(privateBefore, folderBytes(privateFolder_)), "");
        EXPECT_EQ(rememberedFolder().toStdString(), clinic_.toStdString());
    } else {
        EXPECT_NE(changedEntries(privateBefore, folderBytes(privateFolder_)), "")
            << "the start went on in the private folder";
        EXPECT_EQ(QDir::cleanPath(rememberedFolder()).toStdString(),
                  QDir::cleanPath(privateFolder_).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ForgottenProgramFolder, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? std::string("Yes") : std::string("No");
                         });

} // namespace forgottenfolder

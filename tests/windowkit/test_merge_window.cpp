// The merge window: captioned in the user's language, OK offered only for two different
// folders, this installation's own data folder (reached through a link) refused with a
// message, and a merge run from the window into the Data folder the program itself lays out.

#include "WindowKitTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "data/SchemaBuilder.h"
#include "data/klasorleriolustur.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"
#include "lang/dilmetni.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/FolderImage.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/frmaddfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const MainSettingKey sourceFolder{u"AppPath1", u""};

// The folder where the program opens its databases, as the program lays it out at start.
QString programDataFolder()
{
    klasorleriolustur();
    return QFileInfo(dataPath(QStringLiteral("Corvane.mdb"))).absolutePath();
}

TEST(MergeWindow, OnFirstUseBothFoldersAreThisInstallationsAndOkIsNotOffered)
{
    saveMainSetting(sourceFolder, QString());
    const QString data = programDataFolder();
    frmaddfile& window = ui::Windows::get<frmaddfile>();
    EXPECT_EQ(window.Text1->text(), window.Text2->text());
    EXPECT_EQ(window.Text2->text(), data);
    EXPECT_TRUE(QFileInfo(window.Text2->text()).isDir()) << window.Text2->text().toStdString();
    EXPECT_FALSE(window.buttamam->isEnabled());
    EXPECT_EQ(window.windowTitle(), dilmetni(QStringLiteral("dosyaekle")));
    ui::unload(&window);
}

// Its load captions the label and the three buttons in the language of the moment.
TEST(MergeWindow, ItsLoadCaptionsItInBothLanguages)
{
    for (const char* language : {"tr", "en"}) {
        servicestest::setMainSetting(QStringLiteral("Language"), QString::fromUtf8(language));
        frmaddfile& window = ui::Windows::get<frmaddfile>();
        const std::pair<QString, const char*> captions[] = {
            {window.LKaynak->text(), "kaynak"},
            {window.buttamam->text(), "Tamam"},
            {window.butiptal->text(), "iptal"},
            {window.butyardim->text(), "yardim"},
        };
        for (const auto& [shown, key] : captions) {
            EXPECT_FALSE(shown.isEmpty()) << language << " " << key;
            EXPECT_EQ(shown, dilmetni(QString::fromUtf8(key))) << language << " " << key;
        }
        ui::unload(&window);
    }
}

// Another installation's Data folder merged through the window: the person it holds is in this
// installation's databases afterwards, which the program has opened again, and nothing is
// reported.
TEST(MergeWindow, OkMergesAnotherInstallationIntoTheProgramsDataFolder)
{
    programDataFolder();
    servicestest::openDatabases();
    servicestest::addPerson(QStringLiteral("Ayşe Kaya"));
    QTemporaryDir other;
    const QString source = QDir(other.path()).filePath(QStringLiteral("Data"));
    ASSERT_TRUE(QDir().mkpath(source));
    for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema()}) {
        dao::Database database = dao::CreateDatabase(QDir(source).filePath(layout->fileName.toString()),
                                                     layout->collatingOrder.toString());
        addMissingTables(database, *layout);
        if (layout == &schema::personalSchema())
            database.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"), {dao::Value(QStringLiteral("Can Er"))});
        database.Close();
    }

    frmaddfile& window = ui::Windows::get<frmaddfile>();
    window.Text1->setText(source);
    ASSERT_TRUE(window.buttamam->isEnabled());
    // A message (the failure of a merge) would be a dialog left unanswered.
    window.buttamam->click();
    EXPECT_FALSE(ui::Windows::isLoaded<frmaddfile>());
    QStringList names;
    for (dao::Recordset rows = dbPersonal.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard ORDER BY Name"));
         !rows.AtEOF(); rows.MoveNext())
        names << rows.Fields(0).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Can Er")}));
}

// Another installation whose smoking clinic's file holds a smoker card with two control visits
// and whose Documents folder holds letters: the merge, started by Enter in the window, carries
// neither, and its closing report names both, in the user's language, so that nobody discards
// the source as merged. A source whose smoking clinic's file and Documents folder are empty
// (as every installation lays them out) ends without a word.
TEST(MergeWindow, AMergeNamesTheSmokingClinicsFileAndTheDocumentsItDidNotCarry)
{
    const struct {
        const char* language;
        const char* opening;
        const char* smoking;
        const char* documents;
    } cases[] = {
        {"tr", "Birleştirme tamamlandı, ancak şunlar aktarılmadı", "1 sigara kartı, 2 kontrol", "3 dosya"},
        {"en", "The merge is complete, but these were not carried over", "smoker cards 1, control visits 2",
         "files 3"},
    };
    programDataFolder();
    servicestest::openDatabases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        servicestest::setMainSetting(QStringLiteral("Language"), QString::fromUtf8(c.language));
        for (const bool holding : {true, false}) {
            SCOPED_TRACE(holding ? "holding records and files" : "empty");
            QTemporaryDir other;
            const QString source = QDir(other.path()).filePath(QStringLiteral("Data"));
            const QString letters = QDir(other.path()).filePath(QStringLiteral("Documents"));
            ASSERT_TRUE(QDir().mkpath(source));
            ASSERT_TRUE(QDir().mkpath(QDir(letters).filePath(QStringLiteral("Diseases"))));
            ASSERT_TRUE(QDir().mkpath(QDir(letters).filePath(QStringLiteral("Simples"))));
            for (const schema::DatabaseLayout* layout :
                 {&schema::personalSchema(), &schema::mainSchema(), &schema::smokeSchema()}) {
                dao::Database database = dao::CreateDatabase(
                    QDir(source).filePath(layout->fileName.toString()), layout->collatingOrder.toString());
                addMissingTables(database, *layout);
                if (holding && layout == &schema::smokeSchema()) {
                    database.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES (?)"),
                                     {dao::Value(QStringLiteral("Can Er"))});
                    for (int visit = 0; visit < 2; ++visit)
                        database.Execute(QStringLiteral("INSERT INTO Smoke_Control (sm_num) VALUES (1)"));
                }
                database.Close();
            }
            if (holding)
                for (const char* name : {"Mektup.rtf", "Diseases/Tanı.rtf", "Simples/Örnek.rtf"}) {
                    QFile file(QDir(letters).filePath(QString::fromUtf8(name)));
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write("{\\rtf1 x}");
                }

            frmaddfile& window = ui::Windows::get<frmaddfile>();
            window.show();
            window.Text1->setFocus();
            window.Text1->selectAll();
            QTest::keyClicks(window.Text1, source);
            ASSERT_TRUE(window.buttamam->isEnabled());
            QStringList boxes;
            if (holding)
                ui::testing::answerMessageBox([&boxes](const ui::MessageBoxRequest& box) {
                    boxes << box.text;
                    return int(ui::vbOK);
                });
            QTest::keyClick(window.Text1, Qt::Key_Return);
            EXPECT_FALSE(ui::Windows::isLoaded<frmaddfile>());
            if (!holding) {
                EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
                continue;
            }
            ASSERT_EQ(boxes.size(), 1);
            const QString& report = boxes.last();
            EXPECT_TRUE(report.startsWith(QString::fromUtf8(c.opening))) << report.toStdString();
            EXPECT_TRUE(report.contains(QDir(source).filePath(QStringLiteral("Smoke.mdb")) +
                                        QStringLiteral(": ") + QString::fromUtf8(c.smoking)))
                << report.toStdString();
            EXPECT_TRUE(report.contains(QDir::cleanPath(letters) + QStringLiteral(": ") +
                                        QString::fromUtf8(c.documents)))
                << report.toStdString();
        }
    }
}

TEST(MergeWindow, OkIsOfferedForTwoGivenFoldersThatDiffer)
{
    struct Case {
        const char* source;
        const char* target;
        bool offered;
    };
    const Case cases[] = {
        {"", "/data", false},          {"   ", "/data", false},     {" /data ", "/data", false},
        {"/DATA", "/data", true},      {" /other ", "/data", true}, {"/other", "  ", false},
    };
    frmaddfile& window = ui::Windows::get<frmaddfile>();
    for (const Case& c : cases) {
        window.Text2->setText(QString::fromUtf8(c.target));
        window.Text1->setText(QString::fromUtf8(c.source));
        EXPECT_EQ(window.buttamam->isEnabled(), c.offered) << c.source << " / " << c.target;
    }
    ui::unload(&window);
}

TEST(MergeWindow, ThisInstallationsFolderThroughALinkIsRefused)
{
    programDataFolder();
    frmaddfile& window = ui::Windows::get<frmaddfile>();
    QTemporaryDir links;
    const QString link = links.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QFile::link(window.Text2->text(), link));
    window.Text1->setText(link);
    ASSERT_TRUE(window.buttamam->isEnabled());
    QString text;
    int style = 0;
    QString title;
    windowkittest::captureMessageBox(text, style, title);
    window.buttamam_Click();
    EXPECT_EQ(text, dilmetni(QStringLiteral("msgmergesamefolder")));
    ui::unload(&window);
}

// Another installation's Data folder built in `folder`, its persons' table filled by `persons`
// (SQL run through SQLite itself, as another program would).
QString otherInstallation(const QTemporaryDir& folder, const QByteArray& persons)
{
    const QString source = QDir(folder.path()).filePath(QStringLiteral("Data"));
    EXPECT_TRUE(QDir().mkpath(source));
    for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema()}) {
        dao::Database database = dao::CreateDatabase(QDir(source).filePath(layout->fileName.toString()),
                                                     layout->collatingOrder.toString());
        addMissingTables(database, *layout);
        database.Close();
    }
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open_v2(QDir(source).filePath(QStringLiteral("Personal.mdb")).toUtf8().constData(),
                              &raw, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // Text compared by its bytes, enough for another program's writes.
    sqlite3_create_collation(raw, "JET", SQLITE_UTF8, nullptr,
                             [](void*, int aLength, const void* a, int bLength, const void* b) {
                                 const int order = std::memcmp(a, b, std::size_t(std::min(aLength, bLength)));
                                 return order != 0 ? order : aLength - bLength;
                             });
    EXPECT_EQ(sqlite3_exec(raw, persons.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(raw);
    sqlite3_close_v2(raw);
    return source;
}

QStringList workCopiesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.merging*")}, QDir::Files);
}

// A long merge from the window: the window's events run all along (a timer such as the status
// bar's clock keeps ticking) and Esc, pressed while it runs, cancels it; the window stays open,
// this installation gains no one and no work copy is left.
TEST(MergeWindow, EscWhileAMergeRunsCancelsItAndTheWindowKeepsRunning)
{
    const QString data = programDataFolder();
    servicestest::openDatabases();
    QTemporaryDir other;
    const QString source = otherInstallation(
        other, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
               "INSERT INTO IDCard (Name) SELECT 'Person ' || i FROM n");
    frmaddfile& window = ui::Windows::get<frmaddfile>();
    window.show();
    window.Text1->setText(source);
    window.Text1->setFocus();
    ASSERT_TRUE(window.buttamam->isEnabled());
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(50);
    QElapsedTimer sinceEsc;
    QTimer::singleShot(400, &window, [&] {
        sinceEsc.start();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
    });
    window.buttamam->click();
    ASSERT_TRUE(sinceEsc.isValid()) << "the merge ended before Esc";
    const qint64 afterEsc = sinceEsc.elapsed();
    std::printf("the merge ended %lld ms after Esc; the clock ticked %d times\n",
                static_cast<long long>(afterEsc), ticks);
    EXPECT_LT(afterEsc, 5000);
    EXPECT_GE(ticks, 4);
    EXPECT_TRUE(ui::Windows::isLoaded<frmaddfile>());
    EXPECT_FALSE(window.merging());
    EXPECT_TRUE(workCopiesIn(data).isEmpty()) << workCopiesIn(data).join(u' ').toStdString();
    dao::Recordset added =
        dbPersonal.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard WHERE Name LIKE 'Person *'"));
    EXPECT_EQ(added.Fields(0).toLongLong(), 0);
    ui::unload(&window);
}

// A source whose persons' table is a view of endless rows: the merge from the window ends at
// once with the message that names it, in the user's language.
TEST(MergeWindow, ASourceWithAViewInATablesPlaceIsRefusedWithAMessageNamingIt)
{
    const QString data = programDataFolder();
    servicestest::openDatabases();
    QTemporaryDir other;
    const QString source = otherInstallation(
        other, "ALTER TABLE IDCard RENAME TO Kept; CREATE VIEW IDCard AS WITH RECURSIVE n(i) AS "
               "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT Kept.* FROM n, Kept");
    for (const char* language : {"tr", "en"}) {
        SCOPED_TRACE(language);
        servicestest::setMainSetting(QStringLiteral("Language"), QString::fromUtf8(language));
        frmaddfile& window = ui::Windows::get<frmaddfile>();
        window.Text1->setText(source);
        QString text;
        int style = 0;
        QString title;
        windowkittest::captureMessageBox(text, style, title);
        window.buttamam->click();
        const QString named =
            dilmetni(QStringLiteral("msgmergenottable"))
                .arg(QStringLiteral("IDCard"), dilmetni(QStringLiteral("msgmergekindview")));
        EXPECT_EQ(
            text,
            dilmetni(QStringLiteral("msgmergefilefailed"))
                .arg(QDir::toNativeSeparators(QDir(source).filePath(QStringLiteral("Personal.mdb"))), named));
        EXPECT_TRUE(workCopiesIn(data).isEmpty());
        ui::unload(&window);
    }
}

// Another installation whose files may not be read, merged by Enter in the window: a persons'
// file beside a journal holding a change cut short is refused with the sentence that says so
// (not "in use"), and a smoking clinic's file of no bytes beside a log is left behind unopened,
// after a merge that is told complete. No box says that nothing was changed after a merge that
// changed this installation, and the other installation's folder keeps its listing and bytes.
TEST(MergeWindow, ASourceThatMayNotBeReadIsToldInItsOwnWordsAndNothingIsSaidUnchangedAfterAMerge)
{
    programDataFolder();
    servicestest::openDatabases();
    for (const char* language : {"tr", "en"}) {
        SCOPED_TRACE(language);
        servicestest::setMainSetting(QStringLiteral("Language"), QString::fromUtf8(language));
        for (const bool cutShort : {true, false}) {
            SCOPED_TRACE(cutShort ? "a change cut short" : "an empty smoking file with a log");
            QTemporaryDir other;
            const QString source = otherInstallation(other, "INSERT INTO IDCard (Name) VALUES ('Can Er')");
            const QString persons = QDir(source).filePath(QStringLiteral("Personal.mdb"));
            const QString smoke = QDir(source).filePath(QStringLiteral("Smoke.mdb"));
            if (cutShort) {
                QFile journal(persons + QStringLiteral("-journal"));
                ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
                // A journal's header as a writer leaves it before its change is done.
                journal.write(QByteArray::fromHex("d9d505f920a163d7") + QByteArray(4088, '\1'));
            } else {
                QFile empty(smoke);
                ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
                QFile log(smoke + QStringLiteral("-wal"));
                ASSERT_TRUE(log.open(QIODevice::WriteOnly));
                log.write(QByteArray(4096, '\x37'));
            }
            const QMap<QString, QByteArray> before = testsupport::folderListing(source);

            frmaddfile& window = ui::Windows::get<frmaddfile>();
            window.show();
            window.Text1->setFocus();
            window.Text1->selectAll();
            QTest::keyClicks(window.Text1, source);
            ASSERT_TRUE(window.buttamam->isEnabled());
            QStringList boxes;
            ui::testing::answerMessageBox([&boxes](const ui::MessageBoxRequest& box) {
                boxes << box.text;
                return int(ui::vbOK);
            });
            QTest::keyClick(window.Text1, Qt::Key_Return);
            EXPECT_EQ(testsupport::folderListing(source), before);
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            if (cutShort) {
                const QString sentence = dilmetni(QStringLiteral("msgyabancidosyayarimdegisiklik"))
                                             .arg(persons, persons + QStringLiteral("-journal"));
                EXPECT_EQ(boxes.first(), dilmetni(QStringLiteral("msgmergesourcerefused")).arg(persons, sentence));
                EXPECT_TRUE(ui::Windows::isLoaded<frmaddfile>());
                ui::unload(&window);
                continue;
            }
            EXPECT_FALSE(ui::Windows::isLoaded<frmaddfile>());
            EXPECT_TRUE(boxes.first().startsWith(dilmetni(QStringLiteral("msgmergeleftbehind"))))
                << boxes.first().toStdString();
            EXPECT_TRUE(boxes.first().contains(dilmetni(QStringLiteral("msgmergeleftsmokeunread")).arg(smoke)))
                << boxes.first().toStdString();
            for (const char* unchanged : {"Nothing was changed", "Hiçbir şey değiştirilmedi"})
                EXPECT_FALSE(boxes.first().contains(QString::fromUtf8(unchanged))) << boxes.first().toStdString();
            dao::Recordset merged =
                dbPersonal.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard WHERE Name = 'Can Er'"));
            EXPECT_EQ(merged.Fields(0).toLongLong(), 1);
            merged.Close();
            dbPersonal.Execute(QStringLiteral("DELETE FROM IDCard WHERE Name = 'Can Er'"));
        }
    }
}

} // namespace

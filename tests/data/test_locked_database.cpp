// A database held exclusively by another program: the opening waits the engine's busy time,
// tries once more, then names the file and the reason and changes nothing.

#include "DataTestSupport.h"
#include "data/DatabaseHandles.h"
#include "data/VeritabanlariniAc.h"
#include "lang/Dilmetni.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace datatest;

namespace {

// The engine's file layer with waiting taken out: while it is the default, a connection that
// meets another's lock goes through its whole busy time at once, so the test does not sit out
// the real seconds. Everything else is the system's own file layer.
class NoWaitingFileLayer {
public:
    NoWaitingFileLayer()
    {
        layer_ = *sqlite3_vfs_find(nullptr);
        layer_.zName = "no-waiting";
        layer_.xSleep = [](sqlite3_vfs*, int microseconds) { return microseconds; };
        sqlite3_vfs_register(&layer_, 1);
    }
    ~NoWaitingFileLayer() { sqlite3_vfs_unregister(&layer_); }

private:
    sqlite3_vfs layer_;
};

} // namespace

TEST(LockedDatabase, MainDatabaseHeldExclusivelyGivesAMessageAndNoChange)
{
    ASSERT_TRUE(veritabanlariniac());
    dbCorvane.Execute(QStringLiteral("INSERT INTO Doctors (Doctor) VALUES (?)"), {QStringLiteral("Dr. Öz")});
    veritabanlarinikapat();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));

    // Another program takes the whole file for itself and keeps it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(corvane.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const QByteArray before = fileBytes(corvane);

    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title);
    {
        NoWaitingFileLayer noWaiting;
        EXPECT_FALSE(veritabanlariniac());
    }

    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgdosyakullanimda")))) << str(text);
    EXPECT_EQ(fileBytes(corvane), before);
    EXPECT_FALSE(dbPersonal.isOpen());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
    // Once the other program lets go, the row is there as it was.
    ASSERT_TRUE(veritabanlariniac());
    rsDoctors.Seek(QStringLiteral("="), QStringLiteral("DR. ÖZ"));
    EXPECT_FALSE(rsDoctors.NoMatch());
}

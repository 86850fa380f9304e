// Pictures from outside through the program's picture loader, as the fuzzers met them: every
// case of the fuzzing corpus loads or gives a reason, and an icon file that claims 65,535
// entries (which once took 22 s at every load) loads within a second.

#include "platform/print/Picture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace outsidepictures {

QString corpusFolder()
{
    return testsupport::testSourceFolder() + QStringLiteral("/../fuzz/corpus/picture");
}

} // namespace outsidepictures

TEST(OutsidePictures, EveryCorpusCaseLoadsOrGivesAReason)
{
    const QDir folder(outsidepictures::corpusFolder());
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 5) << folder.path().toStdString();
    for (const QString& name : names) {
        QString error;
        const printing::Picture picture = printing::Picture::Load(folder.filePath(name), &error);
        EXPECT_NE(picture.isNull(), error.isEmpty()) << name.toStdString();
        if (!picture.isNull()) {
            EXPECT_GT(picture.Width(), 0) << name.toStdString();
        }
    }
}

TEST(OutsidePictures, AnIconOfTensOfThousandsOfEntriesLoadsWithinASecond)
{
    const QString icon =
        QDir(outsidepictures::corpusFolder()).filePath(QStringLiteral("icon-65535-entries.ico"));
    QElapsedTimer timer;
    timer.start();
    const printing::Picture picture = printing::Picture::Load(icon);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(picture.isNull());
}

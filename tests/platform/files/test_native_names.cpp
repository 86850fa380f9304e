// File names whatever their bytes: a folder holding a name written in Windows-1254 ("Hasta_Ş"
// from an older system: the byte DE), a UTF-8 one, one of stray bytes, one holding the very
// characters that stand for bytes, a folder and a hidden file. Each is listed, shown with a
// replacement mark for each byte that is not UTF-8, and opened by its own bytes; every string of
// bytes comes back from its path.

#include "platform/files/NativeNames.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace nativenames {

// Makes a file of `content` under the name's bytes, beside Qt.
void makeFile(const QByteArray& folder, const QByteArray& name, const QByteArray& content)
{
    const QByteArray path = folder + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
}

} // namespace nativenames

using namespace nativenames;

TEST(NativeNames, EveryNameIsListedShownWithMarksAndOpenedByItsBytes)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const struct {
        QByteArray bytes;
        QString shown;
    } names[] = {
        {"Hasta_\xDE.rtf", u"Hasta_\uFFFD.rtf"_s},
        {"Hasta_\xC5\x9E.rtf", u"Hasta_Ş.rtf"_s},
        {"\xFF\xFE\x80kayit.rtf", u"\uFFFD\uFFFD\uFFFDkayit.rtf"_s},
        {"\xEF\x9E\x80.rtf", u"\uFFFD\uFFFD\uFFFD.rtf"_s},
        {"\xC3(.rtf", u"\uFFFD(.rtf"_s},
    };
    for (const auto& name : names)
        makeFile(folder, name.bytes, "content of " + name.bytes);
    ASSERT_EQ(::mkdir((folder + "/Belgeler").constData(), 0755), 0);
    makeFile(folder, ".gizli", "hidden");

    const std::vector<files::FolderEntry> entries = files::folderEntries(dir.path());
    ASSERT_EQ(entries.size(), std::size(names) + 1);
    EXPECT_TRUE(entries.front().isFolder) << "folders first";
    EXPECT_EQ(entries.front().name, u"Belgeler"_s);
    EXPECT_TRUE(files::isFolder(entries.front().path));
    for (const auto& name : names) {
        SCOPED_TRACE(name.bytes.toHex().toStdString());
        const auto listed = std::ranges::find(entries, name.shown, &files::FolderEntry::name);
        ASSERT_NE(listed, entries.end());
        EXPECT_FALSE(listed->isFolder);
        EXPECT_EQ(files::nativePath(listed->path), folder + '/' + name.bytes);
        EXPECT_EQ(files::shownPath(listed->path), dir.path() + u'/' + name.shown);
        EXPECT_TRUE(files::isFile(listed->path));
        QFile file;
        ASSERT_TRUE(files::openFile(file, listed->path, QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "content of " + name.bytes);
    }
    EXPECT_EQ(files::folderEntries(dir.path(), true).size(), std::size(names) + 2);

    QString reason;
    QFile missing;
    EXPECT_FALSE(files::openFile(missing, dir.path() + u"/yok.rtf"_s, QIODevice::ReadOnly, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(files::openFile(missing, entries.front().path, QIODevice::ReadOnly, &reason));
    EXPECT_TRUE(files::folderEntries(dir.path() + u"/yok"_s).empty());
}

// Any bytes come back from their path, and a path of text (UTF-8 names) is its own bytes.
TEST(NativeNames, EveryStringOfBytesComesBackFromItsPath)
{
    QRandomGenerator random(79);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes(int(random.bounded(1, 24)), '\0');
        for (char& byte : bytes)
            byte = char(random.bounded(1, 256));
        const QString path = files::pathFromNative(bytes);
        ASSERT_EQ(files::nativePath(path), bytes) << bytes.toHex().toStdString();
        // Valid UTF-8 shows as it reads.
        const QString decoded = QString::fromUtf8(bytes);
        const bool plain = decoded.toUtf8() == bytes && !decoded.contains(QChar(0xFFFD)) &&
                           std::ranges::none_of(decoded, [](QChar c) { return c.unicode() >= 0xF780 && c.unicode() <= 0xF7FF; });
        if (plain) {
            ASSERT_EQ(path, decoded);
            ASSERT_EQ(files::shownPath(path), decoded);
        }
    }
    for (const QString& text : {u"Hasta_Ş.rtf"_s, u"Çocuk Hastalıkları/İlk muayene"_s, u"😀 görüntü.png"_s})
        EXPECT_EQ(files::nativePath(text), text.toUtf8());
}

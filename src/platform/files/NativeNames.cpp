/*
 * Carries file names between the system's bytes and QString paths without loss, and does the file
 * work that depends on it. pathFromNative turns bytes into a path and nativePath reverses it;
 * openFile, isFile, isFolder and folderEntries go through nativePath before they call the system.
 * shownPath is one-way: its result is for display and no longer leads back to the file.
 */
#include "platform/files/NativeNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr char16_t kEscapeBase = 0xF700;
constexpr char16_t kFirstEscape = 0xF780; // byte 0x80
constexpr char16_t kLastEscape = 0xF7FF;  // byte 0xFF

bool isEscape(char16_t unit)
{
    return unit >= kFirstEscape && unit <= kLastEscape;
}

// The length of the well-formed UTF-8 sequence at `at` (1 to 4), or 0 when it is not one.
int utf8Length(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    // The caller passes an index inside the view; the length check below covers the bytes that
    // follow.
    const unsigned char first = byte(at);
    if (first < 0x80)
        return 1;
    int length = 0;
    char32_t least = 0;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2, least = 0x80;
    else if (first >= 0xE0 && first <= 0xEF)
        length = 3, least = 0x800;
    else if (first >= 0xF0 && first <= 0xF4)
        length = 4, least = 0x10000;
    else
        return 0;
    if (at + length > bytes.size())
        return 0;
    // Keeps the payload bits of the first byte: for two bytes the mask is 0x1F, so 0xC3 0x9C gives
    // 3, then (3 << 6) | 0x1C = 0xDC.
    char32_t code = first & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF count as malformed, since decoding and
    // encoding them again would not return the same bytes.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    // The escapes' own characters are escaped, so that every name reads back to its bytes.
    if (code >= kFirstEscape && code <= kLastEscape)
        return 0;
    return length;
}

} // namespace

QString pathFromNative(QByteArrayView native)
{
    QString path;
    path.reserve(native.size());
    for (qsizetype at = 0; at < native.size();) {
        const int length = utf8Length(native, at);
        if (length == 0) {
            // One byte is escaped and reading resumes at the next: a lone 0xDD becomes U+F7DD.
            // ASCII bytes have length 1, so escapes start at U+F780.
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(native[at])));
            ++at;
            continue;
        }
        path += QString::fromUtf8(native.sliced(at, length));
        at += length;
    }
    return path;
}

QByteArray nativePath(const QString& path)
{
    QByteArray native;
    native.reserve(path.size());
    qsizetype plainFrom = 0;
    // Encodes the run of ordinary characters before `to` in one piece, which keeps surrogate pairs
    // together.
    const auto flush = [&](qsizetype to) {
        if (to > plainFrom)
            native += QStringView(path).sliced(plainFrom, to - plainFrom).toUtf8();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (!isEscape(unit))
            continue;
        flush(i);
        native += static_cast<char>(unit - kEscapeBase);
        plainFrom = i + 1;
    }
    // The text after the last escape, or the whole path when it has none, is still waiting here.
    flush(path.size());
    return native;
}

QString shownPath(const QString& path)
{
    QString shown = path;
    for (QChar& c : shown)
        if (isEscape(c.unicode()))
            c = QChar::ReplacementCharacter;
    return shown;
}

bool openFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* error)
{
    const auto failed = [error](int reason) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(reason));
        return false;
    };
    // The descriptor is not inherited by programs this process starts. The read-write case is
    // tested first because ReadWrite contains the WriteOnly bit.
    int flags = O_CLOEXEC;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags |= O_RDWR | O_CREAT;
    else if (mode & QIODevice::WriteOnly)
        flags |= O_WRONLY | O_CREAT;
    else
        flags |= O_RDONLY;
    // QFile receives a descriptor that is already open, so emptying the file has to happen in the
    // system call.
    if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    const int fd = ::open(nativePath(path).constData(), flags, 0666);
    if (fd < 0)
        return failed(errno);
    // Opening a folder for reading succeeds on Linux, so the type is checked on the open
    // descriptor.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        return failed(EISDIR);
    }
    // From success on, closing `file` closes the descriptor; on failure it still belongs to this
    // function.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool isFile(const QString& path)
{
    struct stat status {};
    return ::stat(nativePath(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isFolder(const QString& path)
{
    struct stat status {};
    return ::stat(nativePath(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<FolderEntry> folderEntries(const QString& folder, bool hidden)
{
    std::vector<FolderEntry> entries;
    const QByteArray native = nativePath(folder);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(native.constData()), ::closedir);
    if (!listing)
        return entries;
    // Avoids a double slash when the folder is "/" or already ends in one.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    while (const dirent* entry = ::readdir(listing.get())) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == ".." || (!hidden && name.startsWith('.')))
            continue;
        FolderEntry listed;
        // The path keeps the escapes so that the entry can be opened; the name loses them to
        // replacement marks.
        listed.path = prefix + pathFromNative(name);
        listed.name = shownPath(pathFromNative(name));
        if (entry->d_type == DT_DIR) {
            // isFolder follows links, so a link to a folder is grouped with the folders, and one
            // whose target is missing is listed as a file.
            listed.isFolder = true;
        } else if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            // A link, or a file system that does not say: the entry itself tells.
            listed.isFolder = isFolder(listed.path);
        }
        entries.push_back(std::move(listed));
    }
    std::ranges::sort(entries, [](const FolderEntry& a, const FolderEntry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        // Different names can compare equal, by letter case or because different bytes show the
        // same mark; the path then settles a stable order.
        const int order = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.path < b.path;
    });
    return entries;
}

} // namespace files

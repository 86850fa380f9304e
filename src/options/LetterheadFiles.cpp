#include "options/LetterheadFiles.h"

#include "core/DatabaseHandles.h"
#include "lang/SystemFailureTexts.h"
#include "platform/files/SharedFolder.h"
#include "platform/print/ImageSurface.h"
#include "platform/richtext/RichTextBox.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const QString pending = QStringLiteral(".new");
const QSizeF bitmapSize(3000, 1320);

// Writes `bytes` to `path` whole, or reports why not.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* failure)
{
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (opened)
        files::shareAs(file.handle(), path);
    if (opened && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *failure = systemFailureMessage(path, file.errorString());
    return false;
}

QByteArray bitmapOf(const richtext::RichTextBox& text)
{
    printing::ImageSurface surface(bitmapSize);
    surface.SetBackColor(QColor(Qt::white));
    text.SelPrint(surface);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    surface.image().save(&buffer, "BMP");
    return bytes;
}

} // namespace

LetterheadFiles letterheadFiles()
{
    return {dataPath(QStringLiteral("Baslik.rtf")), dataPath(QStringLiteral("Baslik.ico")),
            dataPath(QStringLiteral("Baslik.bmp"))};
}

bool writeLetterheadFiles(const richtext::RichTextBox& text, const QByteArray& icon, QString* failure)
{
    const LetterheadFiles files = letterheadFiles();
    std::vector<QString> written;
    auto dropWritten = [&written] {
        for (const QString& path : written)
            QFile::remove(path + pending);
    };
    QString reason;
    if (!text.SaveFile(files.rtf + pending, richtext::RichTextBox::FileType::Rtf, &reason)) {
        *failure = systemFailureMessage(files.rtf, reason);
        QFile::remove(files.rtf + pending);
        return false;
    }
    written.push_back(files.rtf);
    const QByteArray bitmap = bitmapOf(text);
    if (bitmap.isEmpty() || !writeWhole(files.bmp + pending, bitmap, failure)) {
        if (bitmap.isEmpty())
            *failure = files.bmp;
        dropWritten();
        return false;
    }
    written.push_back(files.bmp);
    if (!icon.isEmpty()) {
        if (!writeWhole(files.ico + pending, icon, failure)) {
            dropWritten();
            return false;
        }
        written.push_back(files.ico);
    }
    // Each rename replaces its file in one step.
    for (const QString& path : written) {
        files::shareAs(path + pending, path);
        if (std::rename(QFile::encodeName(path + pending).constData(), QFile::encodeName(path).constData()) != 0) {
            *failure = systemFailureMessage(path, QString::fromLocal8Bit(std::strerror(errno)));
            dropWritten();
            return false;
        }
    }
    if (icon.isEmpty())
        QFile::remove(files.ico);
    return true;
}

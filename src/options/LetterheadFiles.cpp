
#include "options/LetterheadFiles.h"

#include "core/DatabaseHandles.h"
#include "lang/SystemFailureTexts.h"
#include "lang/WriteFailureText.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/files/WriteGate.h"
#include "platform/print/ImageSurface.h"
#include "platform/richtext/RichTextBox.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <vector>

namespace {

const QSizeF bitmapSize(3000, 1320);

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

// A file of the letterhead not written: one this account may not write named with its owner,
// group and mode, any other failure with the system's words.
QString failedWrite(const QString& path, const QString& systemText)
{
    const QString refusal = writePermissionRefusal(path);
    return refusal.isEmpty() ? systemFailureMessage(path, systemText) : refusal;
}

} // namespace

LetterheadFiles letterheadFiles()
{
    return {dataPath(QStringLiteral("Baslik.rtf")), dataPath(QStringLiteral("Baslik.ico")),
            dataPath(QStringLiteral("Baslik.bmp"))};
}

bool writeLetterheadFiles(const richtext::RichTextBox& text, const QByteArray& icon, QString* failure)
{
    // The program may refuse every write into the shared folder: nothing of the letterhead is
    // written then.
    if (const QString refusal = files::admitWrite(); !refusal.isEmpty()) {
        if (failure)
            *failure = refusal;
        return false;
    }
    const LetterheadFiles paths = letterheadFiles();
    // Each file is written whole under a temporary name of its own that carries the program's
    // mark, and only when all three are written are they renamed into place.
    struct Pending {
        QString path;
        QString temporary;
    };
    std::vector<Pending> written;
    auto dropWritten = [&written] {
        for (const Pending& file : written)
            QFile::remove(file.temporary);
    };
    QString reason;
    const Pending rtf{paths.rtf, files::temporaryPathBeside(paths.rtf)};
    if (!text.SaveFile(rtf.temporary, richtext::RichTextBox::FileType::Rtf, &reason)) {
        *failure = failedWrite(paths.rtf, reason);
        QFile::remove(rtf.temporary);
        return false;
    }
    written.push_back(rtf);
    const QByteArray bitmap = bitmapOf(text);
    const Pending bmp{paths.bmp, files::temporaryPathBeside(paths.bmp)};
    if (bitmap.isEmpty() || !files::writeWholeFile(bmp.temporary, bitmap, &reason)) {
        *failure = bitmap.isEmpty() ? paths.bmp : failedWrite(paths.bmp, reason);
        dropWritten();
        return false;
    }
    written.push_back(bmp);
    if (!icon.isEmpty()) {
        const Pending ico{paths.ico, files::temporaryPathBeside(paths.ico)};
        if (!files::writeWholeFile(ico.temporary, icon, &reason)) {
            *failure = failedWrite(paths.ico, reason);
            dropWritten();
            return false;
        }
        written.push_back(ico);
    }
    // Each rename replaces its file in one step; the rich text, which the letterhead card
    // shows, goes last, so a picture that cannot be put in place leaves the old letterhead.
    std::ranges::reverse(written);
    for (const Pending& file : written) {
        files::shareAs(file.temporary, file.path);
        if (std::rename(QFile::encodeName(file.temporary).constData(), QFile::encodeName(file.path).constData()) != 0) {
            *failure = failedWrite(file.path, QString::fromLocal8Bit(std::strerror(errno)));
            dropWritten();
            return false;
        }
    }
    if (icon.isEmpty())
        QFile::remove(paths.ico);
    return true;
}

// Rich text from outside (a document opened, pasted text, a record's text): the reader on the
// bytes as a file holds them and as a string, the box's paste of it, and the writer's form of
// what was read read back.

#include "FuzzSupport.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const richtext::RtfReadResult read = richtext::RtfReader::read(bytes);
    const QByteArray written = richtext::RtfWriter::write(*read.document);
    richtext::RtfReader::read(written);
    richtext::RtfReader::read(QString::fromLatin1(bytes));
    // Pasted into a box that holds text: the read document goes in as a fragment.
    static richtext::RichTextBox box;
    box.SetText(QStringLiteral("before after"));
    box.Select(7, 0);
    box.SetSelRTF(QString::fromLatin1(bytes));
    return 0;
}

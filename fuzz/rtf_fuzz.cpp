// Rich text from outside (a document opened, pasted text, a record's text): the reader on the
// bytes as a file holds them and as a string, the start of it as the letterhead reads it, the
// box's paste of it, and the writer's form of what was read, which must read back with the same
// text (a failure ends the run as a crash, keeping the input).

#include "FuzzSupport.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
    // What was written reads back with the text it was written from: a document saved and
    // opened again loses nothing.
    const richtext::RtfReadResult again = richtext::RtfReader::read(written);
    if (again.document->toPlainText() != read.document->toPlainText()) {
        std::fprintf(stderr, "fuzz_rtf: the written document reads back with other text\n");
        std::abort();
    }
    // The start of a document tells whether it reads to its end as the whole reading does.
    if (richtext::RtfReader::readStart(bytes, 3).complete != read.complete) {
        std::fprintf(stderr, "fuzz_rtf: the start of the document is told otherwise complete\n");
        std::abort();
    }
    richtext::RtfReader::read(QString::fromLatin1(bytes));
    // Pasted into a box that holds text: the read document goes in as a fragment.
    static richtext::RichTextBox box;
    box.SetText(QStringLiteral("before after"));
    box.Select(7, 0);
    box.SetSelRTF(QString::fromLatin1(bytes));
    return 0;
}

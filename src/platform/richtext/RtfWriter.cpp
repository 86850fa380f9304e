#include "platform/richtext/RtfWriter.h"

#include "platform/files/Cp1254.h"
#include "platform/richtext/DocumentPart.h"
#include "platform/richtext/HiddenText.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfCodePage.h"
#include "platform/richtext/RtfPicture.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <cmath>
#include <vector>

namespace richtext {

namespace {

struct Run {
    CharAttributes attributes;
    QString text;
    bool isPicture = false;
    bool isHidden = false;
    QTextImageFormat picture;
};

struct Paragraph {
    ParagraphAttributes attributes;
    std::vector<Run> runs;
    CharAttributes mark; // the format of the paragraph mark
};

class Writer {
public:
    explicit Writer(const QTextDocument& document) : document_(document), base_(document.defaultFont()) {}
    QByteArray write();

private:
    void collect();
    int fontIndex(const QString& name);
    int colorIndex(const QColor& color);
    void writeHeader(QByteArray& out) const;
    void writeCharacterFormat(QByteArray& out, const CharAttributes& attributes);
    void writePicture(QByteArray& out, const QTextImageFormat& format) const;

    const QTextDocument& document_;
    QFont base_;
    std::vector<Paragraph> paragraphs_;
    QStringList fonts_;
    std::vector<QColor> colors_;
};

void appendNumber(QByteArray& out, const char* word, int value)
{
    out += word;
    out += QByteArray::number(value);
}

void appendEscaped(QByteArray& out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == 0x00A0) {
            out += "\\~";
        } else if (u == 0x2011) {
            out += "\\_";
        } else if (u == QChar::SoftHyphen) {
            out += "\\-";
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (const int byte = files::cp1254ByteOf(c); byte >= 0x80) {
            out += "\\'";
            out += QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            // The stand-in for readers without Unicode is a question mark, written as a byte
            // so that no reader takes it for part of the number before it.
            appendNumber(out, "\\u", static_cast<qint16>(u));
            out += "\\'3f";
        }
    }
}

QByteArray Writer::write()
{
    collect();
    QByteArray body;
    for (const Paragraph& paragraph : paragraphs_) {
        const ParagraphAttributes& p = paragraph.attributes;
        body += "\\pard";
        switch (p.alignment) {
        case Alignment::Left:
            break;
        case Alignment::Right:
            body += "\\qr";
            break;
        case Alignment::Center:
            body += "\\qc";
            break;
        case Alignment::Justify:
            body += "\\qj";
            break;
        }
        if (p.leftIndent)
            appendNumber(body, "\\li", p.leftIndent);
        if (p.rightIndent)
            appendNumber(body, "\\ri", p.rightIndent);
        if (p.firstLineIndent)
            appendNumber(body, "\\fi", p.firstLineIndent);
        if (p.spaceBefore)
            appendNumber(body, "\\sb", p.spaceBefore);
        if (p.spaceAfter)
            appendNumber(body, "\\sa", p.spaceAfter);
        const CharAttributes* previous = nullptr;
        for (const Run& run : paragraph.runs) {
            if (!previous || !(*previous == run.attributes))
                writeCharacterFormat(body, run.attributes);
            previous = &run.attributes;
            if (run.isPicture) {
                writePicture(body, run.picture);
            } else if (run.isHidden) {
                body += "{\\v ";
                appendEscaped(body, run.text);
                body += '}';
            } else {
                appendEscaped(body, run.text);
            }
        }
        if (!previous || !(*previous == paragraph.mark))
            writeCharacterFormat(body, paragraph.mark);
        body += "\\par\r\n";
    }
    QByteArray out;
    writeHeader(out);
    out += body;
    out += "}\r\n";
    return out;
}

void Writer::collect()
{
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.attributes = paragraphAttributes(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const CharAttributes attributes = charAttributes(format, base_);
            if (format.isImageFormat() || isHiddenText(format)) {
                // One object character per picture or hidden run.
                for (int i = 0; i < fragment.length(); ++i) {
                    Run run;
                    run.attributes = attributes;
                    run.isPicture = format.isImageFormat();
                    run.isHidden = !run.isPicture;
                    if (run.isPicture)
                        run.picture = format.toImageFormat();
                    else
                        run.text = hiddenText(format);
                    paragraph.runs.push_back(run);
                }
                continue;
            }
            Run run;
            run.attributes = attributes;
            run.text = fragment.text();
            if (!paragraph.runs.empty() && !paragraph.runs.back().isPicture &&
                !paragraph.runs.back().isHidden && paragraph.runs.back().attributes == attributes)
                paragraph.runs.back().text += run.text;
            else
                paragraph.runs.push_back(run);
        }
        const QTextBlock next = block.next();
        if (next.isValid())
            paragraph.mark = charAttributes(next.charFormat(), base_);
        else if (!paragraph.runs.empty())
            paragraph.mark = paragraph.runs.back().attributes;
        else
            paragraph.mark = charAttributes(block.charFormat(), base_);
        paragraphs_.push_back(std::move(paragraph));
    }
    // Fonts and colours in order of first use, so the tables are the same for equal documents.
    for (const Paragraph& paragraph : paragraphs_) {
        for (const Run& run : paragraph.runs) {
            fontIndex(run.attributes.fontName);
            colorIndex(run.attributes.color);
            colorIndex(run.attributes.highlight);
        }
        fontIndex(paragraph.mark.fontName);
        colorIndex(paragraph.mark.color);
        colorIndex(paragraph.mark.highlight);
    }
}

int Writer::fontIndex(const QString& name)
{
    const int index = static_cast<int>(fonts_.indexOf(name));
    if (index >= 0)
        return index;
    fonts_.append(name);
    return static_cast<int>(fonts_.size()) - 1;
}

int Writer::colorIndex(const QColor& color)
{
    if (!color.isValid())
        return 0;
    const QRgb rgb = color.rgb();
    for (size_t i = 0; i < colors_.size(); ++i)
        if (colors_[i].rgb() == rgb)
            return static_cast<int>(i) + 1;
    colors_.push_back(color);
    return static_cast<int>(colors_.size());
}

void Writer::writeHeader(QByteArray& out) const
{
    out += "{\\rtf1\\ansi";
    appendNumber(out, "\\ansicpg", kTurkishCodePage);
    out += "\\deff0{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        appendNumber(out, "{\\f", i);
        appendNumber(out, "\\fnil\\fcharset", kTurkishCharset);
        out += ' ';
        appendEscaped(out, fonts_[i]);
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (const QColor& color : colors_) {
        appendNumber(out, "\\red", color.red());
        appendNumber(out, "\\green", color.green());
        appendNumber(out, "\\blue", color.blue());
        out += ';';
    }
    out += "}\r\n\\uc1";
}

void Writer::writeCharacterFormat(QByteArray& out, const CharAttributes& attributes)
{
    appendNumber(out, "\\plain\\f", fontIndex(attributes.fontName));
    appendNumber(out, "\\fs", std::max(1, static_cast<int>(std::lround(attributes.pointSize * 2))));
    if (attributes.bold)
        out += "\\b";
    if (attributes.italic)
        out += "\\i";
    if (attributes.underline)
        out += "\\ul";
    if (attributes.strikeThru)
        out += "\\strike";
    if (const int color = colorIndex(attributes.color))
        appendNumber(out, "\\cf", color);
    if (const int highlight = colorIndex(attributes.highlight))
        appendNumber(out, "\\highlight", highlight);
    out += ' ';
}

void Writer::writePicture(QByteArray& out, const QTextImageFormat& format) const
{
    const QByteArray data = pictureBytes(document_, format);
    const BlipType type = blipTypeOf(data);
    if (type == BlipType::None)
        return;
    QImage image;
    image.loadFromData(data);
    const double widthPixels = format.width() > 0 ? format.width() : image.width();
    const double heightPixels = format.height() > 0 ? format.height() : image.height();
    out += type == BlipType::Png ? "{\\pict\\pngblip" : "{\\pict\\jpegblip";
    appendNumber(out, "\\picw", image.width());
    appendNumber(out, "\\pich", image.height());
    appendNumber(out, "\\picwgoal", static_cast<int>(std::lround(widthPixels * kTwipsPerPixel)));
    appendNumber(out, "\\pichgoal", static_cast<int>(std::lround(heightPixels * kTwipsPerPixel)));
    out += "\r\n";
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        out += hex.mid(i, 128);
        out += "\r\n";
    }
    out += '}';
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document)
{
    return Writer(document).write();
}

QByteArray RtfWriter::write(const QTextDocument& document, int from, int to)
{
    return Writer(*documentPart(document, from, to)).write();
}

} // namespace richtext

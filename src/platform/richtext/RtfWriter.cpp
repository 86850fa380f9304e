#include "platform/richtext/RtfWriter.h"

#include "platform/files/Cp1254.h"
#include "platform/richtext/DocumentPart.h"
#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/HiddenText.h"
#include "platform/richtext/Notes.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfCodePage.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace richtext {

namespace {

struct Run {
    CharAttributes attributes;
    QString text;
    bool isPicture = false;
    bool isHidden = false;
    int noteReference = 0; // the reference to note n (its number written as the note's number)
    std::optional<QTextImageFormat> picture; // of a picture run
};

struct Paragraph {
    ParagraphAttributes attributes;
    std::vector<Run> runs;
    CharAttributes mark;         // the format of the paragraph mark
    QByteArray rowDefinition;    // written before the first paragraph of a table row
    bool inTable = false;        // the paragraph stands in a table cell
    QByteArray ending = "\\par"; // \par, or \cell (and \row) at the end of a cell
    int list = 0;                // the paragraph is an item of list n (from 1); 0 none
    int listLevel = 0;
    QString listLabel; // the item's number or bullet, for readers without lists
    int note = 0;      // the paragraph belongs to note n (from 1); 0: the document's text
    bool endnote = false;
};

// A list of the document: its number style, written in the list table.
struct ListEntry {
    const QTextList* list;
    QTextListFormat::Style style;
};

class Writer {
public:
    explicit Writer(const QTextDocument& document) : document_(document), base_(document.defaultFont()) {}
    QByteArray write();

private:
    void collect();
    void collectFrame(const QTextFrame& frame);
    void collectTable(const QTextTable& table);
    void collectBlock(const QTextBlock& block, bool inTable);
    void writeParagraphFormat(QByteArray& out, const Paragraph& paragraph);
    // A paragraph with its paragraph mark (none for the last paragraph of a note); in the
    // document's text each note reference is followed by its note.
    void writeParagraph(QByteArray& out, const Paragraph& paragraph, bool inNote, bool withMark);
    void writeNote(QByteArray& out, int note);
    void writeLists(QByteArray& out) const;
    void collectFonts();
    int fontIndex(const QString& name);
    int colorIndex(const QColor& color);
    void writeHeader(QByteArray& out) const;
    void writeCharacterFormat(QByteArray& out, const CharAttributes& attributes);
    void writePicture(QByteArray& out, const QTextImageFormat& format) const;

    // The look of a character format of the document, worked out once for all its runs.
    const CharAttributes& lookOf(int formatIndex, const QTextCharFormat& format);

    const QTextDocument& document_;
    QFont base_;
    std::map<int, CharAttributes> looks_;
    std::vector<Paragraph> paragraphs_;
    // The paragraphs of each note referenced in the document's text, written after the reference.
    std::map<int, std::vector<const Paragraph*>> notes_;
    std::vector<ListEntry> lists_;
    QStringList fonts_;
    std::vector<QColor> colors_;
};

void appendNumber(QByteArray& out, const char* word, int value)
{
    // Written in place: a document has a number in every run's format.
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(word);
    out.append(digits, written.ptr - digits);
}

// A byte as the \' escape writes it: two lower-case hexadecimal digits.
void appendHexByte(QByteArray& out, int byte)
{
    static constexpr char hex[] = "0123456789abcdef";
    const char escape[] = {'\\', '\'', hex[(byte >> 4) & 0xF], hex[byte & 0xF]};
    out.append(escape, sizeof escape);
}

void appendEscaped(QByteArray& out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80 && u != '\\' && u != '{' && u != '}') {
            out.append(static_cast<char>(u));
        } else if (u == '\\' || u == '{' || u == '}') {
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
        } else if (const int byte = files::cp1254ByteOf(c); byte >= 0x80) {
            appendHexByte(out, byte);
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
    // A note is written as a note where the text still refers to it; a note whose reference was
    // deleted stays as paragraphs of the text.
    std::map<int, bool> referenced;
    for (const Paragraph& paragraph : paragraphs_)
        if (paragraph.note == 0)
            for (const Run& run : paragraph.runs)
                if (run.noteReference > 0)
                    referenced[run.noteReference] = true;
    for (const Paragraph& paragraph : paragraphs_)
        if (paragraph.note > 0 && referenced.contains(paragraph.note))
            notes_[paragraph.note].push_back(&paragraph);
    QByteArray body;
    for (const Paragraph& paragraph : paragraphs_) {
        if (paragraph.note > 0 && notes_.contains(paragraph.note))
            continue;
        writeParagraph(body, paragraph, false, true);
    }
    QByteArray out;
    writeHeader(out);
    out += body;
    out += "}\r\n";
    return out;
}

void Writer::writeParagraph(QByteArray& out, const Paragraph& paragraph, bool inNote, bool withMark)
{
    writeParagraphFormat(out, paragraph);
    const CharAttributes* previous = nullptr;
    for (const Run& run : paragraph.runs) {
        if (!previous || !(*previous == run.attributes))
            writeCharacterFormat(out, run.attributes);
        previous = &run.attributes;
        if (run.isPicture) {
            writePicture(out, *run.picture);
        } else if (run.isHidden) {
            out += "{\\v ";
            appendEscaped(out, run.text);
            out += '}';
        } else if (run.noteReference > 0) {
            // The reader numbers the notes itself; the note follows its reference in the text.
            out += "{\\super\\chftn}";
            if (!inNote)
                writeNote(out, run.noteReference);
        } else {
            appendEscaped(out, run.text);
        }
    }
    if (!withMark)
        return;
    if (!previous || !(*previous == paragraph.mark))
        writeCharacterFormat(out, paragraph.mark);
    out += paragraph.ending;
    out += "\r\n";
}

void Writer::writeNote(QByteArray& out, int note)
{
    const auto found = notes_.find(note);
    if (found == notes_.end())
        return;
    const std::vector<const Paragraph*> paragraphs = std::exchange(found->second, {}); // written once
    if (paragraphs.empty())
        return;
    out += paragraphs.front()->endnote ? "{\\footnote\\ftnalt" : "{\\footnote";
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        writeParagraph(out, *paragraphs[i], true, i + 1 < paragraphs.size());
    out += '}';
}

void Writer::writeParagraphFormat(QByteArray& out, const Paragraph& paragraph)
{
    const ParagraphAttributes& p = paragraph.attributes;
    out += paragraph.rowDefinition;
    out += "\\pard";
    if (paragraph.inTable)
        out += "\\intbl";
    if (paragraph.list > 0) {
        appendNumber(out, "\\ls", paragraph.list);
        appendNumber(out, "\\ilvl", paragraph.listLevel);
    }
    switch (p.alignment) {
    case Alignment::Left:
        break;
    case Alignment::Right:
        out += "\\qr";
        break;
    case Alignment::Center:
        out += "\\qc";
        break;
    case Alignment::Justify:
        out += "\\qj";
        break;
    }
    if (p.leftIndent)
        appendNumber(out, "\\li", p.leftIndent);
    if (p.rightIndent)
        appendNumber(out, "\\ri", p.rightIndent);
    if (p.firstLineIndent)
        appendNumber(out, "\\fi", p.firstLineIndent);
    if (p.spaceBefore)
        appendNumber(out, "\\sb", p.spaceBefore);
    if (p.spaceAfter)
        appendNumber(out, "\\sa", p.spaceAfter);
    if (p.lineSpacing) {
        appendNumber(out, "\\sl", p.lineSpacing);
        appendNumber(out, "\\slmult", p.lineSpacingMultiple ? 1 : 0);
    }
    if (p.pageBreakBefore)
        out += "\\pagebb";
    for (const TabStop& tab : p.tabs) {
        static const char* const kinds[] = {"", "\\tqr", "\\tqc", "\\tqdec"};
        out += kinds[tab.kind];
        appendNumber(out, "\\tx", tab.position);
    }
    if (paragraph.list > 0) {
        // The item's label as text, for readers that know no lists; this reader skips it.
        out += "{\\listtext\\pard\\plain ";
        appendEscaped(out, paragraph.listLabel);
        out += "\\tab}";
    }
}

void Writer::collect()
{
    collectFrame(*document_.rootFrame());
    collectFonts();
}

void Writer::collectFrame(const QTextFrame& frame)
{
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child))
                collectTable(*table);
            else
                collectFrame(*child);
        } else if (it.currentBlock().isValid()) {
            collectBlock(it.currentBlock(), false);
        }
    }
}

// A table row by row: the row's definition (cell edges, borders) before its first paragraph,
// each cell's paragraphs ended by \cell, the row by \row. A cell that another spans is left
// out; a table inside a cell gives its paragraphs to the cell.
void Writer::collectTable(const QTextTable& table)
{
    const QTextTableFormat format = table.format();
    const QList<QTextLength> widths = format.columnWidthConstraints();
    constexpr int defaultTableWidth = 9000;
    QByteArray cellDefinitions;
    int edge = 0;
    for (int column = 0; column < table.columns(); ++column) {
        int width = defaultTableWidth / std::max(1, table.columns());
        if (column < widths.size() && widths[column].type() == QTextLength::FixedLength)
            width = std::max(1, static_cast<int>(std::lround(widths[column].rawValue() * kTwipsPerPixel)));
        edge += width;
        if (format.border() > 0)
            cellDefinitions += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                               "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        appendNumber(cellDefinitions, "\\cellx", edge);
    }
    for (int row = 0; row < table.rows(); ++row) {
        bool firstOfRow = true;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            const size_t first = paragraphs_.size();
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame* child = it.currentFrame()) {
                    for (QTextBlock block = child->firstCursorPosition().block();
                         block.isValid() && block.position() <= child->lastPosition(); block = block.next())
                        collectBlock(block, true);
                } else if (it.currentBlock().isValid()) {
                    collectBlock(it.currentBlock(), true);
                }
            }
            if (paragraphs_.size() == first)
                continue;
            if (firstOfRow)
                paragraphs_[first].rowDefinition = "\\trowd\\trgaph108" + cellDefinitions;
            firstOfRow = false;
            paragraphs_.back().ending = "\\cell";
        }
        if (!firstOfRow)
            paragraphs_.back().ending += "\\row";
    }
}

void Writer::collectBlock(const QTextBlock& block, bool inTable)
{
    Paragraph paragraph;
    paragraph.inTable = inTable;
    paragraph.attributes = paragraphAttributes(block.blockFormat());
    paragraph.note = noteOfParagraph(block.blockFormat());
    paragraph.endnote = block.blockFormat().boolProperty(kEndnoteProperty);
    if (const QTextList* list = block.textList()) {
        auto entry =
            std::find_if(lists_.begin(), lists_.end(), [list](const ListEntry& e) { return e.list == list; });
        if (entry == lists_.end()) {
            lists_.push_back({list, list->format().style()});
            entry = lists_.end() - 1;
        }
        paragraph.list = static_cast<int>(entry - lists_.begin()) + 1;
        paragraph.listLevel = std::clamp(list->format().indent() - 1, 0, 8);
        paragraph.listLabel = list->itemText(block);
        if (paragraph.listLabel.isEmpty())
            paragraph.listLabel = QString(QChar(0x2022));
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const CharAttributes& attributes = lookOf(fragment.charFormatIndex(), format);
        if (const int note = noteReference(format); note > 0) {
            Run run;
            run.attributes = attributes;
            run.noteReference = note;
            run.text = fragment.text();
            if (paragraph.runs.empty() || paragraph.runs.back().noteReference != note)
                paragraph.runs.push_back(run);
            continue;
        }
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
        if (!paragraph.runs.empty() && !paragraph.runs.back().isPicture && !paragraph.runs.back().isHidden &&
            paragraph.runs.back().noteReference == 0 && paragraph.runs.back().attributes == attributes)
            paragraph.runs.back().text += run.text;
        else
            paragraph.runs.push_back(run);
    }
    const QTextBlock next = block.next();
    if (next.isValid())
        paragraph.mark = lookOf(next.charFormatIndex(), next.charFormat());
    else if (!paragraph.runs.empty())
        paragraph.mark = paragraph.runs.back().attributes;
    else
        paragraph.mark = lookOf(block.charFormatIndex(), block.charFormat());
    paragraphs_.push_back(std::move(paragraph));
}

const CharAttributes& Writer::lookOf(int formatIndex, const QTextCharFormat& format)
{
    auto known = looks_.find(formatIndex);
    if (known == looks_.end())
        known = looks_.emplace(formatIndex, charAttributes(format, base_)).first;
    return known->second;
}

void Writer::collectFonts()
{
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
        // The name ends at its semicolon: one inside the name is written as its byte, which
        // readers take as a letter of the name.
        const QStringList pieces = fonts_[i].split(u';');
        for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
            if (piece > 0)
                out += "\\'3b";
            appendEscaped(out, pieces[piece]);
        }
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (const QColor& color : colors_) {
        appendNumber(out, "\\red", color.red());
        appendNumber(out, "\\green", color.green());
        appendNumber(out, "\\blue", color.blue());
        out += ';';
    }
    out += "}\r\n";
    writeLists(out);
    if (const PageSetup page = pageSetup(document_); page.isSet()) {
        appendNumber(out, "\\paperw", page.paperWidth);
        appendNumber(out, "\\paperh", page.paperHeight);
        appendNumber(out, "\\margl", page.marginLeft);
        appendNumber(out, "\\margr", page.marginRight);
        appendNumber(out, "\\margt", page.marginTop);
        appendNumber(out, "\\margb", page.marginBottom);
        if (page.landscape)
            out += "\\landscape";
        out += "\r\n";
    }
    out += "\\uc1";
    for (const QByteArray& group : keptGroups(document_)) {
        if (!isWholeGroup(group))
            continue;
        out += group;
        out += "\r\n";
    }
}

// The list table: each list of the document with nine levels of its number style, each level
// indented a further 360 twips; and the overrides that give list n the number n.
void Writer::writeLists(QByteArray& out) const
{
    if (lists_.empty())
        return;
    out += "{\\*\\listtable";
    for (size_t i = 0; i < lists_.size(); ++i) {
        int numberFormat = 23;
        switch (lists_[i].style) {
        case QTextListFormat::ListDecimal:
            numberFormat = 0;
            break;
        case QTextListFormat::ListUpperRoman:
            numberFormat = 1;
            break;
        case QTextListFormat::ListLowerRoman:
            numberFormat = 2;
            break;
        case QTextListFormat::ListUpperAlpha:
            numberFormat = 3;
            break;
        case QTextListFormat::ListLowerAlpha:
            numberFormat = 4;
            break;
        default:
            break;
        }
        out += "\r\n{\\list\\listtemplateid";
        out += QByteArray::number(static_cast<int>(i) + 1);
        for (int level = 0; level < 9; ++level) {
            appendNumber(out, "{\\listlevel\\levelnfc", numberFormat);
            appendNumber(out, "\\levelnfcn", numberFormat);
            out += "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1";
            if (numberFormat == 23) {
                out += "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
            } else {
                appendNumber(out, "{\\leveltext\\'02\\'0", level);
                out += ".;}{\\levelnumbers\\'01;}";
            }
            appendNumber(out, "\\fi-360\\li", 720 + 360 * level);
            out += '}';
        }
        appendNumber(out, "\\listid", static_cast<int>(i) + 1);
        out += '}';
    }
    out += "}\r\n{\\*\\listoverridetable";
    for (size_t i = 0; i < lists_.size(); ++i) {
        appendNumber(out, "{\\listoverride\\listid", static_cast<int>(i) + 1);
        appendNumber(out, "\\listoverridecount0\\ls", static_cast<int>(i) + 1);
        out += '}';
    }
    out += "}\r\n";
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
    // A picture kept as it was read (one this box does not draw) goes back unchanged, when it
    // is a whole group: a broken one would end the document, or hide it, for the next reader.
    if (const QVariant kept = format.property(kKeptPictureProperty); kept.isValid()) {
        if (const QByteArray raw = kept.toByteArray(); isWholeGroup(raw))
            out += raw;
        return;
    }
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

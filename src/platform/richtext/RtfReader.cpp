#include "platform/richtext/RtfReader.h"

#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfCodePage.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace richtext {

namespace {

// Groups nested deeper than this are skipped whole; real documents stay far below it.
constexpr int kMaxDepth = 200;
// Bounds that keep hostile values from reaching the layout.
constexpr int kMaxTwips = 31680; // 22 inches
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxFallbackCount = 16;

// Destinations whose text is not document text, skipped with everything inside them.
bool isSkippedDestination(const QByteArray& word)
{
    static const char* const skipped[] = {"stylesheet",
                                          "info",
                                          "header",
                                          "headerl",
                                          "headerr",
                                          "headerf",
                                          "footer",
                                          "footerl",
                                          "footerr",
                                          "footerf",
                                          "footnote",
                                          "annotation",
                                          "atnid",
                                          "atnauthor",
                                          "object",
                                          "objdata",
                                          "fldinst",
                                          "listtable",
                                          "listoverridetable",
                                          "revtbl",
                                          "rsidtbl",
                                          "xe",
                                          "tc",
                                          "txe",
                                          "rxe",
                                          "themedata",
                                          "colorschememapping",
                                          "generator",
                                          "userprops",
                                          "docvar",
                                          "template",
                                          "private",
                                          "nonshppict",
                                          "filetbl",
                                          "pgdsctbl",
                                          "latentstyles",
                                          "datastore",
                                          "xmlnstbl",
                                          "mmathPr",
                                          "pn",
                                          "bkmkstart",
                                          "bkmkend"};
    for (const char* name : skipped)
        if (word == name)
            return true;
    return false;
}

bool isDestinationKeptAfterStar(const QByteArray& word)
{
    return word == "shppict";
}

struct CharState {
    int font = -1; // -1: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    bool hidden = false;
    int color = 0;
    int highlight = 0;
};

enum class Destination { Text, FontTable, ColorTable, Picture, Skip };

struct GroupState {
    CharState chars;
    ParagraphAttributes paragraph;
    Destination destination = Destination::Text;
    int unicodeFallback = 1;
    bool ownsPicture = false;
    bool ownsFontEntry = false;
};

struct FontEntry {
    QByteArray nameBytes;
    QString name;
    int charset = -1;
};

struct PictureState {
    BlipType type = BlipType::None;
    bool unsupported = false;
    int widthGoal = 0;
    int heightGoal = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray data;
    int highNibble = -1;
};

class Parser {
public:
    explicit Parser(QStringView input, bool unitsAreBytes)
        : m_tokens(input), m_unitsAreBytes(unitsAreBytes), m_document(std::make_unique<QTextDocument>()),
          m_cursor(m_document.get())
    {
    }

    RtfReadResult run();

private:
    void openGroup();
    void closeGroup();
    void controlWord(const RtfToken& token);
    void controlSymbol(char16_t symbol);
    void character(char16_t unit);
    void hexByte(char16_t byte);

    bool textWord(const QByteArray& word, bool hasParameter, int parameter);
    void fontTableWord(const QByteArray& word, int parameter);
    void colorTableWord(const QByteArray& word, int parameter);
    void pictureWord(const QByteArray& word, int parameter);
    void beginDestination(Destination destination);

    void appendText(const QString& text);
    void appendByte(char byte);
    void flushBytes();
    void flushText();
    void ensureBlock();
    void formatCurrentBlock();
    void endParagraph();
    void finishFontEntry();
    void finishColorEntry();
    void finishPicture();
    void finishDocument();

    int codePageOf(int fontIndex) const;
    QTextCharFormat currentCharFormat() const;
    bool consumeFallback();

    RtfTokenizer m_tokens;
    bool m_unitsAreBytes;
    std::unique_ptr<QTextDocument> m_document;
    QTextCursor m_cursor;

    std::vector<GroupState> m_stack;
    GroupState m_state;
    bool m_started = false;
    bool m_finished = false;
    int m_overflowDepth = 0;
    bool m_starPending = false;
    bool m_firstWordOfGroup = false;
    int m_fallbackToSkip = 0;

    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    std::map<int, FontEntry> m_fonts;
    int m_fontEntry = -1;
    std::vector<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;

    QByteArray m_pendingBytes;
    QString m_pendingText;
    std::optional<QTextCharFormat> m_pendingBreak;
    bool m_blockFormatted = false;
    PictureState m_picture;
};

RtfReadResult Parser::run()
{
    // One edit block around the whole reading: the cursor does not lay out the paragraph
    // after each insertion, which made reading a paragraph of many runs take quadratic time.
    m_document->setUndoRedoEnabled(false);
    m_cursor.beginEditBlock();
    while (!m_finished) {
        const RtfToken token = m_tokens.next();
        if (token.kind == RtfToken::End)
            break;
        if (!m_started) {
            // Everything before the outermost group's opening brace is ignored.
            if (token.kind == RtfToken::GroupOpen) {
                m_started = true;
                m_firstWordOfGroup = true;
            }
            continue;
        }
        if (m_overflowDepth > 0) {
            if (token.kind == RtfToken::GroupOpen)
                ++m_overflowDepth;
            else if (token.kind == RtfToken::GroupClose)
                --m_overflowDepth;
            else if (token.kind == RtfToken::ControlWord && token.word == "bin" && token.parameter > 0)
                m_tokens.takeBinary(token.parameter);
            continue;
        }
        switch (token.kind) {
        case RtfToken::GroupOpen:
            openGroup();
            break;
        case RtfToken::GroupClose:
            closeGroup();
            break;
        case RtfToken::ControlWord:
            controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            controlSymbol(token.unit);
            break;
        case RtfToken::HexByte:
            hexByte(token.unit);
            break;
        case RtfToken::Character:
            character(token.unit);
            break;
        case RtfToken::End:
            break;
        }
    }
    const bool complete = m_finished;
    if (!m_finished)
        finishDocument();
    m_cursor.endEditBlock();
    RtfReadResult result;
    result.complete = complete;
    result.document = std::move(m_document);
    return result;
}

void Parser::openGroup()
{
    flushText();
    m_fallbackToSkip = 0;
    if (static_cast<int>(m_stack.size()) >= kMaxDepth) {
        m_overflowDepth = 1;
        return;
    }
    m_stack.push_back(m_state);
    m_state.ownsPicture = false;
    m_state.ownsFontEntry = false;
    m_starPending = false;
    m_firstWordOfGroup = true;
}

void Parser::closeGroup()
{
    flushText();
    m_fallbackToSkip = 0;
    m_starPending = false;
    if (m_state.ownsPicture)
        finishPicture();
    if (m_state.ownsFontEntry)
        finishFontEntry();
    if (m_stack.empty()) {
        finishDocument();
        m_finished = true;
        return;
    }
    m_state = m_stack.back();
    m_stack.pop_back();
}

void Parser::beginDestination(Destination destination)
{
    m_state.destination = destination;
}

void Parser::controlWord(const RtfToken& token)
{
    const QByteArray& word = token.word;
    const int parameter = token.parameter;
    const bool firstWord = m_firstWordOfGroup;
    m_firstWordOfGroup = false;

    if (word == "bin") {
        const QByteArray bytes = m_tokens.takeBinary(std::max(parameter, 0));
        if (m_state.destination == Destination::Picture)
            m_picture.data += bytes;
        return;
    }
    if (m_state.destination == Destination::Skip)
        return;

    if (m_starPending) {
        m_starPending = false;
        if (!isDestinationKeptAfterStar(word)) {
            flushText();
            beginDestination(Destination::Skip);
            return;
        }
    }
    if (isSkippedDestination(word)) {
        flushText();
        beginDestination(Destination::Skip);
        return;
    }

    switch (m_state.destination) {
    case Destination::FontTable:
        fontTableWord(word, parameter);
        return;
    case Destination::ColorTable:
        colorTableWord(word, parameter);
        return;
    case Destination::Picture:
        pictureWord(word, parameter);
        return;
    case Destination::Skip:
        return;
    case Destination::Text:
        break;
    }

    if (word == "fonttbl") {
        flushText();
        beginDestination(Destination::FontTable);
        return;
    }
    if (word == "colortbl") {
        flushText();
        beginDestination(Destination::ColorTable);
        m_colors.clear();
        return;
    }
    if (word == "pict") {
        flushText();
        if (!firstWord) {
            // A picture must open its own group; anything else is not a picture we can place.
            beginDestination(Destination::Skip);
            return;
        }
        beginDestination(Destination::Picture);
        m_picture = PictureState();
        m_state.ownsPicture = true;
        return;
    }
    if (word == "u") {
        flushBytes();
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        if (!m_state.chars.hidden)
            appendText(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
        m_fallbackToSkip = m_state.unicodeFallback;
        return;
    }
    if (consumeFallback())
        return;
    textWord(word, token.hasParameter, parameter);
}

bool Parser::consumeFallback()
{
    if (m_fallbackToSkip <= 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

bool Parser::textWord(const QByteArray& word, bool hasParameter, int parameter)
{
    CharState& chars = m_state.chars;
    ParagraphAttributes& paragraph = m_state.paragraph;
    const bool on = !hasParameter || parameter != 0;
    const int twips = std::clamp(parameter, -kMaxTwips, kMaxTwips);

    // Text-producing words keep the current format: no flush needed before them.
    static const std::pair<const char*, char16_t> symbols[] = {
        {"tab", u'\t'},         {"line", QChar::LineSeparator}, {"emdash", u'\x2014'},
        {"endash", u'\x2013'},  {"bullet", u'\x2022'},          {"lquote", u'\x2018'},
        {"rquote", u'\x2019'},  {"ldblquote", u'\x201C'},       {"rdblquote", u'\x201D'},
        {"emspace", u'\x2003'}, {"enspace", u'\x2002'},         {"cell", u'\t'},
        {"nestcell", u'\t'}};
    for (const auto& [name, unit] : symbols) {
        if (word == name) {
            flushBytes();
            if (!chars.hidden)
                appendText(QString(QChar(unit)));
            return true;
        }
    }

    flushText();
    if (word == "par" || word == "row" || word == "page" || word == "sect" || word == "nestrow") {
        endParagraph();
    } else if (word == "pard") {
        paragraph = ParagraphAttributes();
    } else if (word == "plain") {
        chars = CharState();
    } else if (word == "f") {
        chars.font = parameter;
    } else if (word == "fs") {
        chars.halfPoints = hasParameter && parameter > 0 ? std::min(parameter, kMaxHalfPoints) : 24;
    } else if (word == "b") {
        chars.bold = on;
    } else if (word == "i") {
        chars.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldash" || word == "uldashd" || word == "uldashdd" ||
               word == "uldb" || word == "ulth" || word == "ulw" || word == "ulwave" || word == "ulhwave" ||
               word == "ulldash" || word == "ulthd" || word == "ulthdash") {
        chars.underline = on;
    } else if (word == "ulnone") {
        chars.underline = false;
    } else if (word == "strike" || word == "striked") {
        chars.strikeThru = on;
    } else if (word == "v") {
        chars.hidden = on;
    } else if (word == "cf") {
        chars.color = std::max(parameter, 0);
    } else if (word == "highlight" || word == "cb") {
        chars.highlight = std::max(parameter, 0);
    } else if (word == "ql") {
        paragraph.alignment = Alignment::Left;
    } else if (word == "qr") {
        paragraph.alignment = Alignment::Right;
    } else if (word == "qc") {
        paragraph.alignment = Alignment::Center;
    } else if (word == "qj") {
        paragraph.alignment = Alignment::Justify;
    } else if (word == "li") {
        paragraph.leftIndent = twips;
    } else if (word == "ri") {
        paragraph.rightIndent = twips;
    } else if (word == "fi") {
        paragraph.firstLineIndent = twips;
    } else if (word == "sb") {
        paragraph.spaceBefore = std::max(twips, 0);
    } else if (word == "sa") {
        paragraph.spaceAfter = std::max(twips, 0);
    } else if (word == "uc") {
        m_state.unicodeFallback = std::clamp(parameter, 0, kMaxFallbackCount);
    } else if (word == "ansicpg") {
        if (parameter > 0)
            m_ansiCodePage = parameter;
    } else if (word == "ansi") {
        m_ansiCodePage = 1252;
    } else if (word == "pc") {
        m_ansiCodePage = 437;
    } else if (word == "pca") {
        m_ansiCodePage = 850;
    } else if (word == "mac") {
        m_ansiCodePage = 10000;
    } else if (word == "deff") {
        m_defaultFont = parameter;
    } else {
        return false;
    }
    return true;
}

void Parser::fontTableWord(const QByteArray& word, int parameter)
{
    if (word == "f") {
        finishFontEntry();
        m_fontEntry = parameter;
        m_fonts[parameter] = FontEntry();
        m_state.ownsFontEntry = true;
    } else if (word == "fcharset") {
        if (m_fonts.count(m_fontEntry))
            m_fonts[m_fontEntry].charset = parameter;
    }
}

void Parser::finishFontEntry()
{
    auto it = m_fonts.find(m_fontEntry);
    if (it != m_fonts.end() && it->second.name.isEmpty() && !it->second.nameBytes.isEmpty()) {
        int codePage = codePageOfCharset(it->second.charset);
        if (codePage == 0)
            codePage = m_ansiCodePage;
        it->second.name = decodeCodePage(it->second.nameBytes, codePage).trimmed();
    }
    m_state.ownsFontEntry = false;
}

void Parser::colorTableWord(const QByteArray& word, int parameter)
{
    const int value = std::clamp(parameter, 0, 255);
    if (word == "red")
        m_red = value;
    else if (word == "green")
        m_green = value;
    else if (word == "blue")
        m_blue = value;
}

void Parser::finishColorEntry()
{
    if (m_red < 0 && m_green < 0 && m_blue < 0)
        m_colors.emplace_back();
    else
        m_colors.emplace_back(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0));
    m_red = m_green = m_blue = -1;
}

void Parser::pictureWord(const QByteArray& word, int parameter)
{
    if (word == "pngblip") {
        m_picture.type = BlipType::Png;
    } else if (word == "jpegblip") {
        m_picture.type = BlipType::Jpeg;
    } else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "pmmetafile" ||
               word == "dibitmap" || word == "wbitmap") {
        m_picture.unsupported = true;
    } else if (word == "picwgoal") {
        m_picture.widthGoal = std::clamp(parameter, 0, kMaxTwips);
    } else if (word == "pichgoal") {
        m_picture.heightGoal = std::clamp(parameter, 0, kMaxTwips);
    } else if (word == "picscalex") {
        m_picture.scaleX = std::clamp(parameter, 1, 1000);
    } else if (word == "picscaley") {
        m_picture.scaleY = std::clamp(parameter, 1, 1000);
    }
}

void Parser::finishPicture()
{
    m_state.ownsPicture = false;
    PictureState picture = std::move(m_picture);
    m_picture = PictureState();
    if (picture.unsupported || picture.type == BlipType::None || picture.data.isEmpty())
        return;
    if (blipTypeOf(picture.data) != picture.type)
        return;
    QImage image;
    if (!image.loadFromData(picture.data) || image.isNull())
        return;

    const double naturalWidth = picture.widthGoal > 0 ? picture.widthGoal : image.width() * kTwipsPerPixel;
    const double naturalHeight =
        picture.heightGoal > 0 ? picture.heightGoal : image.height() * kTwipsPerPixel;
    QTextImageFormat format;
    format.merge(currentCharFormat());
    format.setName(addPicture(*m_document, picture.data));
    format.setWidth(naturalWidth * picture.scaleX / 100.0 / kTwipsPerPixel);
    format.setHeight(naturalHeight * picture.scaleY / 100.0 / kTwipsPerPixel);
    if (m_state.chars.hidden)
        return;
    ensureBlock();
    m_cursor.insertImage(format);
    formatCurrentBlock();
}

void Parser::controlSymbol(char16_t symbol)
{
    m_firstWordOfGroup = false;
    if (m_state.destination == Destination::Skip)
        return;
    if (symbol == '*') {
        m_starPending = true;
        return;
    }
    if (consumeFallback())
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        character(symbol);
        return;
    case '~':
        appendText(QString(QChar(0x00A0)));
        return;
    case '_':
        appendText(QString(QChar(0x2011)));
        return;
    case '\n':
    case '\r':
        if (m_state.destination == Destination::Text) {
            flushText();
            endParagraph();
        }
        return;
    default:
        return; // \- optional hyphen, \: index subentry, \| formula: nothing to show
    }
}

void Parser::hexByte(char16_t byte)
{
    m_firstWordOfGroup = false;
    if (m_state.destination == Destination::Skip)
        return;
    if (consumeFallback())
        return;
    if (m_state.destination == Destination::FontTable) {
        if (m_fonts.count(m_fontEntry))
            m_fonts[m_fontEntry].nameBytes.append(static_cast<char>(byte));
        return;
    }
    if (m_state.destination == Destination::Text)
        appendByte(static_cast<char>(byte));
}

void Parser::character(char16_t unit)
{
    m_firstWordOfGroup = false;
    switch (m_state.destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (unit == ';') {
            finishFontEntry();
        } else if (unit != '\r' && unit != '\n' && m_fonts.count(m_fontEntry)) {
            if (m_unitsAreBytes || unit < 0x80)
                m_fonts[m_fontEntry].nameBytes.append(static_cast<char>(unit));
            else
                m_fonts[m_fontEntry].name += QChar(unit);
        }
        return;
    case Destination::ColorTable:
        if (unit == ';')
            finishColorEntry();
        return;
    case Destination::Picture: {
        int value = -1;
        if (unit >= '0' && unit <= '9')
            value = unit - '0';
        else if (unit >= 'a' && unit <= 'f')
            value = unit - 'a' + 10;
        else if (unit >= 'A' && unit <= 'F')
            value = unit - 'A' + 10;
        if (value < 0)
            return;
        if (m_picture.highNibble < 0) {
            m_picture.highNibble = value;
        } else {
            m_picture.data.append(static_cast<char>(m_picture.highNibble * 16 + value));
            m_picture.highNibble = -1;
        }
        return;
    }
    case Destination::Text:
        break;
    }
    // Line ends in the source are layout of the file, not text.
    if (unit == '\r' || unit == '\n')
        return;
    if (consumeFallback())
        return;
    if (m_state.chars.hidden)
        return;
    if (unit >= 0x80 && m_unitsAreBytes) {
        appendByte(static_cast<char>(unit));
        return;
    }
    flushBytes();
    appendText(QString(QChar(unit)));
}

void Parser::appendText(const QString& text)
{
    if (m_state.destination != Destination::Text)
        return;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Paragraph structure comes from \par alone; stray control characters and object
        // markers carry nothing that can be shown.
        if ((u < 0x20 && u != '\t') || u == QChar::ParagraphSeparator ||
            u == QChar::ObjectReplacementCharacter)
            continue;
        m_pendingText += c;
    }
}

void Parser::appendByte(char byte)
{
    if (m_state.destination == Destination::Text && !m_state.chars.hidden)
        m_pendingBytes.append(byte);
}

void Parser::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QByteArray bytes = std::exchange(m_pendingBytes, QByteArray());
    appendText(decodeCodePage(bytes, codePageOf(m_state.chars.font)));
}

void Parser::flushText()
{
    flushBytes();
    if (m_pendingText.isEmpty())
        return;
    const QString text = std::exchange(m_pendingText, QString());
    ensureBlock();
    m_cursor.insertText(text, currentCharFormat());
    formatCurrentBlock();
}

void Parser::ensureBlock()
{
    if (!m_pendingBreak)
        return;
    QTextBlockFormat blockFormat;
    applyParagraphAttributes(blockFormat, m_state.paragraph);
    m_cursor.insertBlock(blockFormat, *m_pendingBreak);
    m_pendingBreak.reset();
    m_blockFormatted = false;
}

void Parser::formatCurrentBlock()
{
    QTextBlockFormat blockFormat;
    applyParagraphAttributes(blockFormat, m_state.paragraph);
    m_cursor.setBlockFormat(blockFormat);
    m_blockFormatted = true;
}

void Parser::endParagraph()
{
    ensureBlock();
    formatCurrentBlock();
    const QTextCharFormat mark = currentCharFormat();
    if (m_cursor.block().length() == 1 && m_cursor.block().blockNumber() == 0)
        m_cursor.setBlockCharFormat(mark); // the caret format of an empty first paragraph
    m_pendingBreak = mark;
}

void Parser::finishDocument()
{
    flushText();
    if (!m_pendingBreak && !m_blockFormatted)
        formatCurrentBlock();
    if (!m_pendingBreak && m_cursor.block().length() == 1 && m_cursor.block().blockNumber() == 0)
        m_cursor.setBlockCharFormat(currentCharFormat());
    m_pendingBreak.reset();
}

int Parser::codePageOf(int fontIndex) const
{
    auto it = m_fonts.find(fontIndex < 0 ? m_defaultFont : fontIndex);
    if (it == m_fonts.end())
        return m_ansiCodePage;
    const int codePage = codePageOfCharset(it->second.charset);
    return codePage == 0 ? m_ansiCodePage : codePage;
}

QTextCharFormat Parser::currentCharFormat() const
{
    const CharState& chars = m_state.chars;
    CharAttributes attributes;
    auto font = m_fonts.find(chars.font < 0 ? m_defaultFont : chars.font);
    if (font == m_fonts.end())
        font = m_fonts.find(m_defaultFont);
    if (font != m_fonts.end())
        attributes.fontName = font->second.name;
    attributes.pointSize = chars.halfPoints / 2.0;
    attributes.bold = chars.bold;
    attributes.italic = chars.italic;
    attributes.underline = chars.underline;
    attributes.strikeThru = chars.strikeThru;
    if (chars.color > 0 && chars.color < static_cast<int>(m_colors.size()))
        attributes.color = m_colors[chars.color];
    if (chars.highlight > 0 && chars.highlight < static_cast<int>(m_colors.size()))
        attributes.highlight = m_colors[chars.highlight];
    return toCharFormat(attributes);
}

template <typename Text> bool startsWithHeader(const Text& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    const char header[] = "{\\rtf";
    for (int k = 0; k < 5; ++k, ++i)
        if (i >= text.size() || text[i] != header[k])
            return false;
    return true;
}

} // namespace

RtfReadResult RtfReader::read(const QByteArray& rtf)
{
    const QString units = QString::fromLatin1(rtf);
    RtfReadResult result = Parser(units, true).run();
    result.complete = result.complete && looksLikeRtf(rtf);
    return result;
}

RtfReadResult RtfReader::read(const QString& rtf)
{
    RtfReadResult result = Parser(rtf, false).run();
    result.complete = result.complete && looksLikeRtf(rtf);
    return result;
}

bool RtfReader::looksLikeRtf(const QByteArray& data)
{
    return startsWithHeader(data);
}

bool RtfReader::looksLikeRtf(const QString& text)
{
    return startsWithHeader(text);
}

} // namespace richtext

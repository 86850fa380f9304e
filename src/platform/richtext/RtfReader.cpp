#include "platform/richtext/RtfReader.h"

#include "platform/richtext/HiddenText.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfCodePage.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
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
    static const char* const skipped[] = {"stylesheet",   "info",       "header",    "headerl",
                                          "headerr",      "headerf",    "footer",    "footerl",
                                          "footerr",      "footerf",    "ftnsep",    "ftnsepc",
                                          "ftncn",        "aftnsep",    "aftnsepc",  "aftncn",
                                          "annotation",   "atnid",      "atnauthor", "object",
                                          "objdata",      "fldinst",    "listtable", "listoverridetable",
                                          "revtbl",       "rsidtbl",    "xe",        "tc",
                                          "txe",          "rxe",        "themedata", "colorschememapping",
                                          "generator",    "userprops",  "docvar",    "template",
                                          "private",      "nonshppict", "filetbl",   "pgdsctbl",
                                          "latentstyles", "datastore",  "xmlnstbl",  "mmathPr",
                                          "pn",           "bkmkstart",  "bkmkend"};
    for (const char* name : skipped)
        if (word == name)
            return true;
    return false;
}

// Destinations that a reader which does not know them may skip (they come after \*), but
// that hold what this reader shows: the picture of a picture pair, and a shape's own
// description, which carries a text box's text and a picture anchored to a paragraph.
bool isDestinationKeptAfterStar(const QByteArray& word)
{
    return word == "shppict" || word == "shpinst" || word == "shptxt";
}

struct CharState {
    int font = -1; // -1: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    bool hidden = false; // text kept as hidden text; a hidden picture is left out
    int color = 0;
    int highlight = 0;
};

// Where the text of a group goes. A shape's description (Shape) shows nothing itself: its
// text box (\shptxt) is Text again, its property names (\sn) are collected, and the value
// (\sv) of its picture property may hold a picture.
enum class Destination {
    Text,
    FontTable,
    ColorTable,
    Picture,
    Shape,
    ShapePropertyName,
    ShapePropertyValue,
    Skip
};

struct GroupState {
    CharState chars;
    ParagraphAttributes paragraph;
    Destination destination = Destination::Text;
    int unicodeFallback = 1;
    bool inFootnote = false; // text goes to the footnotes, gathered after the document
    bool ownsPicture = false;
    bool ownsFontEntry = false;
    bool ownsShape = false;
};

struct FontEntry {
    QByteArray pendingBytes; // name bytes not yet decoded
    QString name;
    int charset = -1;
    bool complete = false; // the name's closing semicolon was read
};

// A document being written into: its cursor, and the paragraph mark read but not yet
// inserted (a final mark closes the last paragraph instead of opening an empty one).
struct TextTarget {
    QTextCursor cursor;
    std::optional<QTextCharFormat> pendingBreak;
    bool blockFormatted = false;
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
        : m_tokens(input), m_unitsAreBytes(unitsAreBytes), m_document(std::make_unique<QTextDocument>())
    {
        m_body.cursor = QTextCursor(m_document.get());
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
    void shapeWord(const QByteArray& word, bool firstWord);
    void beginDestination(Destination destination);
    void beginPicture(bool firstWord);
    void beginFootnote();
    void markShapeShown();

    void appendText(const QString& text);
    void appendByte(char byte);
    void flushBytes();
    void flushText();
    void ensureBlock();
    void formatCurrentBlock();
    void endParagraph();
    void decodeFontName(FontEntry& font) const;
    void finishFontEntry();
    void finishColorEntry();
    void finishPicture();
    void finishTarget(TextTarget& target);
    void appendFootnotes(const QTextCharFormat& mark);
    void finishDocument();

    TextTarget& target() { return m_state.inFootnote ? m_footnotes : m_body; }

    int codePageOf(int fontIndex) const;
    QTextCharFormat currentCharFormat() const;
    bool consumeFallback();

    RtfTokenizer m_tokens;
    bool m_unitsAreBytes;
    std::unique_ptr<QTextDocument> m_document;
    TextTarget m_body;
    // Footnotes are gathered in a document of their own and put after the document's text.
    std::unique_ptr<QTextDocument> m_footnoteDocument;
    TextTarget m_footnotes;
    int m_footnoteCount = 0;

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
    PictureState m_picture;
    // For each shape open around the reading point: whether its description gave text or a
    // picture, so that its result (\shprslt), the same content for older readers, is skipped.
    std::vector<bool> m_shapesShown;
    QByteArray m_shapeProperty;
};

RtfReadResult Parser::run()
{
    // One edit block around the whole reading: the cursor does not lay out the paragraph
    // after each insertion, which made reading a paragraph of many runs take quadratic time.
    m_document->setUndoRedoEnabled(false);
    m_body.cursor.beginEditBlock();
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
    m_body.cursor.endEditBlock();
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
    m_state.ownsShape = false;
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
    if (m_state.ownsShape && !m_shapesShown.empty()) {
        const bool shown = m_shapesShown.back();
        m_shapesShown.pop_back();
        // A shape inside a shape group shows what the group shows.
        if (shown && !m_shapesShown.empty())
            m_shapesShown.back() = true;
    }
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
    case Destination::Shape:
    case Destination::ShapePropertyName:
    case Destination::ShapePropertyValue:
        shapeWord(word, firstWord);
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
        beginPicture(firstWord);
        return;
    }
    if (word == "footnote") {
        beginFootnote();
        return;
    }
    if (word == "shp" || word == "shpgrp") {
        m_shapesShown.push_back(false);
        m_state.ownsShape = true;
        return;
    }
    if (word == "shpinst") {
        flushText();
        beginDestination(Destination::Shape);
        return;
    }
    if (word == "shprslt" && !m_shapesShown.empty() && m_shapesShown.back()) {
        flushText();
        beginDestination(Destination::Skip);
        return;
    }
    if (word == "u") {
        flushBytes();
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        appendText(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
        m_fallbackToSkip = m_state.unicodeFallback;
        return;
    }
    if (consumeFallback())
        return;
    textWord(word, token.hasParameter, parameter);
}

void Parser::beginPicture(bool firstWord)
{
    flushText();
    if (!firstWord) {
        // A picture must open its own group; anything else is not a picture we can place.
        beginDestination(Destination::Skip);
        return;
    }
    beginDestination(Destination::Picture);
    m_picture = PictureState();
    m_state.ownsPicture = true;
}

void Parser::beginFootnote()
{
    flushText();
    ++m_footnoteCount;
    if (!m_footnoteDocument) {
        m_footnoteDocument = std::make_unique<QTextDocument>();
        m_footnoteDocument->setUndoRedoEnabled(false);
        m_footnotes.cursor = QTextCursor(m_footnoteDocument.get());
        m_footnotes.cursor.beginEditBlock();
    } else if (!m_footnotes.pendingBreak && !m_footnoteDocument->isEmpty()) {
        // Every footnote starts a paragraph of its own.
        m_footnotes.pendingBreak = currentCharFormat();
    }
    m_state.inFootnote = true;
}

void Parser::markShapeShown()
{
    if (!m_shapesShown.empty())
        m_shapesShown.back() = true;
}

// Inside a shape's description: shapes nested in a shape group, the text box, and the
// properties, of which only the picture (pib) is shown.
void Parser::shapeWord(const QByteArray& word, bool firstWord)
{
    if (word == "shp" || word == "shpgrp") {
        m_shapesShown.push_back(false);
        m_state.ownsShape = true;
    } else if (word == "shpinst") {
        beginDestination(Destination::Shape);
    } else if (word == "shptxt") {
        markShapeShown();
        beginDestination(Destination::Text);
    } else if (word == "sn") {
        m_shapeProperty.clear();
        beginDestination(Destination::ShapePropertyName);
    } else if (word == "sv") {
        beginDestination(Destination::ShapePropertyValue);
    } else if (word == "pict" && m_state.destination == Destination::ShapePropertyValue &&
               m_shapeProperty == "pib") {
        markShapeShown();
        beginPicture(firstWord);
    }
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
            appendText(QString(QChar(unit)));
            return true;
        }
    }
    if (word == "chftn") {
        // The footnote's number: in the text, of the footnote that follows; in a footnote,
        // its own.
        flushBytes();
        appendText(QString::number(m_state.inFootnote ? m_footnoteCount : m_footnoteCount + 1));
        return true;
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
    auto font = m_fonts.find(m_fontEntry);
    if (word == "f") {
        finishFontEntry();
        m_fontEntry = parameter;
        m_fonts[parameter] = FontEntry();
        m_state.ownsFontEntry = true;
    } else if (word == "fcharset") {
        if (font != m_fonts.end())
            font->second.charset = parameter;
    } else if (word == "uc") {
        m_state.unicodeFallback = std::clamp(parameter, 0, kMaxFallbackCount);
    } else if (word == "u") {
        // A letter of the name outside the code page, followed by its stand-in.
        if (font != m_fonts.end() && !font->second.complete) {
            decodeFontName(font->second);
            const int code = parameter < 0 ? parameter + 65536 : parameter;
            font->second.name += QChar(static_cast<char16_t>(code & 0xFFFF));
        }
        m_fallbackToSkip = m_state.unicodeFallback;
    }
}

void Parser::decodeFontName(FontEntry& font) const
{
    if (font.pendingBytes.isEmpty())
        return;
    int codePage = codePageOfCharset(font.charset);
    if (codePage == 0)
        codePage = m_ansiCodePage;
    font.name += decodeCodePage(std::exchange(font.pendingBytes, QByteArray()), codePage);
}

void Parser::finishFontEntry()
{
    auto it = m_fonts.find(m_fontEntry);
    if (it != m_fonts.end() && !it->second.complete) {
        decodeFontName(it->second);
        it->second.name = it->second.name.trimmed();
        it->second.complete = true;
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
    target().cursor.insertImage(format);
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
    // The letters of \'xx bytes read before these come before them.
    case '~':
        flushBytes();
        appendText(QString(QChar(0x00A0)));
        return;
    case '_':
        flushBytes();
        appendText(QString(QChar(0x2011)));
        return;
    case '-':
        flushBytes();
        appendText(QString(QChar(QChar::SoftHyphen)));
        return;
    case '\n':
    case '\r':
        if (m_state.destination == Destination::Text) {
            flushText();
            endParagraph();
        }
        return;
    default:
        return; // \: index subentry, \| formula: nothing to show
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
        auto font = m_fonts.find(m_fontEntry);
        if (font != m_fonts.end() && !font->second.complete)
            font->second.pendingBytes.append(static_cast<char>(byte));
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
    case Destination::Shape:
    case Destination::ShapePropertyValue:
        return;
    case Destination::ShapePropertyName:
        if (unit > ' ' && unit < 0x80)
            m_shapeProperty.append(static_cast<char>(unit));
        return;
    case Destination::FontTable: {
        if (unit == '\r' || unit == '\n' || consumeFallback())
            return;
        auto font = m_fonts.find(m_fontEntry);
        if (font == m_fonts.end() || font->second.complete)
            return;
        if (unit == ';') {
            finishFontEntry();
        } else if (m_unitsAreBytes || unit < 0x80) {
            font->second.pendingBytes.append(static_cast<char>(unit));
        } else {
            decodeFontName(font->second);
            font->second.name += QChar(unit);
        }
        return;
    }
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
    if (m_state.destination == Destination::Text)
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
    // Hidden text is the same in every respect but that it is not shown.
    if (m_state.chars.hidden)
        target().cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                                   hiddenTextFormat(currentCharFormat(), text));
    else
        target().cursor.insertText(text, currentCharFormat());
    formatCurrentBlock();
}

void Parser::ensureBlock()
{
    TextTarget& into = target();
    if (!into.pendingBreak)
        return;
    QTextBlockFormat blockFormat;
    applyParagraphAttributes(blockFormat, m_state.paragraph);
    into.cursor.insertBlock(blockFormat, *into.pendingBreak);
    into.pendingBreak.reset();
    into.blockFormatted = false;
}

void Parser::formatCurrentBlock()
{
    QTextBlockFormat blockFormat;
    applyParagraphAttributes(blockFormat, m_state.paragraph);
    target().cursor.setBlockFormat(blockFormat);
    target().blockFormatted = true;
}

void Parser::endParagraph()
{
    ensureBlock();
    formatCurrentBlock();
    TextTarget& into = target();
    const QTextCharFormat mark = currentCharFormat();
    if (into.cursor.block().length() == 1 && into.cursor.block().blockNumber() == 0)
        into.cursor.setBlockCharFormat(mark); // the caret format of an empty first paragraph
    into.pendingBreak = mark;
}

void Parser::finishTarget(TextTarget& into)
{
    if (!into.pendingBreak && !into.blockFormatted) {
        QTextBlockFormat blockFormat;
        applyParagraphAttributes(blockFormat, m_state.paragraph);
        into.cursor.setBlockFormat(blockFormat);
        into.blockFormatted = true;
    }
    if (!into.pendingBreak && into.cursor.block().length() == 1 && into.cursor.block().blockNumber() == 0)
        into.cursor.setBlockCharFormat(currentCharFormat());
    into.pendingBreak.reset();
}

// The footnotes follow the document's text, each a paragraph of its own; `mark` is the
// format of the paragraph mark before them.
void Parser::appendFootnotes(const QTextCharFormat& mark)
{
    if (!m_footnoteDocument)
        return;
    m_footnotes.cursor.endEditBlock();
    if (m_footnoteDocument->isEmpty())
        return;
    QTextCursor& cursor = m_body.cursor;
    cursor.movePosition(QTextCursor::End);
    const int firstBlock = cursor.blockNumber() + 1;
    const QTextBlock first = m_footnoteDocument->firstBlock();
    cursor.insertBlock(first.blockFormat(), mark);
    cursor.insertFragment(QTextDocumentFragment(m_footnoteDocument.get()));
    // A fragment brings the formats of its later paragraphs only; every paragraph is set.
    QTextBlock source = first;
    for (QTextBlock block = m_document->findBlockByNumber(firstBlock); block.isValid() && source.isValid();
         block = block.next(), source = source.next()) {
        QTextCursor at(block);
        at.setBlockFormat(source.blockFormat());
    }
}

void Parser::finishDocument()
{
    flushText();
    if (m_footnoteDocument)
        finishTarget(m_footnotes);
    const QTextCharFormat lastMark = m_body.pendingBreak.value_or(currentCharFormat());
    finishTarget(m_body);
    appendFootnotes(lastMark);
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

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
        : tokens_(input), unitsAreBytes_(unitsAreBytes), document_(std::make_unique<QTextDocument>())
    {
        body_.cursor = QTextCursor(document_.get());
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

    TextTarget& target() { return state_.inFootnote ? footnotes_ : body_; }

    int codePageOf(int fontIndex) const;
    QTextCharFormat currentCharFormat() const;
    bool consumeFallback();

    RtfTokenizer tokens_;
    bool unitsAreBytes_;
    std::unique_ptr<QTextDocument> document_;
    TextTarget body_;
    // Footnotes are gathered in a document of their own and put after the document's text.
    std::unique_ptr<QTextDocument> footnoteDocument_;
    TextTarget footnotes_;
    int footnoteCount_ = 0;

    std::vector<GroupState> stack_;
    GroupState state_;
    bool started_ = false;
    bool finished_ = false;
    int overflowDepth_ = 0;
    bool starPending_ = false;
    bool firstWordOfGroup_ = false;
    int fallbackToSkip_ = 0;

    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    int fontEntry_ = -1;
    std::vector<QColor> colors_;
    int red_ = -1, green_ = -1, blue_ = -1;

    QByteArray pendingBytes_;
    QString pendingText_;
    PictureState picture_;
    // For each shape open around the reading point: whether its description gave text or a
    // picture, so that its result (\shprslt), the same content for older readers, is skipped.
    std::vector<bool> shapesShown_;
    QByteArray shapeProperty_;
};

RtfReadResult Parser::run()
{
    // One edit block around the whole reading: the cursor does not lay out the paragraph
    // after each insertion, which made reading a paragraph of many runs take quadratic time.
    document_->setUndoRedoEnabled(false);
    body_.cursor.beginEditBlock();
    while (!finished_) {
        const RtfToken token = tokens_.next();
        if (token.kind == RtfToken::End)
            break;
        if (!started_) {
            // Everything before the outermost group's opening brace is ignored.
            if (token.kind == RtfToken::GroupOpen) {
                started_ = true;
                firstWordOfGroup_ = true;
            }
            continue;
        }
        if (overflowDepth_ > 0) {
            if (token.kind == RtfToken::GroupOpen)
                ++overflowDepth_;
            else if (token.kind == RtfToken::GroupClose)
                --overflowDepth_;
            else if (token.kind == RtfToken::ControlWord && token.word == "bin" && token.parameter > 0)
                tokens_.takeBinary(token.parameter);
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
    const bool complete = finished_;
    if (!finished_)
        finishDocument();
    body_.cursor.endEditBlock();
    RtfReadResult result;
    result.complete = complete;
    result.document = std::move(document_);
    return result;
}

void Parser::openGroup()
{
    flushText();
    fallbackToSkip_ = 0;
    if (static_cast<int>(stack_.size()) >= kMaxDepth) {
        overflowDepth_ = 1;
        return;
    }
    stack_.push_back(state_);
    state_.ownsPicture = false;
    state_.ownsFontEntry = false;
    state_.ownsShape = false;
    starPending_ = false;
    firstWordOfGroup_ = true;
}

void Parser::closeGroup()
{
    flushText();
    fallbackToSkip_ = 0;
    starPending_ = false;
    if (state_.ownsPicture)
        finishPicture();
    if (state_.ownsFontEntry)
        finishFontEntry();
    if (state_.ownsShape && !shapesShown_.empty()) {
        const bool shown = shapesShown_.back();
        shapesShown_.pop_back();
        // A shape inside a shape group shows what the group shows.
        if (shown && !shapesShown_.empty())
            shapesShown_.back() = true;
    }
    if (stack_.empty()) {
        finishDocument();
        finished_ = true;
        return;
    }
    state_ = stack_.back();
    stack_.pop_back();
}

void Parser::beginDestination(Destination destination)
{
    state_.destination = destination;
}

void Parser::controlWord(const RtfToken& token)
{
    const QByteArray& word = token.word;
    const int parameter = token.parameter;
    const bool firstWord = firstWordOfGroup_;
    firstWordOfGroup_ = false;

    if (word == "bin") {
        const QByteArray bytes = tokens_.takeBinary(std::max(parameter, 0));
        if (state_.destination == Destination::Picture)
            picture_.data += bytes;
        return;
    }
    if (state_.destination == Destination::Skip)
        return;

    if (starPending_) {
        starPending_ = false;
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

    switch (state_.destination) {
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
        colors_.clear();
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
        shapesShown_.push_back(false);
        state_.ownsShape = true;
        return;
    }
    if (word == "shpinst") {
        flushText();
        beginDestination(Destination::Shape);
        return;
    }
    if (word == "shprslt" && !shapesShown_.empty() && shapesShown_.back()) {
        flushText();
        beginDestination(Destination::Skip);
        return;
    }
    if (word == "u") {
        flushBytes();
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        appendText(QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
        fallbackToSkip_ = state_.unicodeFallback;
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
    picture_ = PictureState();
    state_.ownsPicture = true;
}

void Parser::beginFootnote()
{
    flushText();
    ++footnoteCount_;
    if (!footnoteDocument_) {
        footnoteDocument_ = std::make_unique<QTextDocument>();
        footnoteDocument_->setUndoRedoEnabled(false);
        footnotes_.cursor = QTextCursor(footnoteDocument_.get());
        footnotes_.cursor.beginEditBlock();
    } else if (!footnotes_.pendingBreak && !footnoteDocument_->isEmpty()) {
        // Every footnote starts a paragraph of its own.
        footnotes_.pendingBreak = currentCharFormat();
    }
    state_.inFootnote = true;
}

void Parser::markShapeShown()
{
    if (!shapesShown_.empty())
        shapesShown_.back() = true;
}

// Inside a shape's description: shapes nested in a shape group, the text box, and the
// properties, of which only the picture (pib) is shown.
void Parser::shapeWord(const QByteArray& word, bool firstWord)
{
    if (word == "shp" || word == "shpgrp") {
        shapesShown_.push_back(false);
        state_.ownsShape = true;
    } else if (word == "shpinst") {
        beginDestination(Destination::Shape);
    } else if (word == "shptxt") {
        markShapeShown();
        beginDestination(Destination::Text);
    } else if (word == "sn") {
        shapeProperty_.clear();
        beginDestination(Destination::ShapePropertyName);
    } else if (word == "sv") {
        beginDestination(Destination::ShapePropertyValue);
    } else if (word == "pict" && state_.destination == Destination::ShapePropertyValue &&
               shapeProperty_ == "pib") {
        markShapeShown();
        beginPicture(firstWord);
    }
}

bool Parser::consumeFallback()
{
    if (fallbackToSkip_ <= 0)
        return false;
    --fallbackToSkip_;
    return true;
}

bool Parser::textWord(const QByteArray& word, bool hasParameter, int parameter)
{
    CharState& chars = state_.chars;
    ParagraphAttributes& paragraph = state_.paragraph;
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
        appendText(QString::number(state_.inFootnote ? footnoteCount_ : footnoteCount_ + 1));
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
        state_.unicodeFallback = std::clamp(parameter, 0, kMaxFallbackCount);
    } else if (word == "ansicpg") {
        if (parameter > 0)
            ansiCodePage_ = parameter;
    } else if (word == "ansi") {
        ansiCodePage_ = 1252;
    } else if (word == "pc") {
        ansiCodePage_ = 437;
    } else if (word == "pca") {
        ansiCodePage_ = 850;
    } else if (word == "mac") {
        ansiCodePage_ = 10000;
    } else if (word == "deff") {
        defaultFont_ = parameter;
    } else {
        return false;
    }
    return true;
}

void Parser::fontTableWord(const QByteArray& word, int parameter)
{
    auto font = fonts_.find(fontEntry_);
    if (word == "f") {
        finishFontEntry();
        fontEntry_ = parameter;
        fonts_[parameter] = FontEntry();
        state_.ownsFontEntry = true;
    } else if (word == "fcharset") {
        if (font != fonts_.end())
            font->second.charset = parameter;
    } else if (word == "uc") {
        state_.unicodeFallback = std::clamp(parameter, 0, kMaxFallbackCount);
    } else if (word == "u") {
        // A letter of the name outside the code page, followed by its stand-in.
        if (font != fonts_.end() && !font->second.complete) {
            decodeFontName(font->second);
            const int code = parameter < 0 ? parameter + 65536 : parameter;
            font->second.name += QChar(static_cast<char16_t>(code & 0xFFFF));
        }
        fallbackToSkip_ = state_.unicodeFallback;
    }
}

void Parser::decodeFontName(FontEntry& font) const
{
    if (font.pendingBytes.isEmpty())
        return;
    int codePage = codePageOfCharset(font.charset);
    if (codePage == 0)
        codePage = ansiCodePage_;
    font.name += decodeCodePage(std::exchange(font.pendingBytes, QByteArray()), codePage);
}

void Parser::finishFontEntry()
{
    auto it = fonts_.find(fontEntry_);
    if (it != fonts_.end() && !it->second.complete) {
        decodeFontName(it->second);
        it->second.name = it->second.name.trimmed();
        it->second.complete = true;
    }
    state_.ownsFontEntry = false;
}

void Parser::colorTableWord(const QByteArray& word, int parameter)
{
    const int value = std::clamp(parameter, 0, 255);
    if (word == "red")
        red_ = value;
    else if (word == "green")
        green_ = value;
    else if (word == "blue")
        blue_ = value;
}

void Parser::finishColorEntry()
{
    if (red_ < 0 && green_ < 0 && blue_ < 0)
        colors_.emplace_back();
    else
        colors_.emplace_back(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0));
    red_ = green_ = blue_ = -1;
}

void Parser::pictureWord(const QByteArray& word, int parameter)
{
    if (word == "pngblip") {
        picture_.type = BlipType::Png;
    } else if (word == "jpegblip") {
        picture_.type = BlipType::Jpeg;
    } else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "pmmetafile" ||
               word == "dibitmap" || word == "wbitmap") {
        picture_.unsupported = true;
    } else if (word == "picwgoal") {
        picture_.widthGoal = std::clamp(parameter, 0, kMaxTwips);
    } else if (word == "pichgoal") {
        picture_.heightGoal = std::clamp(parameter, 0, kMaxTwips);
    } else if (word == "picscalex") {
        picture_.scaleX = std::clamp(parameter, 1, 1000);
    } else if (word == "picscaley") {
        picture_.scaleY = std::clamp(parameter, 1, 1000);
    }
}

void Parser::finishPicture()
{
    state_.ownsPicture = false;
    PictureState picture = std::move(picture_);
    picture_ = PictureState();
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
    format.setName(addPicture(*document_, picture.data));
    format.setWidth(naturalWidth * picture.scaleX / 100.0 / kTwipsPerPixel);
    format.setHeight(naturalHeight * picture.scaleY / 100.0 / kTwipsPerPixel);
    if (state_.chars.hidden)
        return;
    ensureBlock();
    target().cursor.insertImage(format);
    formatCurrentBlock();
}

void Parser::controlSymbol(char16_t symbol)
{
    firstWordOfGroup_ = false;
    if (state_.destination == Destination::Skip)
        return;
    if (symbol == '*') {
        starPending_ = true;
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
        if (state_.destination == Destination::Text) {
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
    firstWordOfGroup_ = false;
    if (state_.destination == Destination::Skip)
        return;
    if (consumeFallback())
        return;
    if (state_.destination == Destination::FontTable) {
        auto font = fonts_.find(fontEntry_);
        if (font != fonts_.end() && !font->second.complete)
            font->second.pendingBytes.append(static_cast<char>(byte));
        return;
    }
    if (state_.destination == Destination::Text)
        appendByte(static_cast<char>(byte));
}

void Parser::character(char16_t unit)
{
    firstWordOfGroup_ = false;
    switch (state_.destination) {
    case Destination::Skip:
    case Destination::Shape:
    case Destination::ShapePropertyValue:
        return;
    case Destination::ShapePropertyName:
        if (unit > ' ' && unit < 0x80)
            shapeProperty_.append(static_cast<char>(unit));
        return;
    case Destination::FontTable: {
        if (unit == '\r' || unit == '\n' || consumeFallback())
            return;
        auto font = fonts_.find(fontEntry_);
        if (font == fonts_.end() || font->second.complete)
            return;
        if (unit == ';') {
            finishFontEntry();
        } else if (unitsAreBytes_ || unit < 0x80) {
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
        if (picture_.highNibble < 0) {
            picture_.highNibble = value;
        } else {
            picture_.data.append(static_cast<char>(picture_.highNibble * 16 + value));
            picture_.highNibble = -1;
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
    if (unit >= 0x80 && unitsAreBytes_) {
        appendByte(static_cast<char>(unit));
        return;
    }
    flushBytes();
    appendText(QString(QChar(unit)));
}

void Parser::appendText(const QString& text)
{
    if (state_.destination != Destination::Text)
        return;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Paragraph structure comes from \par alone; stray control characters and object
        // markers carry nothing that can be shown.
        if ((u < 0x20 && u != '\t') || u == QChar::ParagraphSeparator ||
            u == QChar::ObjectReplacementCharacter)
            continue;
        pendingText_ += c;
    }
}

void Parser::appendByte(char byte)
{
    if (state_.destination == Destination::Text)
        pendingBytes_.append(byte);
}

void Parser::flushBytes()
{
    if (pendingBytes_.isEmpty())
        return;
    const QByteArray bytes = std::exchange(pendingBytes_, QByteArray());
    appendText(decodeCodePage(bytes, codePageOf(state_.chars.font)));
}

void Parser::flushText()
{
    flushBytes();
    if (pendingText_.isEmpty())
        return;
    const QString text = std::exchange(pendingText_, QString());
    ensureBlock();
    // Hidden text is the same in every respect but that it is not shown.
    if (state_.chars.hidden)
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
    applyParagraphAttributes(blockFormat, state_.paragraph);
    into.cursor.insertBlock(blockFormat, *into.pendingBreak);
    into.pendingBreak.reset();
    into.blockFormatted = false;
}

void Parser::formatCurrentBlock()
{
    QTextBlockFormat blockFormat;
    applyParagraphAttributes(blockFormat, state_.paragraph);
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
        applyParagraphAttributes(blockFormat, state_.paragraph);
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
    if (!footnoteDocument_)
        return;
    footnotes_.cursor.endEditBlock();
    if (footnoteDocument_->isEmpty())
        return;
    QTextCursor& cursor = body_.cursor;
    cursor.movePosition(QTextCursor::End);
    const int firstBlock = cursor.blockNumber() + 1;
    const QTextBlock first = footnoteDocument_->firstBlock();
    cursor.insertBlock(first.blockFormat(), mark);
    cursor.insertFragment(QTextDocumentFragment(footnoteDocument_.get()));
    // A fragment brings the formats of its later paragraphs only; every paragraph is set.
    QTextBlock source = first;
    for (QTextBlock block = document_->findBlockByNumber(firstBlock); block.isValid() && source.isValid();
         block = block.next(), source = source.next()) {
        QTextCursor at(block);
        at.setBlockFormat(source.blockFormat());
    }
}

void Parser::finishDocument()
{
    flushText();
    if (footnoteDocument_)
        finishTarget(footnotes_);
    const QTextCharFormat lastMark = body_.pendingBreak.value_or(currentCharFormat());
    finishTarget(body_);
    appendFootnotes(lastMark);
}

int Parser::codePageOf(int fontIndex) const
{
    auto it = fonts_.find(fontIndex < 0 ? defaultFont_ : fontIndex);
    if (it == fonts_.end())
        return ansiCodePage_;
    const int codePage = codePageOfCharset(it->second.charset);
    return codePage == 0 ? ansiCodePage_ : codePage;
}

QTextCharFormat Parser::currentCharFormat() const
{
    const CharState& chars = state_.chars;
    CharAttributes attributes;
    auto font = fonts_.find(chars.font < 0 ? defaultFont_ : chars.font);
    if (font == fonts_.end())
        font = fonts_.find(defaultFont_);
    if (font != fonts_.end())
        attributes.fontName = font->second.name;
    attributes.pointSize = chars.halfPoints / 2.0;
    attributes.bold = chars.bold;
    attributes.italic = chars.italic;
    attributes.underline = chars.underline;
    attributes.strikeThru = chars.strikeThru;
    if (chars.color > 0 && chars.color < static_cast<int>(colors_.size()))
        attributes.color = colors_[chars.color];
    if (chars.highlight > 0 && chars.highlight < static_cast<int>(colors_.size()))
        attributes.highlight = colors_[chars.highlight];
    return toCharFormat(attributes);
}

template <typename Text> bool startsWithHeader(const Text& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    const char header[] = "{\\rtf";
    for (int k = 0; k < 5; ++k, ++i)
        if (i >= text.size() || text[i] != char16_t(header[k]))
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

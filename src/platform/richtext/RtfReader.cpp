#include "platform/richtext/RtfReader.h"

#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/HiddenText.h"
#include "platform/richtext/Notes.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfCodePage.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QImage>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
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
bool isSkippedDestination(std::string_view word)
{
    // In byte order, so that a word is found by halving rather than by comparing it with each.
    static constexpr std::string_view skipped[] = {
        "aftncn",   "aftnsep", "aftnsepc",  "annotation", "atnauthor",  "atnid",      "bkmkend",
        "bkmkstart", "colorschememapping", "datastore", "docvar", "filetbl", "fldinst", "footer",
        "footerf",  "footerl", "footerr",   "ftncn",      "ftnsep",     "ftnsepc",    "generator",
        "header",   "headerf", "headerl",   "headerr",    "info",       "latentstyles", "listtext",
        "mmathPr",  "nonshppict", "objdata", "object",    "pgdsctbl",   "pn",         "pntext",
        "private",  "revtbl",  "rsidtbl",   "rxe",        "stylesheet", "tc",         "template",
        "themedata", "txe",    "userprops", "xe",         "xmlnstbl"};
    static_assert(std::ranges::is_sorted(skipped));
    return std::ranges::binary_search(skipped, word);
}

// Destinations that a reader which does not know them may skip (they come after \*), but
// that hold what this reader shows: the picture of a picture pair, a shape's own
// description, which carries a text box's text and a picture anchored to a paragraph, and a
// footnote or endnote (some word processors write them so).
bool isDestinationKeptAfterStar(std::string_view word)
{
    return word == "shppict" || word == "shpinst" || word == "shptxt" || word == "listtable" ||
           word == "listoverridetable" || word == "footnote";
}

// Destinations that this box does not show but that are written back as they were read: the
// page headers and footers.
bool isKeptDestination(std::string_view word)
{
    return word.starts_with("header") || word.starts_with("footer");
}

// The list style of a level's number format (\levelnfc).
QTextListFormat::Style listStyleOf(int numberFormat)
{
    switch (numberFormat) {
    case 0:
    case 22:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

// Whether the outermost group of the input closes, as a whole reading finds out, told from its
// braces alone (\binN data is not read for braces, as the reading does not).
bool closesWhole(QStringView input)
{
    RtfTokenizer tokens(input);
    qint64 depth = 0;
    for (RtfToken token = tokens.next(); token.kind != RtfToken::End; token = tokens.next()) {
        if (token.kind == RtfToken::GroupOpen)
            ++depth;
        else if (depth > 0 && token.kind == RtfToken::GroupClose && --depth == 0)
            return true;
        else if (depth > 0 && token.kind == RtfToken::ControlWord && token.word() == "bin")
            tokens.takeBinary(std::max(token.parameter, 0));
    }
    return false;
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
    ListTable,
    ListOverrides,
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
    bool endnote = false;    // the note is an endnote (\ftnalt)
    bool inTable = false;    // the paragraph stands in a table cell (\intbl)
    int listOverride = 0;    // \ls: the paragraph is an item of this list; 0 none
    int listLevel = 0;       // \ilvl
    bool ownsPicture = false;
    bool ownsFontEntry = false;
    bool ownsShape = false;
    qsizetype keptFrom = -1; // this group is kept as read, from here
};

// A list of the list table: its id and each level's number format.
struct ListDefinition {
    int id = 0;
    std::vector<int> levelFormats;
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
    qsizetype groupFrom = -1; // where the picture's group starts in the input
    QString kind;             // the name of a picture kind that is not drawn
};

class Parser {
public:
    explicit Parser(QStringView input, bool unitsAreBytes, int lineLimit = 0)
        : input_(input), tokens_(input), unitsAreBytes_(unitsAreBytes),
          document_(std::make_unique<QTextDocument>()), lineLimit_(lineLimit)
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

    bool textWord(std::string_view word, bool hasParameter, int parameter);
    void fontTableWord(std::string_view word, int parameter);
    void colorTableWord(std::string_view word, int parameter);
    void pictureWord(std::string_view word, int parameter);
    void shapeWord(std::string_view word, bool firstWord);
    void beginDestination(Destination destination);
    void beginPicture(bool firstWord);
    void beginFootnote();
    void markShapeShown();

    void listWord(std::string_view word, int parameter);
    void applyList();
    QTextList* currentList() const;
    void enterTableCell();
    void leaveTable();
    void placeTable();
    void endCell();
    QByteArray rawGroup(qsizetype from) const;
    void finishPageSetup();

    void appendText(QStringView text);
    void appendByte(char byte);
    void flushBytes();
    void flushText();
    void ensureBlock();
    void formatCurrentBlock();
    void endParagraph();
    void lineEnded();
    void decodeFontName(FontEntry& font) const;
    void finishFontEntry();
    void finishColorEntry();
    void finishPicture();
    void insertPlaceholder(const PictureState& picture);
    void finishTarget(TextTarget& target);
    void appendFootnotes(const QTextCharFormat& mark);
    void settleNotes();
    void finishDocument();

    TextTarget& target() { return state_.inFootnote ? footnotes_ : body_; }

    int codePageOf(int fontIndex) const;
    QTextCharFormat currentCharFormat() const;
    // A block format with the paragraph's measures and nothing else.
    const QTextBlockFormat& paragraphFormat(const ParagraphAttributes& attributes);
    bool consumeFallback();

    QStringView input_;
    RtfTokenizer tokens_;
    bool unitsAreBytes_;
    qsizetype groupOpenedAt_ = -1;
    QByteArrayList keptGroups_;
    PageSetup pageSetup_;
    bool pageWordSeen_ = false;
    // The next paragraph starts a new page (\page).
    bool pageBreakNext_ = false;
    bool currentBlockBreaksPage_ = false;
    TabStop::Kind nextTabKind_ = TabStop::Left;
    // Lists: the list table, the overrides (\ls to list id), and the lists made so far.
    std::vector<ListDefinition> listDefinitions_;
    std::map<int, int> listOverrides_;
    int overrideListId_ = 0;
    // A list object ends with its last item, so the lists are held weakly.
    std::map<std::pair<int, int>, QPointer<QTextList>> lists_;
    // The table being read: its row and cell, the cell edges of the row (\cellx), and whether
    // a row has begun.
    // Held weakly, as the lists are: whatever edits the document never leaves it dangling.
    QPointer<QTextTable> table_;
    // The table being read is made in a document of its own, rows made ahead as many again as
    // it has (enterTableCell), and put into the document in one step, with the rows read, when
    // it ends (placeTable): every change of a table's rows makes Qt walk all its cells, and
    // removing rows walks them once for each cell removed.
    std::unique_ptr<QTextDocument> tableDocument_;
    QTextCursor tableEdit_; // the edit block around the table's reading
    int tablePosition_ = 0; // where the table goes in the document
    int tableRow_ = 0;
    int tableCell_ = 0;
    int tableReshapes_ = 0;
    bool rowOpen_ = false;
    std::vector<int> cellEdges_;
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
    // Reading stops once this many lines have ended (0: no limit), see readStart.
    int lineLimit_ = 0;
    int linesEnded_ = 0;
    bool stopped_ = false;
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
    // The placeholders made so far, by size in twips and kind, under their resource names.
    std::map<std::tuple<int, int, QString>, QString> placeholders_;
    // The paragraph measures last made into a block format, with that format: every run of a
    // paragraph formats its paragraph again.
    std::optional<std::pair<ParagraphAttributes, QTextBlockFormat>> lastParagraph_;
    // The looks last made into character formats, with their formats, the oldest first.
    static constexpr std::size_t kRecentLooks = 8;
    mutable std::vector<std::pair<CharAttributes, QTextCharFormat>> recentLooks_;
};

RtfReadResult Parser::run()
{
    // One edit block around the whole reading: the cursor does not lay out the paragraph
    // after each insertion, which made reading a paragraph of many runs take quadratic time.
    document_->setUndoRedoEnabled(false);
    body_.cursor.beginEditBlock();
    while (!finished_ && !stopped_) {
        const RtfToken token = tokens_.next();
        if (token.kind == RtfToken::End)
            break;
        if (!started_) {
            // Everything before the outermost group's opening brace is ignored.
            if (token.kind == RtfToken::GroupOpen) {
                started_ = true;
                groupOpenedAt_ = tokens_.position() - 1;
                firstWordOfGroup_ = true;
            }
            continue;
        }
        if (overflowDepth_ > 0) {
            if (token.kind == RtfToken::GroupOpen)
                ++overflowDepth_;
            else if (token.kind == RtfToken::GroupClose)
                --overflowDepth_;
            else if (token.kind == RtfToken::ControlWord && token.word() == "bin" && token.parameter > 0)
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
    const bool complete = finished_ || (stopped_ && closesWhole(input_));
    if (!finished_)
        finishDocument();
    body_.cursor.endEditBlock();
    RtfReadResult result;
    result.complete = complete;
    result.tableReshapes = tableReshapes_;
    result.document = std::move(document_);
    return result;
}

void Parser::openGroup()
{
    flushText();
    fallbackToSkip_ = 0;
    if (static_cast<int>(stack_.size()) >= kMaxDepth) {
        // Skipped whole. What follows it is not the start of the group around it, whose raw
        // text (a header, a picture kept as read) would otherwise be taken from this brace.
        overflowDepth_ = 1;
        firstWordOfGroup_ = false;
        return;
    }
    groupOpenedAt_ = tokens_.position() - 1;
    stack_.push_back(state_);
    state_.ownsPicture = false;
    state_.ownsFontEntry = false;
    state_.ownsShape = false;
    state_.keptFrom = -1;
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
    if (state_.keptFrom >= 0)
        keptGroups_.append(rawGroup(state_.keptFrom));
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
    const std::string_view word = token.word();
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
    if (isKeptDestination(word) && firstWord && state_.destination == Destination::Text &&
        !state_.inFootnote) {
        flushText();
        beginDestination(Destination::Skip);
        state_.keptFrom = groupOpenedAt_;
        return;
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
    case Destination::ListTable:
    case Destination::ListOverrides:
        listWord(word, parameter);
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
    if (word == "listtable" || word == "listoverridetable") {
        flushText();
        beginDestination(word == "listtable" ? Destination::ListTable : Destination::ListOverrides);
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
    picture_.groupFrom = groupOpenedAt_;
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
    state_.endnote = false;
}

void Parser::markShapeShown()
{
    if (!shapesShown_.empty())
        shapesShown_.back() = true;
}

// Inside a shape's description: shapes nested in a shape group, the text box, and the
// properties, of which only the picture (pib) is shown.
void Parser::shapeWord(std::string_view word, bool firstWord)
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

bool Parser::textWord(std::string_view word, bool hasParameter, int parameter)
{
    CharState& chars = state_.chars;
    ParagraphAttributes& paragraph = state_.paragraph;
    const bool on = !hasParameter || parameter != 0;
    const int twips = std::clamp(parameter, -kMaxTwips, kMaxTwips);

    // Text-producing words keep the current format: no flush needed before them.
    static constexpr std::pair<std::string_view, char16_t> symbols[] = {
        {"tab", u'\t'},         {"line", QChar::LineSeparator}, {"emdash", u'\x2014'},
        {"endash", u'\x2013'},  {"bullet", u'\x2022'},          {"lquote", u'\x2018'},
        {"rquote", u'\x2019'},  {"ldblquote", u'\x201C'},       {"rdblquote", u'\x201D'},
        {"emspace", u'\x2003'}, {"enspace", u'\x2002'},         {"nestcell", u'\t'}};
    for (const auto& [name, unit] : symbols) {
        if (word == name) {
            flushBytes();
            appendText(QStringView(&unit, 1));
            return true;
        }
    }
    if (word == "chftn") {
        // The note's number, raised: in the text, of the note that follows; in a note, its own.
        // Its characters name the note, so that writing the document puts the note back after
        // its reference.
        flushText();
        ensureBlock();
        const int note = state_.inFootnote ? footnoteCount_ : footnoteCount_ + 1;
        QTextCharFormat reference = currentCharFormat();
        reference.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        reference.setProperty(kNoteReferenceProperty, note);
        target().cursor.insertText(QString::number(note), reference);
        formatCurrentBlock();
        return true;
    }
    if (word == "ftnalt") {
        if (state_.inFootnote)
            state_.endnote = true;
        return true;
    }

    flushText();
    if (word == "par" || word == "sect" || word == "nestrow") {
        endParagraph();
    } else if (word == "page") {
        endParagraph();
        if (!state_.inFootnote && !state_.inTable)
            pageBreakNext_ = true;
    } else if (word == "cell") {
        endCell();
    } else if (word == "row") {
        if (table_ && !state_.inFootnote) {
            lineEnded();
            rowOpen_ = false;
            body_.pendingBreak.reset();
        } else {
            endParagraph();
        }
    } else if (word == "trowd") {
        cellEdges_.clear();
    } else if (word == "cellx") {
        // A row of more cells than word processors make (63) keeps its first ones.
        if (cellEdges_.size() < 63)
            cellEdges_.push_back(twips);
    } else if (word == "intbl") {
        state_.inTable = on;
    } else if (word == "pard") {
        paragraph = ParagraphAttributes();
        state_.inTable = false;
        state_.listOverride = 0;
        state_.listLevel = 0;
    } else if (word == "ls") {
        state_.listOverride = std::max(parameter, 0);
    } else if (word == "ilvl") {
        state_.listLevel = std::clamp(parameter, 0, 8);
    } else if (word == "tqr") {
        nextTabKind_ = TabStop::Right;
    } else if (word == "tqc") {
        nextTabKind_ = TabStop::Center;
    } else if (word == "tqdec") {
        nextTabKind_ = TabStop::Decimal;
    } else if (word == "tx" || word == "tb") {
        if (paragraph.tabs.size() < 64)
            paragraph.tabs.push_back(TabStop{std::max(twips, 0), std::exchange(nextTabKind_, TabStop::Left)});
    } else if (word == "sl") {
        paragraph.lineSpacing = twips;
    } else if (word == "slmult") {
        paragraph.lineSpacingMultiple = on;
    } else if (word == "pagebb") {
        paragraph.pageBreakBefore = on;
    } else if (word == "paperw" || word == "paperh" || word == "margl" || word == "margr" ||
               word == "margt" || word == "margb") {
        pageWordSeen_ = true;
        const int value = std::clamp(parameter, 0, kMaxTwips);
        int PageSetup::*field = word == "paperw"   ? &PageSetup::paperWidth
                                : word == "paperh" ? &PageSetup::paperHeight
                                : word == "margl"  ? &PageSetup::marginLeft
                                : word == "margr"  ? &PageSetup::marginRight
                                : word == "margt"  ? &PageSetup::marginTop
                                                   : &PageSetup::marginBottom;
        pageSetup_.*field = value;
    } else if (word == "landscape") {
        pageWordSeen_ = true;
        pageSetup_.landscape = true;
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

// The list table: each list's id and the number format of its levels; the overrides: which
// list each \ls number stands for.
void Parser::listWord(std::string_view word, int parameter)
{
    if (state_.destination == Destination::ListTable) {
        if (word == "list") {
            listDefinitions_.emplace_back();
        } else if (word == "listlevel" && !listDefinitions_.empty()) {
            listDefinitions_.back().levelFormats.push_back(0);
        } else if ((word == "levelnfc" || word == "levelnfcn") && !listDefinitions_.empty() &&
                   !listDefinitions_.back().levelFormats.empty()) {
            listDefinitions_.back().levelFormats.back() = parameter;
        } else if (word == "listid" && !listDefinitions_.empty()) {
            listDefinitions_.back().id = parameter;
        }
        return;
    }
    if (word == "listoverride")
        overrideListId_ = 0;
    else if (word == "listid")
        overrideListId_ = parameter;
    else if (word == "ls" && overrideListId_ != 0)
        listOverrides_[parameter] = overrideListId_;
}

// The list made for the paragraph's \ls and \ilvl, if it has been made.
QTextList* Parser::currentList() const
{
    if (state_.listOverride <= 0 || state_.inFootnote)
        return nullptr;
    const auto made = lists_.find({state_.listOverride, state_.listLevel});
    // A list of the document does not take items of a table being read, which stands in a
    // document of its own until it ends, nor the other way round.
    if (made == lists_.end() || !made->second || made->second->document() != body_.cursor.document())
        return nullptr;
    return made->second.data();
}

// Makes the paragraph at the cursor an item of its list (\ls and \ilvl), making the list on
// its first item. Setting a block's format takes it out of its list, so this follows each.
void Parser::applyList()
{
    if (state_.listOverride <= 0 || state_.inFootnote)
        return;
    QTextCursor& cursor = body_.cursor;
    const std::pair<int, int> key{state_.listOverride, state_.listLevel};
    if (QTextList* made = currentList()) {
        if (cursor.block().textList() != made)
            made->add(cursor.block());
        return;
    }
    int numberFormat = 23;
    const auto listId = listOverrides_.find(state_.listOverride);
    for (const ListDefinition& definition : listDefinitions_)
        if (listId != listOverrides_.end() && definition.id == listId->second &&
            !definition.levelFormats.empty())
            numberFormat =
                definition
                    .levelFormats[std::min<size_t>(state_.listLevel, definition.levelFormats.size() - 1)];
    QTextListFormat format;
    format.setStyle(listStyleOf(numberFormat));
    format.setIndent(state_.listLevel + 1);
    lists_[key] = cursor.createList(format);
}

// Text of a table cell: the table begins at its first cell, a row at its first cell after
// \row, and the cursor goes to the cell being read.
void Parser::enterTableCell()
{
    QTextCursor& cursor = body_.cursor;
    const int columns = std::max<int>(1, static_cast<int>(cellEdges_.size()));
    if (!table_) {
        // The paragraph before the table has ended; the table follows it.
        body_.pendingBreak.reset();
        QTextTableFormat format;
        format.setBorder(1);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        QList<QTextLength> widths;
        int left = 0;
        for (const int edge : cellEdges_) {
            widths.append(QTextLength(QTextLength::FixedLength, std::max(1, edge - left) / kTwipsPerPixel));
            left = edge;
        }
        format.setColumnWidthConstraints(widths);
        tablePosition_ = cursor.position();
        tableDocument_ = std::make_unique<QTextDocument>();
        tableDocument_->setUndoRedoEnabled(false);
        tableEdit_ = QTextCursor(tableDocument_.get());
        tableEdit_.beginEditBlock();
        table_ = tableEdit_.insertTable(1, columns, format);
        tableRow_ = 0;
        tableCell_ = 0;
        rowOpen_ = true;
    } else if (!rowOpen_) {
        // Rows are made ahead, as many again as the table has: a row added at a time cost the
        // square of the rows. Those not read stay behind when the table is placed.
        if (++tableRow_ >= table_->rows()) {
            table_->appendRows(table_->rows());
            ++tableReshapes_;
        }
        tableCell_ = 0;
        rowOpen_ = true;
        if (table_->columns() < columns) {
            table_->appendColumns(columns - table_->columns());
            ++tableReshapes_;
        }
        body_.pendingBreak.reset();
    } else {
        return;
    }
    cursor = table_->cellAt(tableRow_, 0).firstCursorPosition();
    body_.blockFormatted = false;
}

void Parser::endCell()
{
    if (state_.inFootnote)
        return;
    if (!state_.inTable) {
        // A cell mark outside a table's paragraphs (none begun, or \pard has left it): a tab,
        // as readers without tables show it; the text goes after the table.
        appendText(QStringLiteral("\t"));
        flushText();
        return;
    }
    enterTableCell();
    ensureBlock();
    formatCurrentBlock();
    body_.pendingBreak.reset();
    if (!table_)
        return;
    // Cells beyond those the row defines keep to its last cell.
    if (++tableCell_ >= table_->columns())
        return;
    body_.cursor = table_->cellAt(tableRow_, tableCell_).firstCursorPosition();
    body_.blockFormatted = false;
}

// Text after a table: the cursor goes to the paragraph that follows it.
void Parser::leaveTable()
{
    if (!table_)
        return;
    placeTable();
    if (!table_)
        return;
    QTextCursor& cursor = body_.cursor;
    cursor.setPosition(table_->lastPosition());
    cursor.movePosition(QTextCursor::NextBlock);
    table_ = nullptr;
    rowOpen_ = false;
    body_.pendingBreak.reset();
    body_.blockFormatted = false;
}

// Puts the table read into the document where it began, its rows as read (not those made
// ahead) in one step, and the cursor into the same place of the placed table.
void Parser::placeTable()
{
    if (!table_ || !tableDocument_)
        return;
    QTextTable* const read = table_;
    const int rows = std::min(tableRow_ + 1, read->rows());
    const int columns = read->columns();
    const QTextTableCell cursorCell = read->cellAt(body_.cursor.position());
    const int cursorOffset = cursorCell.isValid() ? body_.cursor.position() - cursorCell.firstPosition() : 0;
    tableEdit_.endEditBlock();

    QTextCursor at(document_.get());
    at.setPosition(tablePosition_);
    QTextTable* placed = nullptr;
    if (rows * columns == 1) {
        // One cell is not a selection of cells: its text goes into a table made alike.
        QTextCursor text(tableDocument_.get());
        text.setPosition(read->cellAt(0, 0).firstPosition());
        text.setPosition(read->cellAt(0, 0).lastPosition(), QTextCursor::KeepAnchor);
        placed = at.insertTable(1, 1, read->format());
        at.insertFragment(QTextDocumentFragment(text));
    } else {
        QTextCursor cells(tableDocument_.get());
        cells.setPosition(read->cellAt(0, 0).firstPosition());
        cells.setPosition(read->cellAt(rows - 1, columns - 1).lastPosition(), QTextCursor::KeepAnchor);
        at.insertFragment(QTextDocumentFragment(cells));
        QTextCursor first(document_.get());
        first.setPosition(tablePosition_ + 1);
        placed = first.currentTable();
        // A selection of cells leaves the column widths behind.
        if (placed)
            placed->setFormat(read->format());
    }
    const int cursorRow = cursorCell.isValid() ? std::min(cursorCell.row(), rows - 1) : rows - 1;
    const int cursorColumn = cursorCell.isValid() ? cursorCell.column() : 0;
    tableEdit_ = QTextCursor();
    tableDocument_.reset();
    table_ = placed;
    if (!placed) {
        body_.cursor = at;
        return;
    }
    const QTextTableCell cell = placed->cellAt(cursorRow, cursorColumn);
    body_.cursor = QTextCursor(document_.get());
    body_.cursor.setPosition(std::min(cell.firstPosition() + cursorOffset, cell.lastPosition()));
}

// The input of a group from its opening brace to the reading point, as bytes: a character
// beyond one byte (rich text given as a string) is written as \uN with its stand-in.
QByteArray Parser::rawGroup(qsizetype from) const
{
    const QStringView units = input_.mid(from, tokens_.position() - from);
    QByteArray bytes;
    bytes.reserve(units.size());
    for (const QChar c : units) {
        if (unitsAreBytes_ || c.unicode() < 0x80) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
        } else {
            bytes += "\\u";
            bytes += QByteArray::number(static_cast<qint16>(c.unicode()));
            bytes += '?';
        }
    }
    return bytes;
}

// Page measures that a document leaves out have rich text's defaults (US Letter, margins of
// 1.25 and 1 inch).
void Parser::finishPageSetup()
{
    if (!pageWordSeen_)
        return;
    PageSetup setup = pageSetup_;
    if (setup.paperWidth <= 0)
        setup.paperWidth = 12240;
    if (setup.paperHeight <= 0)
        setup.paperHeight = 15840;
    for (int PageSetup::*margin : {&PageSetup::marginLeft, &PageSetup::marginRight})
        if (setup.*margin <= 0)
            setup.*margin = 1800;
    for (int PageSetup::*margin : {&PageSetup::marginTop, &PageSetup::marginBottom})
        if (setup.*margin <= 0)
            setup.*margin = 1440;
    setPageSetup(*document_, setup);
}

void Parser::fontTableWord(std::string_view word, int parameter)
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

void Parser::colorTableWord(std::string_view word, int parameter)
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

void Parser::pictureWord(std::string_view word, int parameter)
{
    if (word == "pngblip") {
        picture_.type = BlipType::Png;
    } else if (word == "jpegblip") {
        picture_.type = BlipType::Jpeg;
    } else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "pmmetafile" ||
               word == "dibitmap" || word == "wbitmap") {
        picture_.unsupported = true;
        picture_.kind = word == "wmetafile" ? QStringLiteral("WMF")
                        : word == "emfblip" ? QStringLiteral("EMF")
                        : word == "macpict" ? QStringLiteral("PICT")
                                            : QString();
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
    if (picture.unsupported && picture.groupFrom >= 0 && !state_.chars.hidden) {
        insertPlaceholder(picture);
        return;
    }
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

// A picture this box cannot draw (a Windows or enhanced metafile, a Macintosh picture): a
// marked box of its size stands in its place, carrying the picture's rich text, which is
// written back unchanged.
void Parser::insertPlaceholder(const PictureState& picture)
{
    const double widthTwips = (picture.widthGoal > 0 ? picture.widthGoal : 1440) * picture.scaleX / 100.0;
    const double heightTwips = (picture.heightGoal > 0 ? picture.heightGoal : 1440) * picture.scaleY / 100.0;
    QTextImageFormat format;
    format.merge(currentCharFormat());
    const QByteArray raw = rawGroup(picture.groupFrom);
    // One placeholder for every picture of the same size and kind: a document of many
    // pictures has them drawn once.
    QString& name = placeholders_[{qRound(widthTwips), qRound(heightTwips), picture.kind}];
    if (name.isEmpty())
        name = addPlaceholder(*document_, widthTwips, heightTwips, picture.kind);
    format.setName(name);
    format.setWidth(widthTwips / kTwipsPerPixel);
    format.setHeight(heightTwips / kTwipsPerPixel);
    format.setProperty(kKeptPictureProperty, raw);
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
    case Destination::ListTable:
    case Destination::ListOverrides:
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
    appendText(QStringView(&unit, 1));
}

void Parser::appendText(QStringView text)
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
    if (!state_.inFootnote) {
        if (state_.inTable)
            enterTableCell();
        else
            leaveTable();
    }
    TextTarget& into = target();
    if (!into.pendingBreak)
        return;
    into.cursor.insertBlock(paragraphFormat(state_.paragraph), *into.pendingBreak);
    into.pendingBreak.reset();
    into.blockFormatted = false;
    if (!state_.inFootnote)
        currentBlockBreaksPage_ = std::exchange(pageBreakNext_, false);
}

void Parser::formatCurrentBlock()
{
    ParagraphAttributes attributes = state_.paragraph;
    if (!state_.inFootnote && currentBlockBreaksPage_)
        attributes.pageBreakBefore = true;
    QTextBlockFormat blockFormat = paragraphFormat(attributes);
    // A note's paragraphs name the note they belong to.
    if (state_.inFootnote) {
        blockFormat.setProperty(kNoteParagraphProperty, footnoteCount_);
        if (state_.endnote)
            blockFormat.setProperty(kEndnoteProperty, true);
    }
    // An item stays in its list (a list whose last item left it would end).
    if (QTextList* list = currentList(); list && target().cursor.block().textList() == list)
        blockFormat.setObjectIndex(list->objectIndex());
    // Formatted after every run of text: a paragraph that already has the format keeps it, as
    // setting it again would only change it for itself.
    if (target().cursor.blockFormat() != blockFormat)
        target().cursor.setBlockFormat(blockFormat);
    target().blockFormatted = true;
    applyList();
}

// A line of the page ends: a paragraph outside tables, or a table's row.
void Parser::lineEnded()
{
    if (lineLimit_ > 0 && !state_.inFootnote && ++linesEnded_ >= lineLimit_)
        stopped_ = true;
}

void Parser::endParagraph()
{
    if (!state_.inTable)
        lineEnded();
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
    placeTable();
    finishPageSetup();
    setKeptGroups(*document_, keptGroups_);
    if (footnoteDocument_)
        finishTarget(footnotes_);
    const QTextCharFormat lastMark = body_.pendingBreak.value_or(currentCharFormat());
    finishTarget(body_);
    settleNotes();
    appendFootnotes(lastMark);
}

// Gives each note reference of `document` the number `settle` returns for it (0: its raised
// number stays as text, no reference), its characters that number. Several references alike
// side by side are one fragment; the first of them is the reference, the rest text.
template <typename Settle> void settleReferences(QTextDocument& document, Settle settle)
{
    struct Change {
        int position;
        int length;
        QString text;
        QTextCharFormat format;
        int note;
        int settled;
    };
    std::vector<Change> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int note = noteReference(fragment.charFormat());
            if (note <= 0)
                continue;
            const int settled = settle(block, note);
            if (settled != note || fragment.text() != QString::number(note))
                changes.push_back({fragment.position(), fragment.length(), fragment.text(),
                                   fragment.charFormat(), note, settled});
        }
    }
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        QTextCursor cursor(&document);
        cursor.setPosition(change->position);
        cursor.setPosition(change->position + change->length, QTextCursor::KeepAnchor);
        QTextCharFormat plain = change->format;
        plain.clearProperty(kNoteReferenceProperty);
        const QString number = QString::number(change->note);
        if (change->settled <= 0 || !change->text.startsWith(number)) {
            cursor.setCharFormat(plain);
            continue;
        }
        QTextCharFormat reference = change->format;
        reference.setProperty(kNoteReferenceProperty, change->settled);
        cursor.insertText(QString::number(change->settled), reference);
        if (change->text.size() > number.size())
            cursor.insertText(change->text.mid(number.size()), plain);
    }
}

// The notes as the writer puts them back, so that the document written and read again has the
// same notes in the same places under the same numbers: a note belongs to its first reference in
// the text, and the notes are numbered from 1 in that order. A reference to a note that is not
// there, or to one that an earlier reference names, stays as its raised number; a note that no
// reference names stays as paragraphs of the text, before the notes.
void Parser::settleNotes()
{
    std::set<int> present;
    if (footnoteDocument_)
        for (QTextBlock block = footnoteDocument_->begin(); block.isValid(); block = block.next())
            if (const int note = noteOfParagraph(block.blockFormat()); note > 0)
                present.insert(note);
    std::map<int, int> numbers; // as read, as settled
    settleReferences(*document_, [&](const QTextBlock&, int note) {
        if (!present.contains(note) || numbers.contains(note))
            return 0;
        const int settled = static_cast<int>(numbers.size()) + 1;
        numbers[note] = settled;
        return settled;
    });
    if (!footnoteDocument_)
        return;
    // Inside a note its own number.
    settleReferences(*footnoteDocument_, [&](const QTextBlock& block, int note) {
        const auto settled = numbers.find(noteOfParagraph(block.blockFormat()));
        return settled == numbers.end() || settled->first != note ? 0 : settled->second;
    });
    bool inOrder = true;
    bool noteSeen = false;
    for (QTextBlock block = footnoteDocument_->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const auto settled = numbers.find(noteOfParagraph(format));
        if (settled == numbers.end()) {
            format.clearProperty(kNoteParagraphProperty);
            format.clearProperty(kEndnoteProperty);
            inOrder = inOrder && !noteSeen;
        } else {
            format.setProperty(kNoteParagraphProperty, settled->second);
            noteSeen = true;
        }
        QTextCursor(block).setBlockFormat(format);
    }
    if (inOrder)
        return;
    // The paragraphs of text come before the notes: the gathered paragraphs are laid anew.
    auto ordered = std::make_unique<QTextDocument>();
    ordered->setUndoRedoEnabled(false);
    QTextCursor into(ordered.get());
    bool first = true;
    for (const bool notes : {false, true}) {
        for (QTextBlock block = footnoteDocument_->begin(); block.isValid(); block = block.next()) {
            if ((noteOfParagraph(block.blockFormat()) > 0) != notes)
                continue;
            if (!first)
                into.insertBlock(block.blockFormat(), block.charFormat());
            first = false;
            into.setBlockFormat(block.blockFormat());
            into.setBlockCharFormat(block.charFormat());
            QTextCursor whole(block);
            whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            into.insertFragment(whole.selection());
        }
    }
    copyPictures(*footnoteDocument_, *ordered);
    footnoteDocument_ = std::move(ordered);
    footnotes_.cursor = QTextCursor(footnoteDocument_.get());
    footnotes_.cursor.beginEditBlock();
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
    // Runs mostly repeat a few looks (a bold heading, the text after it, the paragraph mark):
    // the format of each recent look is made once.
    const auto known =
        std::ranges::find(recentLooks_, attributes, &std::pair<CharAttributes, QTextCharFormat>::first);
    if (known != recentLooks_.end())
        return known->second;
    if (recentLooks_.size() >= kRecentLooks)
        recentLooks_.erase(recentLooks_.begin());
    return recentLooks_.emplace_back(attributes, toCharFormat(attributes)).second;
}

const QTextBlockFormat& Parser::paragraphFormat(const ParagraphAttributes& attributes)
{
    if (!lastParagraph_ || lastParagraph_->first != attributes) {
        QTextBlockFormat format;
        applyParagraphAttributes(format, attributes);
        lastParagraph_.emplace(attributes, format);
    }
    return lastParagraph_->second;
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

RtfReadResult RtfReader::readStart(const QByteArray& rtf, int lines)
{
    const QString units = QString::fromLatin1(rtf);
    RtfReadResult result = Parser(units, true, std::max(lines, 1)).run();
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

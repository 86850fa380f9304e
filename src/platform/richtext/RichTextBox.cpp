#include "platform/richtext/RichTextBox.h"

#include "platform/files/NativeNames.h"
#include "platform/files/TemporaryFiles.h"

#include "platform/print/Surface.h"
#include "platform/print/WinColor.h"
#include "platform/richtext/DocumentPart.h"
#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/HiddenText.h"
#include "platform/richtext/NoteArea.h"
#include "platform/richtext/PlainTextFile.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/SelPrinter.h"
#include "platform/richtext/SelectionAttributes.h"
#include "platform/richtext/TextPositions.h"
#include "platform/richtext/TwipLayout.h"

#include <QFile>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace richtext {

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kApplicationRtfMime = QStringLiteral("application/rtf");

std::function<void()>& unreadablePasteHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Case folding for Find: the four Turkish i letters count as one.
QChar foldForFind(QChar c)
{
    switch (c.unicode()) {
    case u'I':
    case u'\x0130':
    case u'\x0131':
        return QChar(u'i');
    default:
        return c.toCaseFolded();
    }
}

// Groups several edits so that Change is reported once, after the last of them.
class ChangeBatch {
public:
    explicit ChangeBatch(int& depth, bool& changed, std::function<void()> report)
        : depth_(depth), changed_(changed), report_(std::move(report))
    {
        ++depth_;
    }
    ~ChangeBatch()
    {
        if (--depth_ == 0 && std::exchange(changed_, false))
            report_();
    }

private:
    int& depth_;
    bool& changed_;
    std::function<void()> report_;
};

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    showHiddenTextAsNothing(*document());
    // Rich text puts its default tab stops every half inch.
    setTabStopDistance(720 / kTwipsPerPixel);
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::contentChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::checkSelection);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::checkSelection);
    MarkUnchanged();
}

RichTextBox::~RichTextBox() = default;

// --- Whole content ---------------------------------------------------------------------------

QString RichTextBox::Text() const
{
    return TextPositions::plainText(*document());
}

int RichTextBox::TextLength() const
{
    return TextPositions::length(*document());
}

void RichTextBox::SetText(const QString& text)
{
    ChangeBatch batch(batch_, changedInBatch_, [this] { emit Change(); });
    // The new text takes the format of the first character it replaces.
    QTextCursor first(document());
    first.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = first.charFormat();
    // One edit: the old text is not laid out to find its end, nor the new one piece by piece.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockCharFormat(format);
    cursor.setCharFormat(format);
    insertPlainText(cursor, text);
    cursor.endEditBlock();
    document()->clearUndoRedoStacks();
    ++unrecordedEdits_;
    Select(0, 0);
}

QString RichTextBox::TextRTF() const
{
    // Written once for each state of the document: a record window reads its report for the
    // change snapshot and for the stored value, both of the same text. What the document says of
    // itself (page, kept groups) and its base font are written too, and change without an edit.
    const QTextDocument& content = *document();
    WrittenRtf now{QString(), pageSetup(content), keptGroups(content), content.defaultFont()};
    if (!written_ || written_->page != now.page || written_->kept != now.kept || written_->font != now.font) {
        now.rtf = QString::fromLatin1(RtfWriter::write(content));
        written_ = std::move(now);
    }
    return written_->rtf;
}

void RichTextBox::SetTextRTF(const QString& rtf)
{
    if (!RtfReader::looksLikeRtf(rtf)) {
        SetText(rtf);
        return;
    }
    insertRead(RtfReader::read(rtf), true);
}

void RichTextBox::insertRead(RtfReadResult read, bool wholeContent)
{
    // The whole content is the read document itself: handed over, it is laid out as far as
    // the box shows it, where a copy of it into the box's own document would be laid out whole.
    // While the layout is held, or the document's layout is off, a composer works on the box's
    // own document, which stays (and is not laid out while it is composed).
    if (wholeContent && layoutHeld_ == 0 && document()->isLayoutEnabled()) {
        takeDocument(std::move(read.document));
        return;
    }
    ChangeBatch batch(batch_, changedInBatch_, [this] { emit Change(); });
    const QTextDocument& source = *read.document;
    QTextCursor cursor = wholeContent ? QTextCursor(document()) : editCursor();
    if (wholeContent) {
        document()->clear();
        cursor = QTextCursor(document());
        // The first paragraph takes the read one's format; clear() left a plain one. Its list,
        // an object of the read document, comes with the inserted text.
        QTextBlockFormat first = source.firstBlock().blockFormat();
        first.clearProperty(QTextFormat::ObjectIndex);
        cursor.setBlockFormat(first);
        cursor.setBlockCharFormat(source.firstBlock().charFormat());
    }
    cursor.beginEditBlock();
    // Rich text with nothing in it still replaces the selection.
    cursor.removeSelectedText();
    if (!source.isEmpty())
        cursor.insertFragment(QTextDocumentFragment(&source));
    copyPictures(source, *document());
    cursor.endEditBlock();
    if (wholeContent) {
        copyDocumentProperties(source, *document());
        written_.reset();
        document()->clearUndoRedoStacks();
        ++unrecordedEdits_;
        Select(0, 0);
    } else {
        setEditCursor(cursor);
    }
}

void RichTextBox::takeDocument(std::unique_ptr<QTextDocument> read)
{
    ChangeBatch batch(batch_, changedInBatch_, [this] { emit Change(); });
    QTextDocument* const previous = document();
    // What the box set on its document holds for the new one: the font of text without a font
    // of its own, the tab stops, the margin and the undo history's switch.
    read->setDefaultFont(previous->defaultFont());
    read->setDefaultTextOption(previous->defaultTextOption());
    read->setDocumentMargin(previous->documentMargin());
    read->setIndentWidth(previous->indentWidth());
    read->setUseDesignMetrics(previous->useDesignMetrics());
    read->setUndoRedoEnabled(previous->isUndoRedoEnabled());
    read->clearUndoRedoStacks();
    // Laid out once, by the editor at its width: a null page size lays nothing out before.
    read->setPageSize(QSizeF(0, 0));
    QTextDocument* const taken = read.release();
    taken->setParent(this);
    disconnect(previous, &QTextDocument::contentsChanged, this, &RichTextBox::contentChanged);
    // The editor's first document is its own and goes when it is replaced; later ones are the
    // box's to delete.
    const bool ownedByTheBox = previous->parent() == this;
    setDocument(taken);
    if (ownedByTheBox)
        delete previous;
    showHiddenTextAsNothing(*taken);
    connect(taken, &QTextDocument::contentsChanged, this, &RichTextBox::contentChanged);
    // The caret at the start, typing in the format of the text there, as reading leaves it.
    setTextCursor(QTextCursor(taken));
    written_.reset();
    layout_.reset();
    pinned_.reset();
    ++unrecordedEdits_;
    changedInBatch_ = true;
    // The caret may stand where it stood, but on other text of another format.
    lastSelection_ = textSelection();
    emit SelChange();
}

// --- Selection -------------------------------------------------------------------------------

RichTextBox::TextRange RichTextBox::textSelection() const
{
    const QTextCursor cursor = editCursor();
    if (pinned_ && cursor.anchor() == pinnedAnchor_ && cursor.position() == pinnedPosition_)
        return *pinned_;
    const int start = TextPositions::fromDocument(*document(), cursor.selectionStart());
    const int end = TextPositions::fromDocument(*document(), cursor.selectionEnd());
    return {start, end - start};
}

std::pair<int, int> RichTextBox::documentSelection() const
{
    const QTextCursor cursor = editCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

int RichTextBox::SelStart() const
{
    return textSelection().start;
}

void RichTextBox::SetSelStart(int position)
{
    Select(position, 0);
}

int RichTextBox::SelLength() const
{
    return textSelection().length;
}

void RichTextBox::SetSelLength(int length)
{
    Select(SelStart(), length);
}

void RichTextBox::Select(int start, int length)
{
    const int total = TextPositions::length(*document());
    const int from = std::clamp(start, 0, total);
    const int to = std::clamp(from + std::max(length, 0), from, total);
    const int documentFrom = TextPositions::toDocument(*document(), from, false);
    const int documentTo = to == from ? documentFrom : TextPositions::toDocument(*document(), to, true);
    QTextCursor cursor(document());
    cursor.setPosition(documentFrom);
    cursor.setPosition(documentTo, QTextCursor::KeepAnchor);
    pinned_ = TextRange{from, to - from};
    pinnedAnchor_ = documentFrom;
    pinnedPosition_ = documentTo;
    setEditCursor(cursor);
    checkSelection();
}

QString RichTextBox::textBetween(int start, int end) const
{
    if (end <= start)
        return {};
    const QTextDocument& doc = *document();
    const QTextBlock first = doc.findBlock(TextPositions::toDocument(doc, start));
    const QTextBlock last = doc.findBlock(TextPositions::toDocument(doc, end, true));
    QString text;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block != first)
            text += QStringLiteral("\r\n");
        text += block.text().replace(QChar::LineSeparator, QChar(u'\v'));
        if (block == last)
            break;
    }
    const int firstStart = first.position() + first.blockNumber();
    return text.mid(start - firstStart, end - start);
}

QString RichTextBox::SelText() const
{
    const TextRange range = textSelection();
    return textBetween(range.start, range.start + range.length);
}

void RichTextBox::SetSelText(const QString& text)
{
    ChangeBatch batch(batch_, changedInBatch_, [this] { emit Change(); });
    QTextCursor cursor = editCursor();
    cursor.beginEditBlock();
    insertPlainText(cursor, text);
    cursor.endEditBlock();
    setEditCursor(cursor);
}

void RichTextBox::insertPlainText(QTextCursor& cursor, const QString& text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    normal.replace(u'\v', QChar::LineSeparator);
    const QStringList paragraphs = normal.split(u'\n');
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        if (!paragraphs[i].isEmpty())
            cursor.insertText(paragraphs[i]);
    }
}

QString RichTextBox::SelRTF() const
{
    const auto [from, to] = documentSelection();
    return QString::fromLatin1(RtfWriter::write(*document(), from, to));
}

void RichTextBox::SetSelRTF(const QString& rtf)
{
    if (!RtfReader::looksLikeRtf(rtf)) {
        SetSelText(rtf);
        return;
    }
    insertRead(RtfReader::read(rtf), false);
}

std::vector<CharAttributes> RichTextBox::selectedCharacters() const
{
    const auto [from, to] = documentSelection();
    if (from == to)
        return {charAttributes(editCursor().charFormat(), document()->defaultFont())};
    return charactersIn(*document(), from, to);
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat& modifier)
{
    ChangeBatch batch(batch_, changedInBatch_, [this] { emit Change(); });
    QTextCursor cursor = editCursor();
    cursor.mergeCharFormat(modifier);
    if (!cursor.hasSelection() && cursor.block().length() == 1)
        cursor.mergeBlockCharFormat(modifier);
    setEditCursor(cursor);
}

std::optional<QString> RichTextBox::SelFontName() const
{
    return uniformValue<QString>(selectedCharacters(), [](const CharAttributes& a) { return a.fontName; });
}

void RichTextBox::SetSelFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    QTextCharFormat modifier;
    setFontName(modifier, name);
    mergeSelectionFormat(modifier);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    return uniformValue<double>(selectedCharacters(), [](const CharAttributes& a) { return a.pointSize; });
}

void RichTextBox::SetSelFontSize(double points)
{
    if (!(points > 0))
        return;
    QTextCharFormat modifier;
    modifier.setFontPointSize(points);
    mergeSelectionFormat(modifier);
}

std::optional<bool> RichTextBox::SelBold() const
{
    return uniformValue<bool>(selectedCharacters(), [](const CharAttributes& a) { return a.bold; });
}

void RichTextBox::SetSelBold(bool on)
{
    QTextCharFormat modifier;
    modifier.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(modifier);
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return uniformValue<bool>(selectedCharacters(), [](const CharAttributes& a) { return a.italic; });
}

void RichTextBox::SetSelItalic(bool on)
{
    QTextCharFormat modifier;
    modifier.setFontItalic(on);
    mergeSelectionFormat(modifier);
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return uniformValue<bool>(selectedCharacters(), [](const CharAttributes& a) { return a.underline; });
}

void RichTextBox::SetSelUnderline(bool on)
{
    QTextCharFormat modifier;
    modifier.setFontUnderline(on);
    mergeSelectionFormat(modifier);
}

std::optional<bool> RichTextBox::SelStrikeThru() const
{
    return uniformValue<bool>(selectedCharacters(), [](const CharAttributes& a) { return a.strikeThru; });
}

void RichTextBox::SetSelStrikeThru(bool on)
{
    QTextCharFormat modifier;
    modifier.setFontStrikeOut(on);
    mergeSelectionFormat(modifier);
}

std::optional<qint32> RichTextBox::SelColor() const
{
    return uniformValue<qint32>(selectedCharacters(),
                                [](const CharAttributes& a) { return toWindowsColor(a.color); });
}

void RichTextBox::SetSelColor(qint32 windowsColor)
{
    QTextCharFormat modifier;
    modifier.setForeground(printing::colorFromWin(windowsColor));
    mergeSelectionFormat(modifier);
}

void RichTextBox::SetSelFont(const printing::FontStyle& font, qint32 windowsColor)
{
    QTextCharFormat modifier;
    if (!font.name.trimmed().isEmpty())
        setFontName(modifier, font.name);
    if (font.size > 0)
        modifier.setFontPointSize(font.size);
    modifier.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    modifier.setFontItalic(font.italic);
    modifier.setFontUnderline(font.underline);
    modifier.setFontStrikeOut(font.strikethru);
    modifier.setForeground(printing::colorFromWin(windowsColor));
    mergeSelectionFormat(modifier);
}

void RichTextBox::changeSelectedParagraphs(const std::function<void(ParagraphAttributes&)>& edit)
{
    ChangeBatch batch(batch_, changedInBatch_, [this] { emit Change(); });
    const auto [from, to] = documentSelection();
    const int last = to > from ? to - 1 : from;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= last;
         block = block.next()) {
        ParagraphAttributes attributes = paragraphAttributes(block.blockFormat());
        edit(attributes);
        QTextBlockFormat format = block.blockFormat();
        applyParagraphAttributes(format, attributes);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

std::optional<Alignment> RichTextBox::SelAlignment() const
{
    const auto [from, to] = documentSelection();
    return uniformValue<Alignment>(paragraphsIn(*document(), from, to),
                                   [](const ParagraphAttributes& p) { return p.alignment; });
}

void RichTextBox::SetSelAlignment(Alignment alignment)
{
    changeSelectedParagraphs([alignment](ParagraphAttributes& p) { p.alignment = alignment; });
}

std::optional<int> RichTextBox::SelIndent() const
{
    const auto [from, to] = documentSelection();
    return uniformValue<int>(paragraphsIn(*document(), from, to),
                             [](const ParagraphAttributes& p) { return p.leftIndent + p.firstLineIndent; });
}

void RichTextBox::SetSelIndent(int twips)
{
    changeSelectedParagraphs([twips](ParagraphAttributes& p) {
        const int hanging = -p.firstLineIndent;
        p.leftIndent = twips + hanging;
    });
}

std::optional<int> RichTextBox::SelRightIndent() const
{
    const auto [from, to] = documentSelection();
    return uniformValue<int>(paragraphsIn(*document(), from, to),
                             [](const ParagraphAttributes& p) { return p.rightIndent; });
}

void RichTextBox::SetSelRightIndent(int twips)
{
    changeSelectedParagraphs([twips](ParagraphAttributes& p) { p.rightIndent = twips; });
}

std::optional<int> RichTextBox::SelHangingIndent() const
{
    const auto [from, to] = documentSelection();
    return uniformValue<int>(paragraphsIn(*document(), from, to),
                             [](const ParagraphAttributes& p) { return -p.firstLineIndent; });
}

void RichTextBox::SetSelHangingIndent(int twips)
{
    changeSelectedParagraphs([twips](ParagraphAttributes& p) {
        const int firstLine = p.leftIndent + p.firstLineIndent;
        p.leftIndent = firstLine + twips;
        p.firstLineIndent = -twips;
    });
}

// --- Layout ----------------------------------------------------------------------------------

void RichTextBox::SetRightMargin(int twips)
{
    rightMargin_ = std::max(twips, 0);
    layout_.reset();
    if (layoutHeld_ == 0)
        applyWrap();
}

void RichTextBox::applyWrap()
{
    if (rightMargin_ > 0) {
        const int pixels = static_cast<int>(std::lround(rightMargin_ / kTwipsPerPixel));
        // Already wrapping there, with the document's page at that width: the editor would lay
        // the whole text out again for a width it has (a window sets its margin after each
        // report it loads).
        if (lineWrapMode() == QTextEdit::FixedPixelWidth && lineWrapColumnOrWidth() == pixels &&
            document()->pageSize() == QSizeF(pixels, -1))
            return;
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(pixels);
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

QTextCursor RichTextBox::editCursor() const
{
    return heldCursor_ ? *heldCursor_ : textCursor();
}

void RichTextBox::setEditCursor(const QTextCursor& cursor)
{
    if (heldCursor_) {
        *heldCursor_ = cursor;
        checkSelection(); // as the editor's report of a moved caret would
    } else
        setTextCursor(cursor);
}

void RichTextBox::holdLayout()
{
    if (layoutHeld_++ > 0)
        return;
    heldPageSize_ = document()->pageSize();
    heldRightMargin_ = rightMargin_;
    document()->setPageSize(QSizeF(0, 0)); // a null size: Qt lays out nothing
    heldCursor_ = textCursor();
}

void RichTextBox::releaseLayout()
{
    if (--layoutHeld_ > 0)
        return;
    setTextCursor(*std::exchange(heldCursor_, std::nullopt));
    // One full layout: at the margin set while held, or at the width the box had.
    if (rightMargin_ != heldRightMargin_)
        applyWrap();
    else
        document()->setPageSize(heldPageSize_);
}

double RichTextBox::layoutWidth() const
{
    if (rightMargin_ > 0)
        return rightMargin_;
    return std::max(1.0, (viewport()->width() - 2 * document()->documentMargin()) * kTwipsPerPixel);
}

const TwipLayout& RichTextBox::layout() const
{
    if (!layout_ || layout_->width() != layoutWidth())
        layout_ = std::make_unique<TwipLayout>(*document(), layoutWidth());
    return *layout_;
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    keyWithinPart(*this, event, [this](QKeyEvent* key) { QTextEdit::keyPressEvent(key); });
}

void RichTextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    if (rightMargin_ == 0)
        layout_.reset();
}

int RichTextBox::GetLineFromChar(int position) const
{
    return layout().lineOf(TextPositions::toDocument(*document(), position));
}

std::vector<WalkCharacter> RichTextBox::CharacterWalk() const
{
    const QTextDocument& doc = *document();
    const TwipLayout& lines = layout();
    const QString text = Text();
    const int total = static_cast<int>(text.size());
    // The font and colour of every document position, taken in one pass over the runs: each
    // run's look is worked out once and shared by its characters.
    struct Look {
        printing::FontStyle font;
        qint32 color = 0;
    };
    const auto lookOf = [](const CharAttributes& attributes) {
        return std::make_shared<const Look>(Look{fontStyleOf(attributes), toWindowsColor(attributes.color)});
    };
    std::vector<std::shared_ptr<const Look>> looks(static_cast<size_t>(doc.characterCount()));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto look = lookOf(charAttributes(fragment.charFormat(), doc.defaultFont()));
            for (int p = fragment.position(); p < fragment.position() + fragment.length(); ++p)
                looks[static_cast<size_t>(p)] = look;
        }
        const int separator = block.position() + block.length() - 1;
        looks[static_cast<size_t>(separator)] = lookOf(characterAt(doc, separator));
    }
    std::vector<WalkCharacter> walk;
    walk.reserve(static_cast<size_t>(total) + 1);
    // The paragraph of the position before, whose indent and page break its next positions share.
    QTextBlock paragraphBlock;
    ParagraphAttributes paragraph;
    for (int i = 0; i <= total; ++i) {
        const int position = TextPositions::toDocument(doc, i);
        WalkCharacter step;
        if (i < total) {
            step.text = text.mid(i, 1);
            const Look& look = *looks[static_cast<size_t>(position)];
            step.font = look.font;
            step.color = look.color;
        } else {
            QTextCursor end(const_cast<QTextDocument*>(&doc));
            end.movePosition(QTextCursor::End);
            const CharAttributes attributes = charAttributes(end.charFormat(), doc.defaultFont());
            step.font = fontStyleOf(attributes);
            step.color = toWindowsColor(attributes.color);
        }
        const QTextBlock block = doc.findBlock(position);
        if (block != paragraphBlock) {
            paragraphBlock = block;
            paragraph = paragraphAttributes(block.blockFormat());
        }
        step.indent = paragraph.leftIndent + paragraph.firstLineIndent;
        step.startsPage = paragraph.pageBreakBefore && block.position() == position && block.blockNumber() > 0;
        step.line = lines.lineOf(position);
        walk.push_back(std::move(step));
    }
    for (size_t i = 0; i + 1 < walk.size(); ++i)
        walk[i].endsLine = walk[i + 1].line != walk[i].line;
    return walk;
}

// --- Search, files, undo, printing -------------------------------------------------------------

int RichTextBox::Find(const QString& what, int start, int end)
{
    if (what.isEmpty())
        return -1;
    const QString text = Text();
    const int total = static_cast<int>(text.size());
    const int last = end < 0 ? total : std::min(end, total);
    const int length = static_cast<int>(what.size());
    QString needle;
    for (const QChar c : what)
        needle += foldForFind(c);
    for (int at = std::max(start, 0); at + length <= last; ++at) {
        bool match = true;
        for (int k = 0; k < length && match; ++k)
            match = foldForFind(text[at + k]) == needle[k];
        if (match) {
            Select(at, length);
            return at;
        }
    }
    return -1;
}

bool RichTextBox::LoadFile(const QString& path, FileType type, QString* error, bool* complete)
{
    if (complete)
        *complete = false;
    // Opened by the bytes of its name, which need not be UTF-8.
    QFile file;
    if (!files::openFile(file, path, QIODevice::ReadOnly, error))
        return false;
    const QByteArray bytes = file.readAll();
    if (type == FileType::Text) {
        SetText(PlainTextFile::decode(bytes));
        if (complete)
            *complete = true;
        return true;
    }
    if (!RtfReader::looksLikeRtf(bytes)) {
        if (error)
            *error = tr("The file is not rich text: %1").arg(files::shownPath(path));
        return false;
    }
    RtfReadResult read = RtfReader::read(bytes);
    if (complete)
        *complete = read.complete;
    insertRead(std::move(read), true);
    return true;
}

void RichTextBox::SetDocument(const QTextDocument& document)
{
    RtfReadResult copy;
    copy.document.reset(document.clone());
    copyPictures(document, *copy.document);
    copyDocumentProperties(document, *copy.document);
    copy.complete = true;
    insertRead(std::move(copy), true);
}

bool RichTextBox::SaveFile(const QString& path, FileType type, QString* error) const
{
    const QByteArray bytes =
        type == FileType::Rtf ? RtfWriter::write(*document()) : PlainTextFile::encode(Text());
    // Written whole under a temporary name that carries the program's mark, then put in place.
    return files::writeWholeFile(path, bytes, error);
}

bool RichTextBox::CanUndo() const
{
    return document()->isUndoAvailable();
}

// The document's own modified flag follows its undo history: an edit sets it, undoing or
// redoing back to the state where it was cleared clears it. What the history does not hold is
// counted beside it.
void RichTextBox::MarkUnchanged()
{
    QTextDocument& content = *document();
    content.setModified(false);
    mark_ = {unrecordedEdits_, pageSetup(content), keptGroups(content), content.defaultFont()};
}

bool RichTextBox::ChangedSinceMark() const
{
    const QTextDocument& content = *document();
    return content.isModified() || unrecordedEdits_ != mark_.unrecordedEdits || pageSetup(content) != mark_.page ||
           keptGroups(content) != mark_.kept || content.defaultFont() != mark_.font;
}

void RichTextBox::SelPrint(printing::Surface& surface) const
{
    auto [from, to] = documentSelection();
    if (from == to) {
        from = 0;
        to = document()->characterCount() - 1;
    }
    // The part is drawn as the box holds it: a round trip through rich text would round
    // fractional sizes (9.75 points) to half points.
    const std::unique_ptr<QTextDocument> part = documentPart(*document(), from, to);
    double width = rightMargin_;
    if (width <= 0) {
        const double left = surface.toTwips(QPointF(surface.CurrentX(), surface.CurrentY())).x();
        width = surface.widthToTwips(surface.ScaleWidth()) - left;
    }
    printDocument(*part, surface, width);
}

// --- Clipboard -------------------------------------------------------------------------------

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QByteArray rtf = SelRTF().toLatin1();
    data->setData(kRtfMime, rtf);
    data->setData(kApplicationRtfMime, rtf);
    data->setText(SelText());
    return data;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(kRtfMime) || source->hasFormat(kApplicationRtfMime) || source->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    for (const QString& mime : {kRtfMime, kApplicationRtfMime}) {
        if (source->hasFormat(mime)) {
            pasteRtf(RtfReader::read(source->data(mime)));
            return;
        }
    }
    if (!source->hasText())
        return;
    // Rich text given as text comes back formatted.
    const QString text = source->text();
    if (RtfReader::looksLikeRtf(text))
        pasteRtf(RtfReader::read(text));
    else
        SetSelText(text);
}

void RichTextBox::pasteRtf(RtfReadResult read)
{
    if (read.document->isEmpty()) {
        if (const std::function<void()>& tell = unreadablePasteHandler())
            tell();
        return;
    }
    insertRead(std::move(read), false);
}

void setUnreadablePasteHandler(std::function<void()> handler)
{
    unreadablePasteHandler() = std::move(handler);
}

// --- Events ----------------------------------------------------------------------------------

void RichTextBox::contentChanged()
{
    if (!document()->isUndoRedoEnabled())
        ++unrecordedEdits_;
    written_.reset();
    layout_.reset();
    pinned_.reset();
    if (batch_ > 0)
        changedInBatch_ = true;
    else
        emit Change();
    checkSelection();
}

void RichTextBox::checkSelection()
{
    const TextRange now = textSelection();
    if (now == lastSelection_)
        return;
    lastSelection_ = now;
    emit SelChange();
}

} // namespace richtext

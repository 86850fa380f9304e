#pragma once

#include "platform/print/FontStyle.h"
#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/WalkCharacter.h"

#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace printing {
class Surface;
}

namespace richtext {

class TwipLayout;
struct RtfReadResult;

// The rich-text box of the windows: a text editor whose content is stored as rich text
// (RTF), with the properties the windows read and set.
//
// Positions run over the plain text `Text`, in which a paragraph end is two characters,
// carriage return and line feed. The selection properties (Sel...) report the selection's
// value, or nothing (std::nullopt) when the selection mixes values; with nothing selected
// they report and set the format of the text typed next. Measures are in twips. Lines are
// laid out at a fixed twip resolution (see TwipLayout), so GetLineFromChar, the character
// walk and SelPrint break lines alike on screen, on the preview page and on the printer.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    enum class FileType { Rtf = 0, Text = 1 };

    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // --- Whole content -------------------------------------------------------------------
    QString Text() const;
    // The length of `Text`, without building it: 0 when the box is empty.
    int TextLength() const;
    void SetText(const QString& text);
    // The content as rich text. Setting text that is not rich text puts it in as plain text;
    // damaged rich text puts in what could be read.
    QString TextRTF() const;
    void SetTextRTF(const QString& rtf);

    // --- Selection -----------------------------------------------------------------------
    int SelStart() const;
    void SetSelStart(int position); // also empties the selection
    int SelLength() const;
    void SetSelLength(int length);
    void Select(int start, int length);
    QString SelText() const;
    void SetSelText(const QString& text); // line ends (CR LF, CR or LF) become paragraph ends
    QString SelRTF() const;
    void SetSelRTF(const QString& rtf);

    std::optional<QString> SelFontName() const;
    void SetSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void SetSelFontSize(double points);
    std::optional<bool> SelBold() const;
    void SetSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void SetSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void SetSelUnderline(bool on);
    std::optional<bool> SelStrikeThru() const;
    void SetSelStrikeThru(bool on);
    // A Windows colour value (&H00BBGGRR); the automatic colour reads as black.
    std::optional<qint32> SelColor() const;
    void SetSelColor(qint32 windowsColor);

    // Name, size, the four effects and the colour at once, as the seven properties above
    // set one after the other would (a composer sets them before every piece it appends).
    void SetSelFont(const printing::FontStyle& font, qint32 windowsColor);

    std::optional<Alignment> SelAlignment() const;
    void SetSelAlignment(Alignment alignment);
    // The first line's left edge, the right indent, and how far the later lines of a
    // paragraph start to the right of the first, in twips.
    std::optional<int> SelIndent() const;
    void SetSelIndent(int twips);
    std::optional<int> SelRightIndent() const;
    void SetSelRightIndent(int twips);
    std::optional<int> SelHangingIndent() const;
    void SetSelHangingIndent(int twips);

    // --- Layout --------------------------------------------------------------------------
    // The width at which lines wrap, in twips from the box's left edge; 0 wraps at the box's
    // own width.
    int RightMargin() const { return rightMargin_; }
    void SetRightMargin(int twips);
    // The display line (from 0) that holds a text position.
    int GetLineFromChar(int position) const;
    // What selecting each character in turn reports, for positions 0 to the text's length.
    std::vector<WalkCharacter> CharacterWalk() const;

    // --- Search, files, undo, printing -----------------------------------------------------
    // The first position at or after `start` (and ending by `end`, -1 for the text's end)
    // where `what` stands, letter case ignored (Turkish dotted and dotless i alike); it
    // becomes the selection. -1 when not found.
    int Find(const QString& what, int start = 0, int end = -1);
    // Loads a file as rich text or plain text. False, with the reason, when it cannot be
    // read or is not rich text; the box then keeps its content. Rich text that is damaged or
    // cut short loads as far as it could be read; `complete` then tells false.
    bool LoadFile(const QString& path, FileType type = FileType::Rtf, QString* error = nullptr,
                  bool* complete = nullptr);
    bool SaveFile(const QString& path, FileType type = FileType::Rtf, QString* error = nullptr) const;
    // Makes a copy of a document read from rich text (with its pictures, page and kept parts)
    // the box's content, as LoadFile makes what it read: a document read once and kept is shown
    // in a box again without reading it again.
    void SetDocument(const QTextDocument& document);
    void Undo() { undo(); }
    bool CanUndo() const;
    // A mark of the content's state, which tells without reading the text whether the content
    // has changed since: a window marks the document it has saved and asks after each change.
    // Every edit counts, of text or of format, typed or set by a property, also one that puts
    // the text back as it was (typing a letter and erasing it); undoing or redoing to the
    // marked state reads as unchanged again. An edit the undo history does not hold counts until
    // the next mark, whatever follows: the whole content replaced (SetText, SetTextRTF,
    // LoadFile, SetDocument) or an edit made while the document's undo history is switched off.
    // So does a page, kept part or base font that differs from the marked one. The history is
    // cleared only by the box (a history cleared from outside after the mark is not seen). A box
    // not yet marked is marked as it was made.
    void MarkUnchanged();
    bool ChangedSinceMark() const;
    // Draws the selection (the whole content when nothing is selected) onto a surface from
    // its current position, lines broken at the right margin, or at the room left on the
    // surface when the margin is 0.
    void SelPrint(printing::Surface& surface) const;

signals:
    // The content changed (text or format).
    void Change();
    // The selection or the caret moved.
    void SelChange();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void resizeEvent(QResizeEvent* event) override;
    // The keys keep the caret in the document's text or in its notes (NoteArea.h).
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TextRange {
        int start = 0;
        int length = 0;
        friend bool operator==(const TextRange&, const TextRange&) = default;
    };

    TextRange textSelection() const;
    // The selection in document positions.
    std::pair<int, int> documentSelection() const;
    QString textBetween(int start, int end) const;
    std::vector<CharAttributes> selectedCharacters() const;
    void mergeSelectionFormat(const QTextCharFormat& modifier);
    void changeSelectedParagraphs(const std::function<void(ParagraphAttributes&)>& edit);
    void insertPlainText(QTextCursor& cursor, const QString& text);
    void insertRead(RtfReadResult read, bool wholeContent);
    // Pastes rich text at the selection; what reads as nothing is told, not pasted.
    void pasteRtf(RtfReadResult read);
    // Makes a document read from rich text the box's content, in place of the one it held.
    void takeDocument(std::unique_ptr<QTextDocument> read);
    void contentChanged();
    void checkSelection();
    const TwipLayout& layout() const;
    double layoutWidth() const;
    // Wraps lines at the right margin, or at the box's width when the margin is 0.
    void applyWrap();
    // The caret and selection the box's properties read and set. While the layout is held it
    // is kept here, not in the editor, which would work out where to show it after every
    // piece; the release hands it to the editor.
    QTextCursor editCursor() const;
    void setEditCursor(const QTextCursor& cursor);
    // While held (see LayoutSuspended) the document has no page size, so Qt lays nothing out;
    // the release gives the width back and lays the whole text out once.
    friend class LayoutSuspended;
    void holdLayout();
    void releaseLayout();

    int rightMargin_ = 0;
    // The selection as last set in text positions, kept while the cursor stays where it was
    // put, so a selection that starts or ends between CR and LF reads back as set.
    std::optional<TextRange> pinned_;
    int pinnedAnchor_ = -1;
    int pinnedPosition_ = -1;
    TextRange lastSelection_;
    int batch_ = 0;
    bool changedInBatch_ = false;
    mutable std::unique_ptr<TwipLayout> layout_;
    // The content as rich text, as last written, with what the writing read beside the text;
    // dropped at every change of the content.
    struct WrittenRtf {
        QString rtf;
        PageSetup page;
        QByteArrayList kept;
        QFont font;
    };
    mutable std::optional<WrittenRtf> written_;
    // Edits the undo history does not hold, counted for the mark (see MarkUnchanged).
    quint64 unrecordedEdits_ = 0;
    struct Mark {
        quint64 unrecordedEdits = 0;
        PageSetup page;
        QByteArrayList kept;
        QFont font;
    };
    Mark mark_;
    int layoutHeld_ = 0;
    std::optional<QTextCursor> heldCursor_;
    QSizeF heldPageSize_;
    int heldRightMargin_ = 0;
};

// Told when rich text pasted or dropped into a box (Ctrl+V, the clipboard's rich text, or text
// that is rich text) reads as nothing to show: damaged, or nested past the reader's depth. The
// box then leaves its text and selection as they were; the program says so to the user in
// its own words. Without a handler (the default) such a paste changes nothing, silently.
void setUnreadablePasteHandler(std::function<void()> handler);

// Keeps Qt from laying a box out at all while held, for a box that is only composed into and
// read back; when the holder goes the whole text is laid out at the box's width again.
class LayoutSuspended {
public:
    explicit LayoutSuspended(RichTextBox& box) : box_(box) { box_.holdLayout(); }
    ~LayoutSuspended() { box_.releaseLayout(); }
    LayoutSuspended(const LayoutSuspended&) = delete;
    LayoutSuspended& operator=(const LayoutSuspended&) = delete;

private:
    RichTextBox& box_;
};

// Holds a box's layout back while a composer appends piece after piece: the text is laid out
// once, when the holder goes (also when composing stops on an error), rather than after every
// piece. The pieces become one step of the box's undo history.
class LayoutHeldBack {
public:
    explicit LayoutHeldBack(RichTextBox& box) : cursor_(box.document()), suspended_(box)
    {
        cursor_.beginEditBlock();
    }
    ~LayoutHeldBack() { cursor_.endEditBlock(); }
    LayoutHeldBack(const LayoutHeldBack&) = delete;
    LayoutHeldBack& operator=(const LayoutHeldBack&) = delete;

private:
    QTextCursor cursor_;
    LayoutSuspended suspended_; // released after the edit block ends
};

} // namespace richtext

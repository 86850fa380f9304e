/*
 * Turns a document into plain lines that a test can compare as one string. dumpDocument walks the
 * blocks in order and builds a line for each: table cell, list item, paragraph measures, then the
 * fragments with their formats. The describe overloads and visible write the pieces, while the
 * attributes themselves are read by the richtext functions. After the blocks come a page line, if
 * a page setup is set, and one line for each kept group.
 */
#include "DocumentDump.h"

#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/HiddenText.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfPicture.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <optional>

using namespace richtext;

namespace richtexttest {

namespace {

// A colour is written only when valid, so a run without one differs from a run set to black. Bold
// red Arial of 10 points gives "[Arial 10 b #ff0000]".
QString describe(const CharAttributes& a)
{
    QString s = QStringLiteral("[") + a.fontName + u' ' + QString::number(a.pointSize);
    if (a.bold)
        s += QStringLiteral(" b");
    if (a.italic)
        s += QStringLiteral(" i");
    if (a.underline)
        s += QStringLiteral(" u");
    if (a.strikeThru)
        s += QStringLiteral(" s");
    if (a.color.isValid())
        s += u' ' + a.color.name();
    if (a.highlight.isValid())
        s += QStringLiteral(" hl") + a.highlight.name();
    return s + u']';
}

// Measures of zero and left alignment leave no trace, and a paragraph with nothing to tell gives
// an empty string without the closing bar. Centred with a left indent of 200 gives "center li=200|
// ".
QString describe(const ParagraphAttributes& p)
{
    QStringList parts;
    switch (p.alignment) {
    case Alignment::Left:
        break;
    case Alignment::Right:
        parts << QStringLiteral("right");
        break;
    case Alignment::Center:
        parts << QStringLiteral("center");
        break;
    case Alignment::Justify:
        parts << QStringLiteral("justify");
        break;
    }
    if (p.leftIndent)
        parts << QStringLiteral("li=%1").arg(p.leftIndent);
    if (p.firstLineIndent)
        parts << QStringLiteral("fi=%1").arg(p.firstLineIndent);
    if (p.rightIndent)
        parts << QStringLiteral("ri=%1").arg(p.rightIndent);
    if (p.spaceBefore)
        parts << QStringLiteral("sb=%1").arg(p.spaceBefore);
    if (p.spaceAfter)
        parts << QStringLiteral("sa=%1").arg(p.spaceAfter);
    // The x sets a multiple apart from a plain measure of the same number: 360 reads "sl=360x" or
    // "sl=360".
    if (p.lineSpacing)
        parts << QStringLiteral("sl=%1%2")
                     .arg(p.lineSpacing)
                     .arg(p.lineSpacingMultiple ? QStringLiteral("x") : QString());
    if (p.pageBreakBefore)
        parts << QStringLiteral("new-page");
    // The kind is an index into the four letters, so it must stay within 0 to 3: kind 1 at 720
    // reads "tab=R720".
    for (const TabStop& tab : p.tabs)
        parts << QStringLiteral("tab=%1%2").arg(QStringLiteral("LRCD").at(tab.kind)).arg(tab.position);
    return parts.isEmpty() ? QString() : parts.join(u' ') + QStringLiteral("| ");
}

// Spells out characters that would pass for an ordinary space or hyphen, or not show at all, so
// that a mismatch can be read in the test's message.
QString visible(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\t')
            out += QStringLiteral("<tab>");
        else if (c == QChar::LineSeparator)
            out += QStringLiteral("<line>");
        else if (c == QChar::Nbsp)
            out += QStringLiteral("<nbsp>");
        else if (c == QChar::SoftHyphen)
            out += QStringLiteral("<shy>");
        else if (c == u'\x2011')
            out += QStringLiteral("<nbhyphen>");
        else
            out += c;
    }
    return out;
}

} // namespace

QString dumpDocument(const QTextDocument& document)
{
    QStringList lines;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        const QTextCursor at(block);
        // Rows and columns count from 0: the second cell in the first row of a table of 2 rows and
        // 3 columns reads "cell 0,1 of 2x3| ".
        if (const QTextTable* table = at.currentTable()) {
            const QTextTableCell cell = table->cellAt(block.position());
            line += QStringLiteral("cell %1,%2 of %3x%4| ")
                        .arg(cell.row())
                        .arg(cell.column())
                        .arg(table->rows())
                        .arg(table->columns());
        }
        // The style is Qt's own number, -1 for a disc, and the level is the list's indent less
        // one, so an indent of 1 reads level 0.
        if (const QTextList* list = block.textList())
            line += QStringLiteral("item %1 of list %2 level %3| ")
                        .arg(list->itemText(block).isEmpty() ? QStringLiteral("•") : list->itemText(block))
                        .arg(static_cast<int>(list->format().style()))
                        .arg(list->format().indent() - 1);
        line += describe(paragraphAttributes(block.blockFormat()));
        // Starts empty for each block, so the first run of a paragraph shows its format even when
        // the paragraph before ended in the same one.
        std::optional<CharAttributes> previous;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const CharAttributes attributes = charAttributes(fragment.charFormat(), base);
            if (!previous || !(*previous == attributes))
                line += describe(attributes);
            previous = attributes;
            // Asked before the image format, so that a fragment with both properties shows the
            // size of its kept bytes and is not decoded.
            if (fragment.charFormat().hasProperty(kKeptPictureProperty)) {
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                line += QStringLiteral("<kept picture %1x%2 twips, %3 bytes>")
                            .arg(std::lround(image.width() * kTwipsPerPixel))
                            .arg(std::lround(image.height() * kTwipsPerPixel))
                            .arg(fragment.charFormat().property(kKeptPictureProperty).toByteArray().size());
            } else if (fragment.charFormat().isImageFormat()) {
                // The twips come from the size in the format, the pixels from the decoded data, so
                // a scaled picture shows both. Data that cannot be decoded leaves a null image and
                // reads "0x0 px".
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                QImage pixels;
                pixels.loadFromData(pictureBytes(document, image));
                line += QStringLiteral("<picture %1x%2 twips, %3x%4 px>")
                            .arg(std::lround(image.width() * kTwipsPerPixel))
                            .arg(std::lround(image.height() * kTwipsPerPixel))
                            .arg(pixels.width())
                            .arg(pixels.height());
            } else if (isHiddenText(fragment.charFormat())) {
                // Neighbouring characters of equal format share one fragment, so its length tells
                // how many hidden pieces it stands for; the words themselves are kept in the
                // format, not in the fragment's text.
                for (int i = 0; i < fragment.length(); ++i)
                    line += QStringLiteral("<hidden ") + visible(hiddenText(fragment.charFormat())) + u'>';
            } else {
                line += visible(fragment.text());
            }
        }
        // Qt keeps the format of the break between two blocks with the later block, so this
        // paragraph's mark is read from the next one, and the last paragraph shows none. In an
        // empty paragraph there is no run to compare with, so the mark's format is written
        // whatever it is.
        if (block.next().isValid()) {
            const CharAttributes mark = charAttributes(block.next().charFormat(), base);
            if (!previous || !(*previous == mark))
                line += QStringLiteral("¶") + describe(mark);
        }
        lines << line;
    }
    if (const PageSetup page = pageSetup(document); page.isSet())
        lines << QStringLiteral("page %1x%2 margins %3 %4 %5 %6%7")
                     .arg(page.paperWidth)
                     .arg(page.paperHeight)
                     .arg(page.marginLeft)
                     .arg(page.marginRight)
                     .arg(page.marginTop)
                     .arg(page.marginBottom)
                     .arg(page.landscape ? QStringLiteral(" landscape") : QString());
    // Latin-1 turns each byte into one character, so bytes above 127 come through without being
    // decoded.
    for (const QByteArray& group : keptGroups(document))
        lines << QStringLiteral("kept ") + QString::fromLatin1(group);
    return lines.join(u'\n');
}

} // namespace richtexttest

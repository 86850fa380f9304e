/*
 * Finds texts of a window or a message that stand in English although the language tables hold
 * another Turkish text for the same key. The two tables are reduced once to a set of English-only
 * texts, and a shown text is brought to the same compared form before it is looked up there. For a
 * window, its title, child widgets and actions are walked in turn and hits gather as fault lines;
 * a message is checked as a whole and then line by line against the same set.
 */
#include "support/windows/ShownLanguage.h"

#include "lang/TextTables.h"
#include "platform/print/PictureBox.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QWidget>

namespace windowtest {

namespace {

QString plainText(const QString& text)
{
    // Markup would keep a rich text from matching a plain table text, so it is dropped first:
    // "<b>Save</b>" is looked up as "Save".
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Where a control stands, for the fault's line: its name, or its class inside its parent's name.
QString placeOf(const QObject& object)
{
    if (!object.objectName().isEmpty())
        return object.objectName();
    const QObject* parent = object.parent();
    // Unnamed parents are passed over, so an unnamed label in an unnamed frame is placed by the
    // nearest ancestor with a name, or by "?" when there is none.
    while (parent != nullptr && parent->objectName().isEmpty())
        parent = parent->parent();
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(object.metaObject()->className()),
             parent != nullptr ? parent->objectName() : QStringLiteral("?"));
}

// Controls given an English text in both languages on purpose: the smoking
// test's switch label names the language it switches to, in that language.
bool givenInEnglish(const QWidget& window, const QWidget& control)
{
    // Both names must match: a Label9 of another window is still checked.
    return window.objectName() == QLatin1String("frmsmokFTT") &&
           control.objectName() == QLatin1String("Label9");
}

class Faults {
public:
    void check(const QString& where, const QString& text)
    {
        if (englishOnlyTexts().contains(comparedText(plainText(text))))
            list << QStringLiteral("%1 shows \"%2\"").arg(where, comparedText(plainText(text)));
    }

    QStringList list;
};

void checkHeaders(const QHeaderView& header, const QString& where, Faults& faults)
{
    const QAbstractItemModel* model = header.model();
    // A view may have no model yet, and a hidden header shows the user nothing.
    if (model == nullptr || header.isHidden())
        return;
    for (int i = 0; i < header.count(); ++i)
        faults.check(QStringLiteral("%1 header %2").arg(where).arg(i + 1),
                     model->headerData(i, header.orientation(), Qt::DisplayRole).toString());
}

} // namespace

QString comparedText(QString text)
{
    // The order matters: blanks go before the endings are tested, and "..." before ":". "&Name : "
    // becomes "Name :", then "Name " and at last "Name", while "Name...:" loses just its colon.
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

const QSet<QString>& englishOnlyTexts()
{
    // Built on the first call and kept for the rest of the run, so later changes to the tables
    // would not be seen.
    static const QSet<QString> texts = [] {
        QSet<QString> turkish;
        for (const TextTable::Row& row : turkishTexts().rows())
            turkish.insert(comparedText(QString::fromUtf8(row.text)));
        QSet<QString> english;
        for (const TextTable::Row& row : englishTexts().rows()) {
            const QString* inTurkish = turkishTexts().find(QString::fromUtf8(row.key));
            const QString text = comparedText(QString::fromUtf8(row.text));
            // A key without a Turkish row is passed over. Empty texts stay out of the set, so
            // callers may check an unset caption or tool tip without testing it first.
            if (inTurkish != nullptr && comparedText(*inTurkish) != text && !text.isEmpty() &&
                !turkish.contains(text))
                english.insert(text);
        }
        return english;
    }();
    return texts;
}

QStringList englishTextsShown(const QWidget& window)
{
    Faults faults;
    faults.check(QStringLiteral("the title"), window.windowTitle());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the window itself need not be on screen.
        // Menus are let through because they stay hidden until opened.
        if ((!control->isVisibleTo(&window) && qobject_cast<const QMenu*>(control) == nullptr) ||
            givenInEnglish(window, *control))
            continue;
        const QString where = placeOf(*control);
        if (const auto* label = qobject_cast<const QLabel*>(control))
            faults.check(where, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            faults.check(where, button->text());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            faults.check(where, frame->title());
        else if (const auto* header = qobject_cast<const QHeaderView*>(control))
            checkHeaders(*header, placeOf(*header->parent()), faults);
        else if (const auto* strip = qobject_cast<const QTabBar*>(control))
            for (int i = 0; i < strip->count(); ++i) {
                faults.check(QStringLiteral("%1 tab %2").arg(where).arg(i + 1), strip->tabText(i));
                faults.check(QStringLiteral("%1 tab %2 tip").arg(where).arg(i + 1), strip->tabToolTip(i));
            }
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
            for (int i = 0; i < list->count(); ++i)
                faults.check(QStringLiteral("%1 item %2").arg(where).arg(i + 1), list->itemText(i));
        else if (const auto* picture = qobject_cast<const printing::PictureBox*>(control))
            for (const printing::ImageSurface::DrawnText& painted : picture->drawnTexts())
                faults.check(where + QStringLiteral(" painted"), painted.text);
        faults.check(where + QStringLiteral(" tip"), control->toolTip());
    }
    // Menu items and toolbar buttons, shown or not: a hidden item shows when the window's rules
    // call for it, in the texts it was given.
    for (const QAction* item : window.findChildren<QAction*>()) {
        if (item->isSeparator())
            continue;
        const QString where = item->objectName().isEmpty() ? placeOf(*item) : item->objectName();
        faults.check(where, item->text());
        // Qt derives a tool tip from the item's text when none was set; comparing with both forms
        // avoids reporting one text twice.
        if (item->toolTip() != item->text() && item->toolTip() != comparedText(item->text()))
            faults.check(where + QStringLiteral(" tip"), item->toolTip());
    }
    return faults.list;
}

QStringList englishTextsOfMessage(const QString& title, const QString& text)
{
    QStringList faults;
    const auto check = [&faults](const QString& part, const QString& shown) {
        if (englishOnlyTexts().contains(comparedText(shown)))
            faults << QStringLiteral("the %1 \"%2\"").arg(part, comparedText(shown));
    };
    check(QStringLiteral("title"), title);
    check(QStringLiteral("text"), text);
    // A CR LF leaves an empty part between its two breaks, which is skipped: "A\r\nB" gives two
    // lines. A single line was already checked as the whole text.
    const QStringList lines = QString(text).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() > 1)
        for (const QString& line : lines)
            check(QStringLiteral("line"), line);
    return faults;
}

} // namespace windowtest

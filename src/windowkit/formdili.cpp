/*
 * Gives a window its texts in the current language by walking one caption table that serves all
 * windows. The window's objects are indexed by folded name once, then each row finds its control
 * there and its target decides which text is set. Rows of the ArrayBlock kind name no single
 * control and go through applyArrayBlock instead.
 */
#include "windowkit/formdili.h"

#include "core/ControlNames.h"
#include "core/IgnoringFailure.h"
#include "lang/CaptionTable.h"
#include "lang/ProgramLanguage.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlText.h"
#include "platform/controls/Toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QTabBar>
#include <QWidget>

namespace {

// The window's named objects by their folded names; the first of a name wins.
QHash<QString, QObject*> namedObjects(QWidget& window)
{
    QHash<QString, QObject*> byName;
    // The search is recursive, so controls inside frames and tab pages are found too. The window
    // itself is not among its children, so its title is not set through this index.
    for (QObject* object : window.findChildren<QObject*>()) {
        const QString name = object->objectName();
        // Qt gives its own inner widgets names beginning with "qt_", such as a scroll area's
        // viewport; they are no targets for the table.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QString key = controlNameKey(name);
        if (!byName.contains(key))
            byName.insert(key, object);
    }
    return byName;
}

// A QAction is not a QWidget, so each needs its own cast; an object of neither kind is left as it
// is.
void setToolTip(QObject* target, const QString& value)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        widget->setToolTip(value);
    else if (auto* item = qobject_cast<QAction*>(target))
        item->setToolTip(value);
}

// Finds the tab by the key stored in its data, not by position, so tabs may be reordered. The keys
// must be set before formdili runs, and only the first match is renamed.
void setTabCaption(QObject* target, const QString& tabKey, const QString& value)
{
    auto* tabs = qobject_cast<QTabBar*>(target);
    if (!tabs)
        return;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabData(i).toString() == tabKey) {
            tabs->setTabText(i, value);
            return;
        }
}

void setButtonToolTip(QObject* target, const QString& buttonKey, const QString& value)
{
    auto* toolbar = qobject_cast<controls::Toolbar*>(target);
    // A key this toolbar does not have is passed by.
    if (toolbar && toolbar->Button(buttonKey))
        toolbar->setButtonToolTip(buttonKey, value);
}

QObject* element(const QHash<QString, QObject*>& objects, const QString& array, int index)
{
    // An element's object name holds its index in brackets: array "Lsol" with index 2 is looked up
    // as "Lsol(2)", folded in the same way as the index keys.
    return objects.value(controlNameKey(QStringLiteral("%1(%2)").arg(array).arg(index)), nullptr);
}

// Elements 0 to 4 of the arrays of the envelope and label wizards, the examination and its
// search: four label arrays, then two new items in each visibility box, the second chosen.
void applyArrayBlock(const QHash<QString, QObject*>& objects)
{
    // Each element is looked up on its own, so a window with fewer than five, or without some of
    // the arrays, gets just those it has.
    for (int index = 0; index <= 4; ++index) {
        const struct {
            const char* array;
            const char* key;
        } labels[] = {{"LGörünür", "Görünür"}, {"LÜst", "ust"}, {"Lsağ", "sag"}, {"Lsol", "Sol"}};
        // The names hold Turkish letters and must be read as UTF-8; read as Latin-1, "LGörünür"
        // would match no object.
        for (const auto& label : labels)
            if (QObject* target = element(objects, QString::fromUtf8(label.array), index))
                ignoringFailure([&] { controls::setControlCaption(*target, dilmetni(QString::fromUtf8(label.key))); });
        if (auto* box = qobject_cast<QComboBox*>(element(objects, QStringLiteral("ComGörünür"), index)))
            ignoringFailure([&] {
                // Both words are fetched before the box is touched, so a failed lookup cannot
                // leave it with one item.
                const QString no = dilmetni(QStringLiteral("hayir"));
                const QString yes = dilmetni(QStringLiteral("Evet"));
                box->addItem(no);
                box->addItem(yes);
                // The items are appended, so index 1 is the "Evet" item only where the box was
                // empty before.
                box->setCurrentIndex(1);
            });
    }
}

} // namespace

void formdili(QWidget& window)
{
    // One read of the language setting serves every caption of the window.
    const LanguageHold oneLanguage;
    const QHash<QString, QObject*> objects = namedObjects(window);
    for (const CaptionEntry& entry : captionTable()) {
        // This test must come before the control lookup, which would skip the row if it found no
        // control of that name.
        if (entry.target == CaptionTarget::ArrayBlock) {
            applyArrayBlock(objects);
            continue;
        }
        // The table serves every window: a row whose control this window lacks is passed by
        // before its text is looked up.
        QObject* target = objects.value(controlNameKey(entry.control), nullptr);
        if (!target)
            continue;
        // Lookup, decoration and setting share one call, so a failure in any of them stays with
        // this row and the next rows still get their texts.
        ignoringFailure([&] {
            const QString value = decorated(dilmetni(entry.key), entry.decoration);
            switch (entry.target) {
            case CaptionTarget::Caption:
                controls::setControlCaption(*target, value);
                break;
            case CaptionTarget::ToolTip:
                setToolTip(target, value);
                break;
            case CaptionTarget::TabCaption:
                setTabCaption(target, entry.item, value);
                break;
            case CaptionTarget::ToolbarToolTip:
                setButtonToolTip(target, entry.item, value);
                break;
            // Not reached, since the loop has already handled these rows; it keeps the switch
            // complete over the targets.
            case CaptionTarget::ArrayBlock:
                break;
            }
        });
    }
}

/*
 * Moves the editor record between the global buffer `ayartamponu` and a window. `apply` reads the
 * record and sets window, box, label and `imzametni` from it; `write` reads it again, replaces the
 * fields the window has values for and writes the whole record back. Since the two work on the
 * same buffer, each begins with a read.
 */
#include "editor/EditorSettingsRecord.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Text.h"

#include <QLabel>
#include <QWidget>
#include <cmath>

namespace editorrecord {

namespace {

constexpr int editorRecord = 2;

} // namespace

void apply(QWidget& window, richtext::RichTextBox& box, QLabel& templateLabel, QSize smallest)
{
    ignoringFailure([] { readSettingRecord(editorRecord); });
    const ayarkaydi& record = ayartamponu;
    QSize size = controls::twipsToPixels(smallest);
    // A stored 0 means no size: that direction keeps `smallest`.
    if (record.i0 != 0)
        size.setWidth(controls::twipsToPixels(record.i0));
    if (record.i1 != 0)
        size.setHeight(controls::twipsToPixels(record.i1));
    // Width and height are raised to the window's minimum separately, so a record with one small
    // value keeps the other.
    window.resize(size.expandedTo(window.minimumSize()));
    if (record.i2 == 2)
        window.setWindowState(Qt::WindowMaximized);
    else if (record.i2 == 1)
        window.setWindowState(Qt::WindowMinimized);
    templateLabel.setText(QString::number(record.i14));
    // The format of the text typed next; a value the box refuses is passed over.
    if (record.i15 > 0)
        box.SetSelFontSize(record.i15);
    box.SetSelBold(record.i16 != 0);
    box.SetSelItalic(record.i17 != 0);
    box.SetSelUnderline(record.i18 != 0);
    box.SetSelStrikeThru(record.i19 != 0);
    bool numeric = false;
    // The colour is stored as decimal text. Text that is no number, an empty one included, leaves
    // the box's colour alone.
    const qint32 color = basic::Trim(record.s0).toInt(&numeric);
    if (numeric)
        box.SetSelColor(color);
    if (const QString name = basic::Trim(record.s1); !name.isEmpty())
        box.SetSelFontName(name);
    imzametni = record.s2;
}

void write(const QWidget& window, const richtext::RichTextBox& box, const QLabel& templateLabel,
           const QString& formName)
{
    // Reading first keeps the fields skipped below, such as the size of a maximized window, at
    // their stored values instead of what the buffer last held.
    ignoringFailure([] { readSettingRecord(editorRecord); });
    ayarkaydi& record = ayartamponu;
    record.formadi = formName;
    if (!window.isMaximized() && !window.isMinimized()) {
        record.i0 = static_cast<qint16>(std::lround(controls::pixelsToTwips(window.width())));
        record.i1 = static_cast<qint16>(std::lround(controls::pixelsToTwips(window.height())));
    }
    record.i2 = static_cast<qint16>(window.isMaximized() ? 2 : window.isMinimized() ? 1 : 0);
    // A label text that is no number is stored as 0.
    record.i14 = static_cast<qint16>(basic::Trim(templateLabel.text()).toInt());
    // A value the selection mixes keeps what was stored.
    if (const auto size = box.SelFontSize())
        record.i15 = static_cast<qint16>(std::lround(*size));
    // Set is stored as -1 and not set as 0; `apply` takes a value other than 0 as set.
    const auto flag = [](std::optional<bool> value, qint16& field) {
        if (value)
            field = *value ? -1 : 0;
    };
    flag(box.SelBold(), record.i16);
    flag(box.SelItalic(), record.i17);
    flag(box.SelUnderline(), record.i18);
    flag(box.SelStrikeThru(), record.i19);
    if (const auto color = box.SelColor())
        record.s0 = QString::number(*color);
    if (const auto name = box.SelFontName())
        record.s1 = *name;
    record.s2 = imzametni;
    ignoringFailure([] { writeSettingRecord(editorRecord); });
}

} // namespace editorrecord

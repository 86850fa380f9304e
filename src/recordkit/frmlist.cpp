/*
 * Edits the values behind a combo box in a modal window and writes them to the lookup table that
 * the box's name selects. editComboList fills the editor, names the source, clears the flag and
 * shows the window. writeList finds the table from that name, rewrites it and raises the flag,
 * which decides whether the box is refilled.
 */
#include "recordkit/frmlist.h"

#include "data/ValueLists.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/ui/Windows.h"

#include <QComboBox>
#include <QLabel>

frmlist::frmlist() : ValueListEditor("frmlist", false)
{
    controls::placeControls(this, {{Kaynak, "Kaynak", 0, 0, 0, 0}});
    Kaynak->hide();
}

void frmlist::setKaynak(const QString& source)
{
    Kaynak->setText(source);
    const std::optional<valuelists::LookupList> list = valuelists::lookupListOf(source);
    // The hospital list has no heading of its own: the label stays empty.
    Label1->setText(list && list->heading ? dilmetni(QString::fromUtf16(list->heading)) : QString());
}

void frmlist::writeList()
{
    const std::optional<valuelists::LookupList> list = valuelists::lookupListOf(Kaynak->text());
    // A name that stands for no list leaves the flag alone, so editComboList reports nothing
    // written.
    if (!list)
        return;
    valuelists::rewriteLookupList(*list, entries());
    listedegisti = 1;
}

namespace recordkit {

bool editComboList(QWidget& owner, QComboBox& box, const std::function<void()>& refill)
{
    frmlist& editor = ui::Windows::get<frmlist>();
    for (int i = 0; i < box.count(); ++i)
        if (!box.itemText(i).isEmpty())
            editor.addEntry(box.itemText(i));
    editor.setWindowTitle(dilmetni(QStringLiteral("listeduzenle")));
    editor.setKaynak(box.objectName());
    // Cleared before the showing, so a 1 found afterwards comes from this showing's writeList.
    editor.listedegisti = 0;
    ui::showModal(&editor, &owner);
    if (editor.listedegisti != 1)
        return false;
    // Filling the box empties its text; the record's own value is put back.
    const QString shown = box.currentText();
    refill();
    // A fixed list can show the old text only if the refilled list still holds it: for a removed
    // value findText gives -1 and no line is selected.
    if (box.isEditable())
        box.setEditText(shown);
    else
        box.setCurrentIndex(box.findText(shown));
    return true;
}

} // namespace recordkit

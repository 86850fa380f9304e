/*
 * Builds the menu and toolbar of the printing windows from two constant tables.
 * addPrintingButtons() must run before captionPrintingButtons(), because the second finds the
 * buttons by the keys under which the first added them. Both walk the same button table, so a
 * button added there gets its picture and tooltip without further code.
 */
#include "smoking/PrintingCommands.h"

#include "lang/dilmetni.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Toolbar.h"
#include "windowkit/MainPictures.h"

namespace smoking {
namespace {

using E = controls::MenuEntry;
// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyaziciayarlari", "mnudosya"},
    {E::Item, "mnuonizleme", "mnudosya"},
    {E::Item, "mnuyazdir", "mnudosya"},
    {E::Separator, "cizgi", "mnudosya"},
    {E::Item, "mnucik", "mnudosya"},
};
// clang-format on

// Button key, picture key, the main pictures' key and the tooltip's language key.
struct Button {
    const char* key;
    const char* picture;
    const char* mainPicture;
    const char* toolTip;
};
// The table's order is the order of the buttons on the toolbar.
const Button buttons[] = {
    {"Exit", "exit", "exit", "cik"}, {"Print", "print", "print", "yazdir"}, {"Prewive", "oniz", "previve", "onizleme"}};

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const controls::MenuEntry> printingMenu()
{
    return menuEntries;
}

controls::ImageList* addPrintingButtons(controls::Toolbar& toolbar, QObject* owner)
{
    auto* images = new controls::ImageList(owner);
    images->setObjectName(QStringLiteral("imlToolbarIcons"));
    for (const Button& button : buttons)
        images->Add(QString::fromLatin1(button.picture), mainPicture(QString::fromLatin1(button.mainPicture), 22));
    // The list is filled and attached before the buttons are added, since each button names its
    // picture by the key given to Add().
    toolbar.setImageList(images);
    for (const Button& button : buttons)
        toolbar.AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                          QString::fromLatin1(button.picture));
    return images;
}

void captionPrintingButtons(controls::Toolbar& toolbar)
{
    // Tooltips are looked up anew at each call, so calling again after a language change updates
    // them.
    for (const Button& button : buttons)
        toolbar.setButtonToolTip(QString::fromLatin1(button.key), dilmetni(QString::fromLatin1(button.toolTip)));
}

} // namespace smoking

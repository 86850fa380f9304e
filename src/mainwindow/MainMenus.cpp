/*
 * Holds the main window's menus, the photo's pop-up menu and the menu pictures as constant tables
 * and hands them out as spans, so the code that builds the menus needs no list of its own. Names
 * tie everything together: a row names its parent menu, the picture table names items, and FrmMain
 * asks for an item by name to connect its action. Renaming an item therefore means changing its
 * child rows, its picture row and each place that looks it up. A menu's row stands before the rows
 * of its children.
 */
#include "mainwindow/MainMenus.h"

namespace {

using E = controls::MenuEntry;

// clang-format off
const controls::MenuEntry mainMenus[] = {
    {E::Menu, "MnuDosya", nullptr, nullptr, nullptr},
    {E::Item, "MnuYeni", "MnuDosya", "F2", nullptr},
    {E::Item, "mnukaydet", "MnuDosya", "F3", nullptr},
    {E::Item, "MnuSil", "MnuDosya", nullptr, nullptr},
    {E::Separator, "", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnuyedekle", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnugeriyukle", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnudosyabakimi", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnudosyaekle", "MnuDosya", nullptr, nullptr},
    {E::Separator, "", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnuyazitipi", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnuyaziciayarlari", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnuonizleme", "MnuDosya", nullptr, nullptr},
    {E::Item, "mnuyazdir", "MnuDosya", nullptr, nullptr},
    {E::Separator, "", "MnuDosya", nullptr, nullptr},
    {E::Item, "Mnucik", "MnuDosya", nullptr, nullptr},

    {E::Menu, "MnuDuzen", nullptr, nullptr, nullptr},
    {E::Item, "mnugerial", "MnuDuzen", nullptr, nullptr},
    {E::Separator, "", "MnuDuzen", nullptr, nullptr},
    {E::Item, "mnukes", "MnuDuzen", nullptr, nullptr},
    {E::Item, "mnukopyala", "MnuDuzen", nullptr, nullptr},
    {E::Item, "mnuyapistir", "MnuDuzen", nullptr, nullptr},
    {E::Separator, "", "MnuDuzen", nullptr, nullptr},
    {E::Item, "mnuileri", "MnuDuzen", nullptr, nullptr},
    {E::Item, "mnugeri", "MnuDuzen", nullptr, nullptr},
    {E::Separator, "", "MnuDuzen", nullptr, nullptr},
    {E::Item, "MnuBul", "MnuDuzen", "Ctrl+F", nullptr},

    {E::Menu, "mnuaraclar", nullptr, nullptr, nullptr},
    {E::Item, "MnuSecenek", "mnuaraclar", nullptr, nullptr},
    {E::Separator, "çizgi5", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnuyazı", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnuzarf", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnuetiket", "mnuaraclar", nullptr, nullptr},
    {E::Separator, "", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnurandevu", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnumesaj", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnuadresler", "mnuaraclar", nullptr, nullptr},
    {E::Separator, "", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnuhesaplar", "mnuaraclar", nullptr, nullptr},
    {E::Item, "mnumedfor", "mnuaraclar", nullptr, nullptr},

    {E::Menu, "MnuPencere", nullptr, nullptr, nullptr},
    {E::Item, "mnumuayene1", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene2", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene3", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene4", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene5", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene6", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene7", "MnuPencere", nullptr, nullptr},
    {E::Item, "Mnumuayene9", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene10", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnumuayene13", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnumuayene14", "MnuPencere", nullptr, nullptr},
    {E::Item, "MnuMuayene20", "MnuPencere", nullptr, nullptr},
    {E::Separator, "cizgi7", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnuasi", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnufizikgelişme", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnumotmengelişme", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnugebetakip", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnuameliyat", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnulens", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnulensstok", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnueko", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnuefor", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnuanjiyo", "MnuPencere", nullptr, nullptr},
    {E::Menu, "mnusigarabp", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnusigara", "mnusigarabp", nullptr, nullptr},
    {E::Item, "mnukontroltakvimi", "mnusigarabp", nullptr, nullptr},
    {E::Item, "mnutakip", "mnusigarabp", nullptr, nullptr},
    {E::Item, "mnutest", "MnuPencere", nullptr, nullptr},
    {E::Separator, "çizgi8", "MnuPencere", nullptr, nullptr},
    {E::Menu, "mnuara", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnugünlükmuayeneler", "mnuara", nullptr, nullptr},
    {E::Item, "mnumuayenetarihleri", "mnuara", "Ctrl+D", nullptr},
    {E::Item, "mnumuayeneara", "mnuara", nullptr, nullptr},
    {E::Item, "mnuameliyatara", "mnuara", nullptr, nullptr},
    {E::Item, "mnuekoara", "mnuara", nullptr, nullptr},
    {E::Item, "mnueforara", "mnuara", nullptr, nullptr},
    {E::Item, "mnuanjiyoara", "mnuara", nullptr, nullptr},
    {E::Item, "mnulensara", "mnuara", nullptr, nullptr},
    {E::Item, "mnuraporara", "mnuara", nullptr, nullptr},
    {E::Item, "mnutestara", "mnuara", nullptr, nullptr},
    {E::Item, "mnubekdoğum", "mnuara", nullptr, nullptr},
    {E::Menu, "mnuyazışmalar", "MnuPencere", nullptr, nullptr},
    {E::Item, "smnuyeni", "mnuyazışmalar", nullptr, nullptr},
    {E::Item, "smnuaç", "mnuyazışmalar", nullptr, nullptr},
    {E::Menu, "mnureminding", "MnuPencere", nullptr, nullptr},
    {E::Item, "mnucall", "mnureminding", nullptr, nullptr},
    {E::Item, "mnuekle", "mnureminding", nullptr, nullptr},

    {E::Menu, "mnuyardim", nullptr, nullptr, nullptr},
    {E::Item, "mnuyardimkonulari", "mnuyardim", "F1", nullptr},
    {E::Item, "mnuhakkinda", "mnuyardim", nullptr, nullptr},
};

// This menu is apart from the main table because it has no place in the menu bar: ImgFoto_MouseUp
// pops it up at the mouse on a right click, and only while txtfoto holds a path. There
// `mnupicopen` is also made bold and the default action. Unlike the rows of mainMenus, the two
// items bring their own captions.
const controls::MenuEntry photoMenu[] = {
    {E::Menu, "mnupicture", nullptr, nullptr, nullptr},
    {E::Item, "mnupicopen", "mnupicture", nullptr, "Aç..."},
    {E::Item, "mnupicdel", "mnupicture", nullptr, "Sil"},
};

// Each key here also stands in the menu list of MainToolbar.cpp, the list of `mnuimg`, so a key
// changed on one side has to change on the other. One picture may serve several items, as
// "restore" does for `mnugeriyukle` and `mnudosyabakimi`. An item without a row, such as
// `mnuileri`, has no picture assigned here.
const MenuPictureEntry menuPictures[] = {
    {"MnuYeni", "new"}, {"mnukaydet", "save"}, {"MnuSil", "delete"}, {"mnuyedekle", "beckup"},
    {"mnugeriyukle", "restore"}, {"mnudosyabakimi", "restore"}, {"mnudosyaekle", "dekle"},
    {"mnuyazitipi", "font"}, {"mnuyaziciayarlari", "yazay"}, {"mnuonizleme", "previve"},
    {"mnuyazdir", "print"}, {"Mnucik", "exitm"}, {"mnugerial", "undo"}, {"mnukes", "cut"},
    {"mnukopyala", "copy"}, {"mnuyapistir", "paste"}, {"MnuBul", "find"}, {"MnuSecenek", "option"},
    {"mnuyazı", "write"}, {"mnuzarf", "envelope"}, {"mnuetiket", "label"}, {"mnurandevu", "randevu"},
    {"mnumesaj", "mesaj"},
};
// clang-format on

} // namespace

// Row order is menu order, so moving a row moves the item. Most separators have an empty name and
// cannot be told apart by it; only `çizgi5`, `cizgi7` and `çizgi8` can be addressed singly. The
// shortcuts F1, F2, F3, Ctrl+F and Ctrl+D each occur once, which has to stay so: Qt treats a key
// sequence shared by two active actions as ambiguous and triggers neither. The row of
// `mnusigarabp` matters beyond the menu, as mnusil_Click passes that submenu's visibility to
// deletePerson.
std::span<const controls::MenuEntry> mainMenuEntries()
{
    return mainMenus;
}

std::span<const controls::MenuEntry> photoMenuEntries()
{
    return photoMenu;
}

// The span takes its length from the array, so a new row needs no count changed. The array lives
// as long as the program, so a caller may keep the span. The same holds for the two functions
// above.
std::span<const MenuPictureEntry> menuPictureEntries()
{
    return menuPictures;
}

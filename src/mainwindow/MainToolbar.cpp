/*
 * Keeps the toolbar's buttons and the picture keys of both image lists as constant tables,
 * returned as spans. A button finds its picture by key, so each key named in a button row must
 * also stand in the toolbar's list.
 */
#include "mainwindow/MainToolbar.h"

namespace {

// clang-format off
const MainToolbarButton buttons[] = {
    {"Exit", false, "exit"}, {"New", false, "new"}, {"Save", false, "save"}, {"Delete", false, "delete"},
    {"sp1", true, nullptr}, {"Geri", false, "geri"}, {"ileri", false, "ileri"}, {"Find", false, "find"},
    {"sp2", true, nullptr}, {"keyclose", false, "kilitk"}, {"keyopen", false, "kilita"},
    {"idpass", false, "ackapa"}, {"sp3", true, nullptr}, {"muayene", false, "muayene"},
    {"smok", false, "smok"}, {"Randevu", false, "randevu"}, {"sp4", true, nullptr}, {"Help", false, "help"},
};

// The last four, "muayenev" to "smokv", belong to no button row; they are further pictures in the
// same list.
const char* const toolbarPictures[] = {
    "exit", "new", "save", "delete", "geri", "ileri", "find", "kilitk", "kilita", "ackapa", "muayene",
    "smok", "randevu", "help", "muayenev", "rapor", "raporv", "smokv",
};

const char* const menuPictures[] = {
    "new", "save", "delete", "beckup", "restore", "dekle", "font", "yazay", "previve", "print", "exitm",
    "undo", "cut", "copy", "paste", "find", "option", "write", "envelope", "label", "randevu", "mesaj",
    // Taken by the examination window for its menus.
    "dokum", "open",
    // Taken by the document editor for its letter and e-mail items.
    "leter", "email",
};
// clang-format on

} // namespace

std::span<const MainToolbarButton> mainToolbarButtons()
{
    return buttons;
}

// A span of the static array, valid for the program's whole run.
std::span<const char* const> toolbarPictureKeys()
{
    return toolbarPictures;
}

std::span<const char* const> menuPictureKeys()
{
    return menuPictures;
}

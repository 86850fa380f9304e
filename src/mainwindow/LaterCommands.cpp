#include "mainwindow/LaterCommands.h"

#include <QSet>
#include <array>

namespace {

// clang-format off
const LaterCommand commands[] = {
    {"mnufizikgelişme", false, "frmpersantil", 18},
    {"mnulens", false, "frmlens", 24},
    {"mnulensstok", false, "frmlensstock", 24},
    {"mnulensara", false, "frmsearchlens", 24},
    {"mnusigara", false, "frmsmokcontrol", 25},
    {"smok", true, "frmsmokcontrol", 25},
    {"mnukontroltakvimi", false, "frmsmoktakvim", 25},
    {"mnutakip", false, "frmsmoklist", 27},
    {"mnucall", false, "frmCalList", 28},
    {"MnuEkle", false, "frmremplus", 28},
    {"mnuameliyatara", false, "frmsearchgen", 33},
    {"mnuekoara", false, "frmsearchgen", 33},
    {"mnueforara", false, "frmsearchgen", 33},
    {"mnuanjiyoara", false, "frmsearchgen", 33},
    {"mnuraporara", false, "frmsearchpat, frmsearchrad", 34},
    {"mnudosyaekle", false, "frmaddfile", 37},
};
// clang-format on

} // namespace

std::span<const LaterCommand> laterCommands()
{
    return commands;
}

bool isLaterCommand(const QString& name, bool toolbarButton)
{
    // The card's command rule asks on every keystroke: the names are converted once.
    static const auto names = [] {
        std::array<QSet<QString>, 2> byKind;
        for (const LaterCommand& command : commands)
            byKind[command.toolbarButton].insert(QString::fromUtf8(command.control));
        return byKind;
    }();
    return names[toolbarButton].contains(name);
}

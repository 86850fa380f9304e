#include "mainwindow/LaterCommands.h"

#include "core/ProgramVariables.h"

#include <QSet>
#include <algorithm>
#include <array>

namespace {

// Every item's window is built: none waits. A row reads
// {"item", toolbarButton, "window", subsystem, edition}.
constexpr std::array<LaterCommand, 0> commands{};

} // namespace

std::span<const LaterCommand> laterCommands()
{
    return commands;
}

bool waitsInThisEdition(const LaterCommand& command)
{
    return command.edition == 0 || command.edition == surumkodu;
}

bool isLaterCommand(const QString& name, bool toolbarButton)
{
    // The card's command rule asks on every keystroke: the names are converted once.
    // A command that waits in one edition only is looked up among the few of its kind.
    static const auto names = [] {
        std::array<QSet<QString>, 2> byKind;
        for (const LaterCommand& command : commands)
            if (command.edition == 0)
                byKind[command.toolbarButton].insert(QString::fromUtf8(command.control));
        return byKind;
    }();
    if (names[toolbarButton].contains(name))
        return true;
    return std::any_of(commands.begin(), commands.end(), [&](const LaterCommand& command) {
        return command.edition != 0 && command.toolbarButton == toolbarButton &&
               waitsInThisEdition(command) && name == QLatin1String(command.control);
    });
}

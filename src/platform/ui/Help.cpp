/*
 * Opens the help through the shell and, if that fails, shows a replaceable text.
 */
#include "platform/ui/Help.h"

#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"

namespace ui {

namespace {

// Created on first use, so the text can be set or read at any point of the start.
QString& noHelpTextStore()
{
    static QString text = QStringLiteral("No help is installed.");
    return text;
}

} // namespace

void setNoHelpText(const QString& text)
{
    noHelpTextStore() = text;
}

QString noHelpText()
{
    return noHelpTextStore();
}

bool showHelp(const QString& helpFile, const QString& keyword)
{
    if (shell::openHelp(helpFile, keyword))
        return true;
    MsgBox(noHelpText(), vbInformation);
    return false;
}

} // namespace ui

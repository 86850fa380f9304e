/*
 * Opens the help at a keyword and, when that fails, tells the user so in a message box.
 */
#include "windowkit/ProgramHelp.h"

#include "lang/dilmetni.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

void showProgramHelp(const QString& helpFile, const QString& keyword)
{
    if (!shell::openHelp(helpFile, keyword))
        ui::MsgBox(dilmetni(QStringLiteral("msgyardimyok")), ui::vbInformation, mainWindowCaption());
}

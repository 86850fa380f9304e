/*
 * Holds what the messages window, its settings dialog and the composer have in common: asking for
 * an address, explaining a file failure and showing the stored view. openMessagesWindow makes sure
 * an address is stored before it fetches the window. reportMessageFileFailure is the catch side of
 * messageFileStep and turns one file error into one message box.
 */
#include "messages/MessageWindowSupport.h"

#include "data/MessageFiles.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "messages/frmmesajlar.h"
#include "platform/files/FileError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainWindowLink.h"

#include <QDir>
#include <QRadioButton>

QString askMessageAddress(const QString& current)
{
    return ui::InputBox(dilmetni(QStringLiteral("inpgonderenismi")), dilmetni(QStringLiteral("Kimden")),
                        current);
}

void reportMessageFileFailure(const QString& path, const files::FileError& error)
{
    // A write the program's gate refuses says so in the gate's own words, as it refused it.
    if (error.number() == files::FileError::WritesRefused) {
        ui::MsgBox(QString::fromUtf8(error.what()), ui::vbExclamation, mainWindowCaption());
        return;
    }
    // Only a refused permission has a fixed text of its own; for the remaining error numbers the
    // reason is worked out from the path.
    const QString reason = error.number() == files::FileError::PermissionDenied
                               ? dilmetni(QStringLiteral("msgdosyakullanimda"))
                               : writeFailureReason(path);
    ui::MsgBox(reason + QStringLiteral("\r\n") + QDir::toNativeSeparators(path), ui::vbExclamation,
               mainWindowCaption());
}

void showMessageView(QRadioButton* all, QRadioButton* daily, QRadioButton* unread, QRadioButton* fresh)
{
    const MessageViewSettings view = readMessageViewSettings();
    // Switching one button on clears its siblings, so if the settings held two true flags the
    // later one in this order would win. Switching off the checked button of an exclusive group
    // does nothing, so four false flags leave the shown view as it was.
    all->setChecked(view.all);
    daily->setChecked(view.daily);
    unread->setChecked(view.unread);
    fresh->setChecked(view.fresh);
}

void openMessagesWindow(QWidget* owner)
{
    if (messageAddress().isEmpty()) {
        const QString address = askMessageAddress();
        if (address.isEmpty())
            return;
        saveMessageAddress(address);
    }
    frmmesajlar& window = ui::Windows::get<frmmesajlar>();
    // The window's onLoad unloads it again when it gets no address, so it is shown only if it is
    // still loaded here.
    if (ui::Windows::isLoaded<frmmesajlar>())
        ui::showModal(&window, owner);
}

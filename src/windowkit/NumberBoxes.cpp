#include "windowkit/NumberBoxes.h"

#include "core/TypedNumber.h"
#include "lang/dilmetni.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

#include <QLineEdit>
#include <QString>

bool holdsUnreadNumber(const QLineEdit& box)
{
    return !box.text().trimmed().isEmpty() && !readTypedNumber(box.text());
}

bool holdsUnreadAmount(const QLineEdit& box)
{
    return !box.text().trimmed().isEmpty() && !holdsKeptAmount(box.text());
}

void sayNotANumber(QLineEdit& box)
{
    ui::MsgBox(dilmetni(QStringLiteral("msgsayikutusu")), ui::vbExclamation, mainWindowCaption());
    box.setFocus();
    box.selectAll();
}

bool refusedAsNoNumber(std::initializer_list<QLineEdit*> boxes)
{
    for (QLineEdit* box : boxes)
        if (box != nullptr && holdsUnreadNumber(*box)) {
            sayNotANumber(*box);
            return true;
        }
    return false;
}

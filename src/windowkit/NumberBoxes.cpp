#include "windowkit/NumberBoxes.h"

#include "core/TypedNumber.h"
#include "lang/dilmetni.h"
#include "platform/ui/AccessKeys.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <vector>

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

namespace {

// Watches the greyed commands of an amount box: a click on one, its access key and Enter for the
// default among them say why they are greyed while the box holds no amount.
class GreyedAmountCommands : public QObject {
public:
    GreyedAmountCommands(QLineEdit& box, std::initializer_list<QAbstractButton*> commands) : QObject(&box), box_(&box)
    {
        for (QAbstractButton* command : commands)
            if (command != nullptr) {
                commands_.emplace_back(command);
                command->installEventFilter(this);
            }
        box.window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (box_.isNull() || !holdsUnreadAmount(*box_))
            return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* command = qobject_cast<QAbstractButton*>(watched);
            if (command != nullptr && isGreyedCommand(command) &&
                command->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                sayLater();
            return false;
        }
        // The keys no control of the window took come to the window itself.
        if (event->type() == QEvent::KeyPress && watched == box_->window()) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (reachesGreyedCommand(key)) {
                sayLater();
                return true;
            }
        }
        return false;
    }

private:
    bool isGreyedCommand(const QAbstractButton* command) const
    {
        return command->isVisible() && !command->isEnabled();
    }

    bool reachesGreyedCommand(const QKeyEvent& key) const
    {
        const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
        const bool enter = (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && held == Qt::NoModifier;
        const QChar typed = key.text().size() == 1 ? key.text().at(0) : QChar();
        const bool alt = (held & Qt::AltModifier) != 0 && (held & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
        for (const QPointer<QAbstractButton>& command : commands_) {
            if (command.isNull() || !isGreyedCommand(command))
                continue;
            const auto* push = qobject_cast<const QPushButton*>(command.data());
            if (enter && push != nullptr && push->isDefault())
                return true;
            const QChar letter = ui::AccessKeys::accessLetter(command->text());
            if (alt && !typed.isNull() && !letter.isNull() && ui::AccessKeys::answers(typed, letter))
                return true;
        }
        return false;
    }

    // Said once the press or the key is over, so the message box opens over a window at rest.
    void sayLater()
    {
        QTimer::singleShot(0, this, [this] {
            if (!box_.isNull() && box_->isVisible() && holdsUnreadAmount(*box_))
                sayNotANumber(*box_);
        });
    }

    QPointer<QLineEdit> box_;
    std::vector<QPointer<QAbstractButton>> commands_;
};

} // namespace

void sayWhyGreyedForAmount(QLineEdit& amountBox, std::initializer_list<QAbstractButton*> commands)
{
    new GreyedAmountCommands(amountBox, commands);
}

#include "windowkit/NumberBoxes.h"

#include "core/TypedNumber.h"
#include "lang/dilmetni.h"
#include "platform/ui/AccessKeys.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <algorithm>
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
    GreyedAmountCommands(QLineEdit& box, std::initializer_list<QAbstractButton*> commands)
        : QObject(&box), box_(&box)
    {
        for (QAbstractButton* command : commands)
            if (command != nullptr)
                commands_.emplace_back(command);
        // A click on a greyed command (a disabled button takes no click of its own), an access key
        // in the control that has the focus, Enter once no control of the window took it.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::KeyPress) || box_.isNull() ||
            !holdsUnreadAmount(*box_))
            return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* command = qobject_cast<QAbstractButton*>(watched);
            const bool ours = std::any_of(commands_.begin(), commands_.end(),
                                          [command](const QPointer<QAbstractButton>& one) { return one == command; });
            if (command != nullptr && ours && isGreyedCommand(command) &&
                command->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                sayLater();
            return false;
        }
        auto* target = qobject_cast<QWidget*>(watched);
        if (target == nullptr || target->window() != box_->window())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool reached = target == box_->window() ? reachesGreyedCommand(key, true)
                             : target == QApplication::focusWidget() ? reachesGreyedCommand(key, false)
                                                                      : false;
        if (!reached)
            return false;
        sayLater();
        return true;
    }

private:
    bool isGreyedCommand(const QAbstractButton* command) const
    {
        return command->isVisible() && !command->isEnabled();
    }

    // Enter counts once it comes to the window (no control took it), an access key in the control
    // that has the focus, before it types its letter there.
    bool reachesGreyedCommand(const QKeyEvent& key, bool atTheWindow) const
    {
        const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
        const bool enter = atTheWindow && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
                           held == Qt::NoModifier;
        const QChar typed = key.text().size() == 1 ? key.text().at(0) : QChar();
        const bool alt = !atTheWindow && (held & Qt::AltModifier) != 0 &&
                         (held & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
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

#include "EndQuestionWays.h"

#include "accounts/AccountBook.h"
#include "accounts/frmhesap.h"
#include "appointments/ReminderBook.h"
#include "appointments/frmCalList.h"
#include "appointments/frmremplus.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/ui/SystemEnd.h"
#include "support/windows/KeyboardWalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace endquestions {
namespace {

bool isOf(const QWidget* window, const QString& windowClass)
{
    for (const QMetaObject* meta = window->metaObject(); meta; meta = meta->superClass())
        if (windowClass == QLatin1String(meta->className()))
            return true;
    return false;
}

// Types `text` into the box, key by key, as the user types (a letter past ASCII as the key that
// gives it).
void typeInto(QWidget* box, const QString& text)
{
    for (const QChar character : text)
        if (character.unicode() < 128)
            QTest::keyClick(box, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Types `text` over what the box holds, as the user selects it and types: End, Shift+Home, the
// letters.
void typeOver(QLineEdit& box, const QString& text)
{
    box.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    typeInto(&box, text);
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A name typed over the loaded card's: Save by F3 or by the File menu's item.
Way renamedCard(const QString& name, bool byKey)
{
    return {name,
            [byKey](FrmMain& main) -> std::function<void()> {
                typeOver(*main.Txtİsim, QStringLiteral("Ayşe Tanrıkulu"));
                if (byKey)
                    return [] { windowtest::pressKey(Qt::Key_F3); };
                QAction* save = main.menuItem(QStringLiteral("mnukaydet"));
                if (!save || !save->isEnabled())
                    return {};
                return [save] { save->trigger(); };
            },
            {},
            true,
            true};
}

} // namespace

void whenShown(const QString& windowClass, std::function<void(QWidget&)> act)
{
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, windowClass, act = std::move(act)] {
        if (ui::endingUnattended()) {
            watch->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !isOf(modal, windowClass) || !modal->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        QApplication::setActiveWindow(modal);
        act(*modal);
    });
    watch->start(5);
}

QList<Way> waysOfTheUser()
{
    QList<Way> ways;
    ways << renamedCard(QStringLiteral("card renamed, F3"), true)
         << renamedCard(QStringLiteral("card renamed, File Save"), false);

    // F2, a year of birth, a name recorded already, F3 (the focus still in the name box).
    ways.append({QStringLiteral("new card under a recorded name"),
                 [](FrmMain& main) -> std::function<void()> {
                     windowtest::pressKey(Qt::Key_F2);
                     main.TxtDTarihi->setFocus(Qt::MouseFocusReason);
                     typeInto(main.TxtDTarihi, QStringLiteral("1985"));
                     main.Txtİsim->setFocus(Qt::MouseFocusReason);
                     typeInto(main.Txtİsim, QStringLiteral("Ahmet Ak"));
                     return [] { windowtest::pressKey(Qt::Key_F3); };
                 },
                 {},
                 true,
                 false});

    // F2, the notes alone typed (a card without a name cannot be saved), F2 again.
    ways.append({QStringLiteral("new card of notes alone, New"),
                 [](FrmMain& main) -> std::function<void()> {
                     windowtest::pressKey(Qt::Key_F2);
                     main.txtnot->setFocus(Qt::MouseFocusReason);
                     typeInto(main.txtnot, QStringLiteral("kontrole gelecek"));
                     return [] { windowtest::pressKey(Qt::Key_F2); };
                 },
                 {},
                 true,
                 false});

    // A payer stored; the accounts window, its name typed into the payer box, Delete.
    ways.append({QStringLiteral("frmhesap payer deleted"),
                 [](FrmMain& main) -> std::function<void()> {
                     accounts::AccountBook book = accounts::personalBook();
                     accounts::Payer payer;
                     payer.name = QStringLiteral("Güneş Sigorta");
                     book.addPayer(payer);
                     QAction* accountsItem = main.menuItem(QStringLiteral("mnuhesaplar"));
                     if (!accountsItem || !accountsItem->isEnabled())
                         return {};
                     return [accountsItem] {
                         whenShown(QStringLiteral("frmhesap"), [](QWidget& window) {
                             auto& book = static_cast<frmhesap&>(window);
                             book.comfinansor->setFocus(Qt::MouseFocusReason);
                             typeInto(book.comfinansor->lineEdit(), QStringLiteral("Güneş Sigorta"));
                             click(book.butsil);
                         });
                         accountsItem->trigger();
                     };
                 },
                 {QStringLiteral("frmhesap")},
                 false,
                 false});

    // A reminder of today stored; the reminder list, its row chosen, Delete of its menu.
    ways.append({QStringLiteral("frmCalList reminder deleted"),
                 [](FrmMain& main) -> std::function<void()> {
                     addReminder(main.Txtİsim->text(), basic::Date(), QStringLiteral("Tahlil sonucu"), {});
                     QAction* list = main.menuItem(QStringLiteral("mnucall"));
                     if (!list || !list->isEnabled())
                         return {};
                     return [list] {
                         whenShown(QStringLiteral("frmCalList"), [](QWidget& window) {
                             auto& reminders = static_cast<frmCalList&>(window);
                             if (reminders.mnusil->isEnabled())
                                 reminders.mnusil->trigger();
                         });
                         list->trigger();
                     };
                 },
                 {QStringLiteral("frmCalList")},
                 false,
                 false});

    // A reminder of today stored for the person on the card; Add reminder, a subject typed, OK.
    ways.append({QStringLiteral("frmremplus second reminder of the day"),
                 [](FrmMain& main) -> std::function<void()> {
                     addReminder(main.Txtİsim->text(), basic::Date(), QStringLiteral("Kontrol"), {});
                     QAction* add = main.menuItem(QStringLiteral("mnuekle"));
                     if (!add || !add->isEnabled())
                         return {};
                     return [add] {
                         whenShown(QStringLiteral("frmremplus"), [](QWidget& window) {
                             auto& entry = static_cast<frmremplus&>(window);
                             entry.txtSubject->setFocus(Qt::MouseFocusReason);
                             typeInto(entry.txtSubject, QStringLiteral("Tansiyon"));
                             click(entry.btnOK);
                         });
                         add->trigger();
                     };
                 },
                 {QStringLiteral("frmremplus")},
                 false,
                 false});
    return ways;
}

} // namespace endquestions

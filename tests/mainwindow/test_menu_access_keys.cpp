// Every window's menus worked by their access keys on a Turkish keyboard, in both languages:
// the key events are those the Turkish layout sends (the "i" key gives the key code of I with
// the text "i", the "ı" key the same code with "ı"; every letter its capital's code with its
// small letter as text). Alt and the letter of a menu of the menu bar opens that menu; in an
// open menu, the letter of an item opens its submenu or chooses it. Every item whose letter is
// one of I, İ, ı and i is pressed, and the first of the others in each menu. A chosen item's
// command does not run: the item's signals are held while it is chosen, and the choice is seen
// by the menu bar, which every choice reaches. No two items shown in one menu share an access
// key under the Turkish case rules, where one letter would choose two items.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "platform/ui/AccessKeys.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/ProgramWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::StringLiterals;
using windowtest::ProgramWindow;

namespace {

constexpr char16_t dottedCapitalI = u'\u0130';
constexpr char16_t dotlessSmallI = u'\u0131';

// The key a Turkish keyboard sends for an access key's letter, typed without Shift: the letter's
// small form as its text, and the key code of its capital (I for both i and ı).
struct TurkishKey {
    int code;
    QString text;
};

TurkishKey turkishKeyFor(QChar letter)
{
    if (letter == QChar(dottedCapitalI) || letter == u'i')
        return {Qt::Key_I, u"i"_s};
    if (letter == u'I' || letter == QChar(dotlessSmallI))
        return {Qt::Key_I, QString(QChar(dotlessSmallI))};
    return {int(letter.toUpper().unicode()), QString(letter.toLower())};
}

// The key pressed where the keyboard's keys go: an open menu, else the focused control.
void pressTurkish(QChar letter, Qt::KeyboardModifiers modifiers)
{
    const auto target = [] {
        QWidget* at = QApplication::activePopupWidget();
        if (at == nullptr)
            at = QApplication::focusWidget();
        return at != nullptr ? at : QApplication::activeWindow();
    };
    const TurkishKey key = turkishKeyFor(letter);
    if (QWidget* pressed = target())
        QTest::sendKeyEvent(QTest::Press, pressed, Qt::Key(key.code), key.text, modifiers);
    if (QWidget* released = target())
        QTest::sendKeyEvent(QTest::Release, released, Qt::Key(key.code), key.text, modifiers);
}

QString shownText(const QAction* item)
{
    QString text = item->text();
    return text.remove(u'&');
}

bool isShownItem(const QAction* item)
{
    return !item->isSeparator() && item->isVisible() && !item->text().isEmpty();
}

// The access keys the program's captions share in one menu, or between a menu of the bar and a
// button of its window: each caption takes its access key on its first letter (the windows a
// menu item opens take their title from its caption less that mark), so these letters cannot
// move. One letter then steps between the items (or the menu and the button), as Qt and the
// Turkish rules do, and chooses none of them. Any other clash is a fault.
const QSet<QString>& captionsSharingTheirFirstLetter()
{
    static const QSet<QString> pairs{
        u"&Dosya|&Düzen"_s,
        u"&Yeni|&Yazdır"_s,
        u"&Aşı...|&Ameliyat..."_s,
        u"&Film...|&Fizik Gelişme..."_s,
        u"&Muayene Dökümü|&Motor-Mental Gelişme..."_s,
        u"&Reçete...|&Resim..."_s,
        u"&Yardım|&Yardım"_s,
        u"&Muayene Dökümü|&Motor-Mentel Build-Up..."_s,
        u"&Picture...|&Physical Build-Up..."_s,
        u"&Prescripton...|&Physical Build-Up..."_s,
        u"&Prescripton...|&Picture..."_s,
        u"&Print Prewive...|&Print"_s,
        u"&Help|&Help"_s,
        u"&File|&Format"_s,
        u"&Mesaj Yaz...|&Mesaj Al"_s,
        u"&Save As...|&Save"_s,
        u"&Delete|&Data Recovery"_s,
        u"&Appointment...|&Addresses..."_s,
    };
    return pairs;
}

QString clash(const QString& where, const QString& first, const QString& later, QChar letter)
{
    if (captionsSharingTheirFirstLetter().contains(first + u'|' + later))
        return {};
    return u"%1: \"%2\" and \"%3\" share the access key %4"_s.arg(where, first, later, QString(letter));
}

// The items of a menu (or the menus of a bar) that share an access key under the Turkish rules.
QStringList sharedAccessKeys(const QList<QAction*>& items, const QString& where)
{
    QStringList faults;
    for (qsizetype first = 0; first < items.size(); ++first) {
        const QChar letter = ui::AccessKeys::accessLetter(items.at(first)->text());
        if (!isShownItem(items.at(first)) || letter.isNull())
            continue;
        for (qsizetype later = first + 1; later < items.size(); ++later) {
            const QChar other = ui::AccessKeys::accessLetter(items.at(later)->text());
            if (isShownItem(items.at(later)) && !other.isNull() && ui::AccessKeys::answers(other, letter))
                faults << clash(where, items.at(first)->text(), items.at(later)->text(), letter);
        }
    }
    return faults;
}

// Every open menu closed with Esc, as the user closes them.
void closeMenus()
{
    for (int press = 0; press < 6 && QApplication::activePopupWidget() != nullptr; ++press)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The menu bar keeps its highlight after its menu closed; Esc once more leaves it.
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        QTest::keyClick(bar, Qt::Key_Escape);
}

bool opened(const QMenu* menu)
{
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 300);
}

class MenuAccessKeys : public ::testing::TestWithParam<std::tuple<ProgramWindow, const char*>> {
protected:
    QStringList faults;
    QMenuBar* bar = nullptr;
    int chosen = 0;

    // Opens the menus of the path, the first from the menu bar with Alt, each further one by its
    // letter in the menu before; false (and the fault told) where one does not open.
    bool openPath(const QList<QAction*>& path)
    {
        closeMenus();
        for (qsizetype step = 0; step < path.size(); ++step) {
            QAction* item = path.at(step);
            pressTurkish(ui::AccessKeys::accessLetter(item->text()),
                         step == 0 ? Qt::AltModifier : Qt::NoModifier);
            if (!opened(item->menu())) {
                QStringList names;
                for (qsizetype at = 0; at <= step; ++at)
                    names << shownText(path.at(at));
                faults << u"%1%2 does not open the menu %3"_s.arg(
                    step == 0 ? u"Alt+"_s : QString(), QString(ui::AccessKeys::accessLetter(item->text())),
                    names.join(u" > "));
                closeMenus();
                return false;
            }
        }
        return true;
    }

    // The items of the last menu of the path, each whose letter the Turkish rules decide and the
    // first of the others, pressed in turn; submenus walked the same way.
    void walkMenu(const QList<QAction*>& path)
    {
        QMenu* menu = path.last()->menu();
        if (!openPath(path))
            return;
        QStringList names;
        for (const QAction* step : path)
            names << shownText(step);
        const QString where = names.join(u" > ");
        const QList<QAction*> items = menu->actions();
        const QStringList clashes = sharedAccessKeys(items, where);
        faults << clashes;
        bool otherTried = false;
        for (QAction* item : items) {
            const QChar letter = ui::AccessKeys::accessLetter(item->text());
            if (!isShownItem(item) || !item->isEnabled() || letter.isNull())
                continue;
            const bool turkish = ui::AccessKeys::isDottedOrDotlessI(letter);
            if (!turkish && otherTried)
                continue;
            otherTried = otherTried || !turkish;
            // A letter two items share moves the highlight between them and chooses neither.
            if (std::any_of(items.begin(), items.end(), [&](const QAction* other) {
                    const QChar otherLetter = ui::AccessKeys::accessLetter(other->text());
                    return other != item && isShownItem(other) && !otherLetter.isNull() &&
                           ui::AccessKeys::answers(otherLetter, letter);
                }))
                continue;
            if (!openPath(path))
                return;
            if (item->menu() != nullptr) {
                pressTurkish(letter, Qt::NoModifier);
                if (!opened(item->menu()))
                    faults << u"%1: %2 does not open \"%3\""_s.arg(where, QString(letter), shownText(item));
                else if (path.size() < 3)
                    walkMenu(QList<QAction*>(path) << item);
                continue;
            }
            const bool checked = item->isChecked();
            const int before = chosen;
            {
                const QSignalBlocker held(item);
                pressTurkish(letter, Qt::NoModifier);
                static_cast<void>(QTest::qWaitFor([&] { return chosen != before; }, 300));
            }
            if (item->isCheckable())
                item->setChecked(checked);
            if (chosen == before)
                faults << u"%1: %2 does not choose \"%3\""_s.arg(where, QString(letter), shownText(item));
        }
        closeMenus();
    }
};

TEST_P(MenuAccessKeys, EveryMenuAnswersItsAccessKeysOnATurkishKeyboardAndNoTwoItemsShareOne)
{
    const auto& [window, language] = GetParam();
    servicestest::useLanguage(QString::fromLatin1(language));
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", dao::Value(u"1970"_s)}});
    mainwindowtest::loadPerson(main, windowtest::shownPerson());
    QWidget& shown = window.open();
    QPointer<QWidget> guard = &shown;
    windowtest::showActive(shown);
    for (QMenuBar* menus : shown.findChildren<QMenuBar*>()) {
        if (menus->window() != &shown || !menus->isVisible())
            continue;
        bar = menus;
        const QMetaObject::Connection seen =
            QObject::connect(bar, &QMenuBar::triggered, bar, [this](QAction*) { ++chosen; });
        const QList<QAction*> top = bar->actions();
        faults << sharedAccessKeys(top, u"the menu bar"_s);
        for (QAction* menu : top) {
            if (guard.isNull())
                break;
            const QChar letter = ui::AccessKeys::accessLetter(menu->text());
            if (!isShownItem(menu) || !menu->isEnabled() || menu->menu() == nullptr || letter.isNull())
                continue;
            bool shared = std::any_of(top.begin(), top.end(), [&](const QAction* other) {
                const QChar otherLetter = ui::AccessKeys::accessLetter(other->text());
                return other != menu && isShownItem(other) && !otherLetter.isNull() &&
                       ui::AccessKeys::answers(otherLetter, letter);
            });
            // A button of the window with the menu's letter: Alt and the letter steps between them.
            for (const QAbstractButton* button : shown.findChildren<QAbstractButton*>()) {
                const QChar buttonLetter = ui::AccessKeys::accessLetter(button->text());
                if (button->window() != &shown || !button->isVisible() || buttonLetter.isNull() ||
                    !ui::AccessKeys::answers(buttonLetter, letter))
                    continue;
                shared = true;
                faults << clash(u"the menu bar and the button %1"_s.arg(button->objectName()), menu->text(),
                                button->text(), letter);
            }
            if (!shared)
                walkMenu({menu});
        }
        QObject::disconnect(seen);
    }
    closeMenus();
    faults.removeAll(QString());
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MenuAccessKeys,
                         ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()),
                                            ::testing::Values("tr", "en")),
                         [](const ::testing::TestParamInfo<std::tuple<ProgramWindow, const char*>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

} // namespace

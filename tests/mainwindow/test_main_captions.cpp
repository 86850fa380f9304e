// The captions of the main window in both languages: every menu is captioned through the one
// captioning table, and nothing the user reads is a control's own name.

#include "MainWindowTestSupport.h"
#include "core/ControlNames.h"
#include "lang/CaptionTable.h"
#include "mainwindow/MainMenus.h"
#include "support/windows/CaptionCoverage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace mainwindowtest;

namespace {

struct Language {
    const char* name;
    const char* setting;
};

void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.name;
}

class MainCaptions : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { saveMain(QStringLiteral("Language"), QString::fromLatin1(GetParam().setting)); }
};

// A caption that shows the control's own name, with or without the access key and the dots.
bool isRawName(QString caption, const QString& name)
{
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return sameControlName(caption.trimmed(), name);
}

bool captionTableNames(const QString& control)
{
    for (const CaptionEntry& entry : captionTable())
        if (entry.target == CaptionTarget::Caption && sameControlName(entry.control, control))
            return true;
    return false;
}

void collectItems(const QList<QAction*>& actions, QList<QAction*>& into)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        into << action;
        if (QMenu* submenu = action->menu())
            collectItems(submenu->actions(), into);
    }
}

TEST_P(MainCaptions, EveryMenuOfTheMenuBarIsNamedInTheCaptionTable)
{
    for (const controls::MenuEntry& entry : mainMenuEntries()) {
        if (entry.kind == controls::MenuEntry::Separator || entry.caption)
            continue;
        EXPECT_TRUE(captionTableNames(QString::fromUtf8(entry.name))) << entry.name;
    }
}

// The window's own controls, shown now or later: Qt's inner parts and the two buttons of the
// repair tools, which are never shown, are left out.
template <class Control> QList<const Control*> controlsOf(const FrmMain& main)
{
    QList<const Control*> result;
    for (const Control* control : main.findChildren<Control*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            qobject_cast<const QTabBar*>(control->parentWidget()) || name == main.Command2->objectName() ||
            name == main.tmr_visit->objectName())
            continue;
        result << control;
    }
    return result;
}

TEST_P(MainCaptions, NoCaptionShownIsAControlsOwnName)
{
    FrmMain& main = loadMainWindow();

    QList<QAction*> items;
    collectItems(main.menuBar()->actions(), items);
    ASSERT_GT(items.size(), 50);
    for (QAction* item : items) {
        EXPECT_FALSE(item->text().trimmed().isEmpty()) << item->objectName().toStdString();
        EXPECT_FALSE(isRawName(item->text(), item->objectName())) << item->objectName().toStdString();
    }
    for (const QLabel* label : controlsOf<QLabel>(main))
        EXPECT_FALSE(isRawName(label->text(), label->objectName())) << label->objectName().toStdString();
    for (const QAbstractButton* button : controlsOf<QAbstractButton>(main))
        EXPECT_FALSE(isRawName(button->text(), button->objectName())) << button->objectName().toStdString();
    for (int tab = 0; tab < main.TabStrip1->count(); ++tab)
        EXPECT_FALSE(isRawName(main.TabStrip1->tabText(tab), main.TabStrip1->tabData(tab).toString()))
            << main.TabStrip1->tabData(tab).toString().toStdString();
}

// The controls the window captions in the current language: each of its labels, buttons and
// frames, its menu items, each tab of its tab strip and each button of its toolbar is named in
// the caption table, so a name written one way in the window and another in the table shows. The
// controls whose texts the window sets itself are listed with their reason.
TEST(MainWindowCaptionTable, EveryCaptionedControlOfTheWindowIsNamedInTheTable)
{
    const QStringList ownTexts = {
        // fixed texts: "Güncelle", "X" and "..."
        u"btnguncel"_s, u"pgclose"_s, u"Butfoto"_s,
        // their language keys, looked up by the window itself
        u"btngmopen"_s, u"butfatbil"_s,
        // the workstation's slot, the measuring label and the age of the person loaded
        u"Netsıra"_s, u"ölçresim"_s, u"txtyaşı"_s,
        // the examination button's tool tip follows the edition
        u"muayene"_s,
        // pictures without a text
        u"ImgFoto"_s, u"ButPhone1"_s, u"ButPhone2"_s, u"ButPhone3"_s,
        // the repair tools' buttons, never shown
        u"Command2"_s, u"tmr_visit"_s,
        // the photo's pop-up menu, captioned by the menu table
        u"mnupicture"_s, u"mnupicopen"_s, u"mnupicdel"_s,
    };
    FrmMain& main = loadMainWindow();
    EXPECT_EQ(windowtest::uncaptionedControls(main, ownTexts).join(u' ').toStdString(), "");
}

// The formulary item of the Tools menu reads the same in both languages.
TEST_P(MainCaptions, TheFormularyItemIsCaptionedByItsKey)
{
    FrmMain& main = loadMainWindow();
    EXPECT_EQ(main.menuItem(QStringLiteral("mnumedfor"))->text(), QStringLiteral("&Tıbbi Formül..."));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MainCaptions,
                         ::testing::Values(Language{"Turkish", "tr"}, Language{"English", "en"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

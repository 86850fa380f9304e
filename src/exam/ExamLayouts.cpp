// The speciality layouts of the examination window and its opener.

#include "windowkit/MainWindowLink.h"
#include "exam/ExamOpener.h"
#include "exam/ExamTables.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QFrame>
#include <QTabBar>

namespace {

// clang-format off
const ExamModule modules[] = {
    {"mnuasi", "asi"},
    {"mnufizikgelişme", "fizikgelişme"},
    {"mnumotmengelişme", "motmengelişme"},
    {"mnuameliyat", "operation"},
    {"mnulens", "Lens"},
    {"mnulensstok", nullptr},
    {"mnugözlükreçetesi", "glass"},
    {"mnugebetakip", "Gebe"},
    {"mnuanjiyo", "angio"},
    {"mnuefor", "efor"},
    {"mnueko", "echo"},
};

// Each list names the menu items its speciality keeps. The spelling must match an `item` in
// `modules` exactly: applySpecialityLayout compares the two as text, and a name without a partner
// there simply keeps nothing.
const char* const surgery[] = {"mnuameliyat"};
const char* const paediatrics[] = {"mnuasi", "mnufizikgelişme", "mnumotmengelişme"};
const char* const gynaecology[] = {"mnuameliyat", "mnugebetakip"};
const char* const ophthalmology[] = {"mnuameliyat", "mnulens", "mnulensstok", "mnugözlükreçetesi"};
const char* const cardiology[] = {"mnuanjiyo", "mnuefor", "mnueko"};

// A type missing here, 8 or 9 for instance, has no layout and opens nothing. The frame text must
// equal the object name of one of the four speciality frames, and in this table the tab strip is
// on exactly where a frame is named.
const SpecialityLayout layouts[] = {
    {1, false, nullptr, {}},         // internal medicine
    {11, false, nullptr, {}},        // neurology
    {2, false, nullptr, surgery},           // surgery
    {12, false, nullptr, surgery},          // urology
    {3, false, nullptr, paediatrics},
    {4, true, "FKado", gynaecology},
    {5, true, "FGoz", ophthalmology},
    {6, true, "FKBB", surgery},             // ear, nose and throat
    {7, false, nullptr, surgery},           // orthopaedics
    {10, true, "FKalp", cardiology},
    {13, false, nullptr, {}},        // smoking clinic
    {20, false, nullptr, {}},        // general medicine
};
// clang-format on

} // namespace

std::span<const ExamModule> layoutModules()
{
    return modules;
}

std::span<const SpecialityLayout> specialityLayouts()
{
    return layouts;
}

// The pointer leads into the constant table, so it stays valid for the whole run and is not to be
// deleted.
const SpecialityLayout* specialityLayout(int type)
{
    for (const SpecialityLayout& layout : layouts)
        if (layout.type == type)
            return &layout;
    return nullptr;
}

// Modules are only hidden here; a kept one is left as it stands. Type 3, for example, keeps three
// of the eleven modules and hides the other eight, each with its button. An unknown type changes
// nothing.
void FrmExam::applySpecialityLayout(int type)
{
    const SpecialityLayout* layout = specialityLayout(type);
    if (!layout)
        return;
    for (const ExamModule& module : modules) {
        const QString item = QString::fromUtf8(module.item);
        const bool kept =
            std::any_of(layout->modules.begin(), layout->modules.end(),
                        [&item](const char* keptItem) { return item == QString::fromUtf8(keptItem); });
        if (kept)
            continue;
        if (QAction* action = menuItem(item))
            action->setVisible(false);
        // The lens stock has a menu item but no button, so the pointer is tested before it is
        // turned into a key.
        if (module.button)
            tbToolBar->setButtonVisible(QString::fromUtf8(module.button), false);
    }
    // The strip and the frame go together: a layout without a frame also has no strip, and then
    // all four frames are hidden.
    TabStrip1->setVisible(layout->tabStrip);
    for (QFrame* frame : {FKBB, FGoz, FKado, FKalp})
        frame->setVisible(layout->frame && frame->objectName() == QString::fromUtf8(layout->frame));
}

void muayeneyiac(QWidget* owner, const QString& name, int type)
{
    // Tested before the window is fetched, so an unknown type leaves the examination window
    // untouched.
    if (!specialityLayout(type))
        return;
    FrmExam& exam = ui::Windows::get<FrmExam>();
    // The layout comes before the name, because writing the name takes the person up and
    // newRecordPrepared asks whether the tab strip is hidden.
    exam.applySpecialityLayout(type);
    exam.setWindowTitle(dilmetni(QStringLiteral("Muayene")) + QStringLiteral(" (") + mainWindowCaption() +
                        QLatin1Char(')'));
    exam.lblisim->setText(name);
    ui::showModal(&exam, owner);
}

// The exercise-ECG window's placement, binding table and menus.

#include "efor/frmefor.h"

#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/richtext/RichTextBox.h"
#include "recordkit/MediaPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

// The findings are written as typed.
constexpr FieldRules finding{.trimOnSave = false};
// The four blood pressures take three characters each.
constexpr FieldRules pressure{.trimOnSave = false, .boxLimit = 3};

// Rows of the findings panel.
constexpr int rowTop = 60;
// In twips like the other measures here. The deepest field, txtYorum in row 12, starts at 3870 and
// is 500 high, so it ends at 4370 inside the 4500 of Picture2. A step above 330 would push it over
// the panel's lower edge.
constexpr int rowStep = 320;
// Top of a findings row, counted from 0: row(0) is 60, row(5) is 1660 and row(12) is 3900. Both
// placeControls and bindingTable use it, so labels and their fields move together when rowTop or
// rowStep changes. The index is not checked against the panel's height.
constexpr int row(int index)
{
    return rowTop + rowStep * index;
}

using M = controls::MenuEntry;
// clang-format off
const controls::MenuEntry eforMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyeni", "mnudosya"},
    {M::Item, "mnukaydet", "mnudosya"},
    {M::Item, "mnusil", "mnudosya"},
    {M::Separator, "cizgi1", "mnudosya"},
    {M::Item, "mnuyazıtipi", "mnudosya"},
    {M::Item, "mnuyazıcıayarları", "mnudosya"},
    {M::Item, "mnuşablon", "mnudosya"},
    {M::Item, "mnuonizleme", "mnudosya"},
    {M::Item, "mnuyazdır", "mnudosya"},
    {M::Separator, "cizgi2", "mnudosya"},
    {M::Item, "mnuçık", "mnudosya"},
    {M::Menu, "mnudüzen", nullptr},
    {M::Item, "mnugerial", "mnudüzen"},
    {M::Separator, "cizgi3", "mnudüzen"},
    {M::Item, "mnukes", "mnudüzen"},
    {M::Item, "mnukopyala", "mnudüzen"},
    {M::Item, "mnuyapıştır", "mnudüzen"},
    {M::Menu, "mnupencere", nullptr},
    {M::Item, "mnudöküm", "mnupencere"},
    {M::Separator, "cizgi4", "mnupencere"},
    {M::Item, "mnuresim", "mnupencere"},
    {M::Menu, "mnuyardım", nullptr},
    {M::Item, "mnuyardım1", "mnuyardım", "F1"},
    {M::Item, "mnuhakkında", "mnuyardım"},
    // The pop-up menu of the value lists, kept out of the menu bar.
    {M::Menu, "mnudüzeng", nullptr},
    {M::Item, "mnudüzen1", "mnudüzeng"},
};
// clang-format on

} // namespace

// Hands out a view of the constant table, which lives as long as the program, so the caller may
// keep the span. In the table an entry names its menu in the third place and stands after that
// menu's own row; keep this order when adding entries. A null parent marks a top-level menu.
std::span<const controls::MenuEntry> frmefor::menuEntries()
{
    // The span takes its length from the array, so a new row needs no count changed.
    return eforMenus;
}

// Places the panels, labels and lists, together with txtHedefKH and txtHedUlKH, which have no row
// in bindingTable. Fields that are bound get their rectangles there instead, so a layout change
// often touches both functions. Each row gives left, top, width and height, then the container;
// without a container the position is relative to the body. Picture1, Picture2 and Frame1 come
// before the controls that name them. Picture2 ends at 1500 + 4500 = 6000, exactly where Frame1
// begins, so a taller findings panel means moving Frame1 down.
void frmefor::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {Picture1, "Picture1", 0, 420, 9450, 1020},
        {lblisim, "lblisim", 120, 60, 2760, 900, "Picture1"},
        {LTarih, "LTarih", 3120, 60, 600, 255, "Picture1"},
        {Ldoktor, "Ldoktor", 3120, 390, 600, 255, "Picture1"},
        {LÜcret, "LÜcret", 3120, 690, 600, 255, "Picture1"},
        {Lsttarihler, "Lsttarihler", 6360, 60, 2970, 900, "Picture1"},
        {Picture2, "Picture2", 120, 1500, 9210, 4500},
        {Lkulilaç, "Lkulilaç", 60, row(0), 1900, 255, "Picture2"},
        {LUyprotokol, "LUyprotokol", 60, row(1), 1900, 255, "Picture2"},
        {LKalbhızı, "LKalbhızı", 60, row(2), 1200, 255, "Picture2"},
        {LHedefKH, "LHedefKH", 1300, row(2), 700, 255, "Picture2"},
        {txtHedefKH, "txtHedefKH", 2040, row(2), 700, 255, "Picture2"},
        {LUlaşılanKH, "LUlaşılanKH", 1300, row(3), 700, 255, "Picture2"},
        {LHedUlKH, "LHedUlKH", 1300, row(4), 1100, 255, "Picture2"},
        {txtHedUlKH, "txtHedUlKH", 2440, row(4), 700, 255, "Picture2"},
        {LtestiSN, "LtestiSN", 60, row(5), 1900, 255, "Picture2"},
        {LEKG0, "LEKG0", 60, row(6), 1900, 255, "Picture2"},
        {LTA0, "LTA0", 60, row(7), 1900, 255, "Picture2"},
        {LTAmax, "LTAmax", 60, row(8), 1900, 255, "Picture2"},
        {LUlaşılanMet, "LUlaşılanMet", 60, row(9), 1900, 255, "Picture2"},
        {LEgzersizSüresi, "LEgzersizSüresi", 60, row(10), 1900, 255, "Picture2"},
        {LDiğer, "LDiğer", 60, row(11), 1900, 255, "Picture2"},
        {LGöğüsAğrısı, "LGöğüsAğrısı", 4700, row(0), 2400, 255, "Picture2"},
        {LZamanı1, "LZamanı1", 4900, row(1), 900, 255, "Picture2"},
        {LAritmi, "LAritmi", 4700, row(2), 2400, 255, "Picture2"},
        {Ltipi, "Ltipi", 4900, row(3), 900, 255, "Picture2"},
        {Lzamanı, "Lzamanı", 4900, row(4), 900, 255, "Picture2"},
        {Lstdeğişikliği, "Lstdeğişikliği", 4700, row(5), 2400, 255, "Picture2"},
        {L1mmçökme, "L1mmçökme", 4700, row(6), 2400, 255, "Picture2"},
        {LTipi1, "LTipi1", 4900, row(7), 900, 255, "Picture2"},
        {LZamanı2, "LZamanı2", 4900, row(8), 900, 255, "Picture2"},
        {LSTYükselmesi, "LSTYükselmesi", 4700, row(9), 1200, 255, "Picture2"},
        {LYorum, "LYorum", 60, row(12), 1900, 255, "Picture2"},
        {List1, "List1", 2000, row(1), 1575, 960, "Picture2"},
        {List2, "List2", 2000, row(6), 1575, 1035, "Picture2"},
        {Frame1, "Frame1", 0, 6000, 9450, 2400},
        {txtcount, "txtcount", 1200, 0, 1000, 285, "Frame1"},
        {Lstkn, "Lstkn", 2400, 0, 1000, 900, "Frame1"},
        {Lstönlist, "Lstönlist", 3600, 0, 1000, 900, "Frame1"},
        {lblsablonno, "lblsablonno", 4800, 0, 500, 255, "Frame1"},
        {Yazı, "Yazı", 5400, 0, 3615, 1335, "Frame1"},
    });
    // clang-format on
}

// Lists 22 fields, then six picture paths, and the sequence matters because the change snapshot
// follows it. Fields sit 30 above their row and are 285 high, so they end level with the 255 high
// labels: in row 5 the field spans 1630 to 1915 and the label 1660 to 1915. A systolic and
// diastolic pair shares a row, the first ending at 2500 and the second starting at 2600. Date,
// doctor and fee give no rules and so take the defaults, unlike the findings, which keep their
// outer blanks on saving.
std::vector<FieldBinding> frmefor::bindingTable()
{
    // In the order of the change snapshot.
    // clang-format off
    std::vector<FieldBinding> table{
        {txttarih, "txttarih", "Date", {3720, 30, 1400, 315, "Picture1"}},
        {comdoktor, "comdoktor", "Doctor", {3720, 345, 2300, 315, "Picture1"}},
        {txtücret, "txtücret", "Fee", {3720, 660, 900, 285, "Picture1"}},
        {txtkulilaç, "txtkulilaç", "drug", {2000, row(0) - 30, 2600, 285, "Picture2"}, finding},
        {txtUyprotokol, "txtUyprotokol", "procedure", {2000, row(1) - 30, 2600, 285, "Picture2"}, finding},
        {txtUlaşılanKH, "txtUlaşılanKH", "Heart rate", {2040, row(3) - 30, 600, 285, "Picture2"}, finding},
        {TxttestiSN, "TxttestiSN", "End the exercise", {2000, row(5) - 30, 2600, 285, "Picture2"}, finding},
        {txtEKG0, "txtEKG0", "ECG", {2000, row(6) - 30, 2600, 285, "Picture2"}, finding},
        {txtGöğüsAğrısı, "txtGöğüsAğrısı", "Chest pain", {5900, row(1) - 30, 3200, 285, "Picture2"}, finding},
        {txtAritmitipi, "txtAritmitipi", "Arrhythmia type", {5900, row(3) - 30, 3200, 285, "Picture2"}, finding},
        {txtaritmizamanı, "txtaritmizamanı", "Arrhythmia time", {5900, row(4) - 30, 3200, 285, "Picture2"}, finding},
        {txtsistol0, "txtsistol0", "Systol(0)", {2000, row(7) - 30, 500, 285, "Picture2"}, pressure},
        {txtdiastol0, "txtdiastol0", "Diastol(0)", {2600, row(7) - 30, 500, 285, "Picture2"}, pressure},
        {txtsistolmax, "txtsistolmax", "Systol(max)", {2000, row(8) - 30, 500, 285, "Picture2"}, pressure},
        {txtdiastolmax, "txtdiastolmax", "Diastol(max)", {2600, row(8) - 30, 500, 285, "Picture2"}, pressure},
        {txtUlaşılanMet, "txtUlaşılanMet", "MET", {2000, row(9) - 30, 2600, 285, "Picture2"}, finding},
        {txtEgzersizSüresi, "txtEgzersizSüresi", "Exercise time", {2000, row(10) - 30, 2600, 285, "Picture2"}, finding},
        {txtDiğer, "txtDiğer", "Other", {2000, row(11) - 30, 2600, 285, "Picture2"}, finding},
        {txtçökmetipi, "txtçökmetipi", "ST depression type", {5900, row(7) - 30, 3200, 285, "Picture2"}, finding},
        {txtçökmezamanı, "txtçökmezamanı", "ST depression time", {5900, row(8) - 30, 3200, 285, "Picture2"}, finding},
        {txtSTYükselmesi, "txtSTYükselmesi", "ST segment elevation", {5900, row(9) - 30, 3200, 285, "Picture2"}, finding},
        {txtYorum, "txtYorum", "Explaination", {2000, row(12) - 30, 7100, 500, "Picture2"}, finding},
    };
    // clang-format on
    for (FieldBinding& path : recordkit::pictureBindings({&txtp1, &txtp2, &txtp3, &txtp4, &txtp5, &txtp6}, "Frame1"))
        table.push_back(std::move(path));
    // The vector is built anew on each call and belongs to the caller. The picture paths were
    // appended last, in the order txtp1 to txtp6, so a field added to the list above shifts their
    // positions; look entries up by name rather than by a fixed index.
    return table;
}

// The pregnancy window's binding table and menus.

#include "platform/clock/Clock.h"
#include "platform/dao/Value.h"
#include "platform/runtime/Text.h"
#include "pregnancy/FrmGravid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

// The texts are written as typed.
constexpr FieldRules asTyped{.trimOnSave = false};
// The baby's name is written as typed too.
constexpr FieldRules babyName{.trimOnSave = false};

} // namespace

// Each row ties a control to its field name, its position and the frame that holds it. Rows marked
// asTyped or babyName keep leading and trailing spaces on saving; the others take the default
// rules. The loop below then gives two rows their own load or save, found by the control name in
// the row. That name must stay the same in both places: a control renamed only in the table would
// quietly lose its special handling.
std::vector<FieldBinding> FrmGravid::bindingTable()
{
    // In the order of the pregnancy's fields.
    // clang-format off
    std::vector<FieldBinding> table{
        {txttarih, "txttarih", "Date", {1350, 30, 1300, 315, "PGebe"}},
        {txtSAT, "txtSAT", "LM Date", {4400, 30, 1300, 315, "PGebe"}},
        {TxtAlkol, "TxtAlkol", "Alchol", {1350, 750, 1300, 285, "PGebe"}, asTyped},
        {txtsigara, "txtsigara", "Smoke", {4400, 750, 1300, 285, "PGebe"}, asTyped},
        {txtilaç, "txtilaç", "Drug", {1350, 1110, 1300, 285, "PGebe"}, asTyped},
        {txtrontgen, "txtrontgen", "XR", {4400, 1110, 1300, 285, "PGebe"}, asTyped},
        {txtözgeçmiş, "txtözgeçmiş", "Past Illness", {1350, 2550, 1950, 600, "PGebe"}, asTyped},
        {txtsoygeçmiş, "txtsoygeçmiş", "Family History", {4430, 2550, 2100, 600, "PGebe"}, asTyped},
        {txtevliliktarihi, "txtevliliktarihi", "Date of Married", {1350, 2190, 1300, 285, "PGebe"}, asTyped},
        {ComKanGrubu, "ComKanGrubu", "H Blood Group", {4400, 1830, 1300, 315, "PGebe"}, asTyped},
        {txtakrabaevliliği, "txtakrabaevliliği", "Inter Marriage", {4400, 2190, 1300, 285, "PGebe"}, asTyped},
        {ComGebeliksonu, "ComGebeliksonu", "operation", {1350, 3270, 1300, 315, "PGebe"}},
        {txtg, "txtg", "G", {280, 1470, 360, 285, "PGebe"}, asTyped},
        {txtp, "txtp", "P", {960, 1470, 360, 285, "PGebe"}, asTyped},
        {txty, "txty", "Y", {1640, 1470, 360, 285, "PGebe"}, asTyped},
        {txta, "txta", "A", {2320, 1470, 360, 285, "PGebe"}, asTyped},
        {txtc, "txtc", "C", {3000, 1470, 360, 285, "PGebe"}, asTyped},
        {txtOptarih, "txtOptarih", "Date of Operation", {900, 360, 1300, 315, "POperation"}},
        {txtbebekadı, "txtbebekadı", "Baby's name", {900, 720, 1600, 285, "POperation"}, babyName},
        {txtnot, "txtnot", "Operation Note", {900, 1080, 1650, 700, "POperation"}, asTyped},
    };
    // clang-format on

    for (FieldBinding& row : table) {
        // The loop takes each row by reference, since a load or save set on a copy would be lost
        // when the table is returned.
        if (row.control == QLatin1String("ComGebeliksonu")) {
            // The outcome is stored as the digits of its code.
            row.load = [this](const dao::Value& value) {
                // Text that is blank or not a number gives 0, the same as a pregnancy still
                // followed.
                const int code = basic::Trim(value.toString()).toInt();
                // The code is a position in the list, and one outside it falls back to 0. With
                // four entries, 3 selects the last, while 4 and -1 both select the first. If the
                // list has no entries, the index stays at -1 and the date below is left alone.
                ComGebeliksonu->setCurrentIndex(code >= 0 && code < ComGebeliksonu->count() ? code : 0);
                // A pregnancy still followed ends today, unless a stored outcome date follows.
                if (ComGebeliksonu->currentIndex() == 0)
                    txtOptarih->setDate(basic::Date());
            };
            // A combo box without a selection reports -1, which is stored as "0"; index 2 is
            // stored as "2" and loads as 2 again. Because the position itself is stored,
            // reordering the list's entries would change the meaning of saved pregnancies.
            row.save = [this] {
                return dao::Value(QString::number(std::max(0, ComGebeliksonu->currentIndex())));
            };
        } else if (row.control == QLatin1String("txtOptarih")) {
            // A pregnancy still followed has no outcome date.
            row.save = [this] {
                // The outcome is read at the moment of saving, not when the table is built. Index
                // -1 and index 0 both save an empty value, so the date of today that loading put
                // into the control does not reach the record. ownControlVisits() draws the same
                // line: it uses an outcome date only from code 1 upward.
                return ComGebeliksonu->currentIndex() < 1 ? dao::Value() : dao::Value(txtOptarih->date());
            };
        }
    }
    // The added functions hold a pointer to this window, so the table must not be used after the
    // window is gone.
    return table;
}

namespace {

using M = controls::MenuEntry;

// clang-format off
const controls::MenuEntry gravidMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyeni", "mnudosya", "F2"},
    {M::Item, "mnukaydet", "mnudosya", "F3"},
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
    {M::Menu, "mnuyardım", nullptr},
    {M::Item, "mnuyardım1", "mnuyardım", "F1"},
    {M::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

} // namespace

// The span points into the constant array above, which lasts as long as the program, so callers
// need not keep a copy. ButKontrol_Click() asks for "mnukaydet" by this name, so renaming that
// entry means changing it there too.
std::span<const controls::MenuEntry> FrmGravid::gravidMenuEntries()
{
    return gravidMenus;
}

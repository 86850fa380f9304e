#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <span>

// The speciality editions of the program as data: which executable name starts which
// edition, and which of the main window's items each edition and each speciality offers.

// One edition: the executable's name (without extension) that starts it, its speciality
// type, edition code, settings section and the language key of the main window's caption.
struct EditionRow {
    QStringView executableName;
    qint16 bransturu;
    qint16 surumkodu;
    QStringView aktifbrans;
    QStringView captionKey;
};

// The name of the edition's desktop entry without ".desktop": "General Medicine" ->
// "corvane-general-medicine". The installed entries are written under it, and the program
// gives it as its own (Wayland's application id), so the desktop ties its windows to the
// entry of the edition that runs.
QString desktopEntryName(const EditionRow& edition);

// The fifteen editions in the order they are tried.
std::span<const EditionRow> editionTable();
// The edition of an executable name without extension, compared upper-cased (letter case
// ignored); the first equal row wins; general medicine for any other name.
const EditionRow& editionOfExecutable(const QString& executableName);
// General medicine, the edition of any name not in the table.
const EditionRow& defaultEdition();

// How an edition or speciality treats the toolbar's examination button "muayene".
enum class ExamButton {
    Unchanged,
    Report, // image "rapor" and the tooltip of `reportToolTipKey`
    Hidden,
};

// The main window's items that an edition or a speciality shows and hides, after the
// common hiding steps; an item named nowhere keeps its state.
struct MenuRow {
    qint16 bransturu;
    std::span<const QStringView> shown;
    std::span<const QStringView> hidden = {};
    ExamButton examButton = ExamButton::Unchanged;
    QStringView reportToolTipKey = {};
};

// The edition's own items, by speciality type (every edition type has a row).
std::span<const MenuRow> editionMenuRows();
// The items of the specialities that the polyclinic's speciality buttons switch to.
std::span<const MenuRow> specialityMenuRows();
// The row of `bransturu`, or nullptr when the table has none.
const MenuRow* menuRowOf(std::span<const MenuRow> rows, qint16 bransturu);

// The items every edition hides before applying its row: first the examination entries,
// then the speciality modules and their searches.
std::span<const QStringView> editionExamEntries();
std::span<const QStringView> editionModuleItems();
// The items the speciality switch hides before applying its row, and the one it shows.
std::span<const QStringView> specialityExamEntries();
std::span<const QStringView> specialityModuleItems();
inline constexpr QStringView specialityAlwaysShown = u"mnuameliyatara";

// One of the polyclinic's seven speciality option buttons.
struct SpecialityButton {
    QStringView name;
    qint16 bransturu;
    QStringView aktifbrans;
    QStringView captionKey;
};
std::span<const SpecialityButton> specialityButtons();
// The button of that control name (exact), or nullptr.
const SpecialityButton* specialityButton(QStringView name);

// The version text of this program.
inline constexpr QStringView versionText = u"version 3.0  p4";

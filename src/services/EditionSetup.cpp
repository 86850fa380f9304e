/*
 * Turns the running executable's name into the program-wide edition variables and a matching main
 * window, and later swaps the speciality while the program runs. Both paths hide a common set of
 * items first and then apply the table row picked by `bransturu`, so that variable has to be set
 * before the menus are touched. The start path also fills `anabrans`, which a later switch leaves
 * as it was.
 */
#include "services/EditionSetup.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "services/Editions.h"
#include "services/ExecutableName.h"

namespace {

const QString examButtonKey = QStringLiteral("muayene");

void setVisible(EditionWindow& window, std::span<const QStringView> names, bool visible)
{
    for (QStringView name : names)
        window.setItemVisible(name.toString(), visible);
}

void applyRow(EditionWindow& window, const MenuRow* row)
{
    // A type without a row keeps what the common steps left; type 9, for one, has no row in the
    // speciality table.
    if (!row)
        return;
    setVisible(window, row->shown, true);
    setVisible(window, row->hidden, false);
    switch (row->examButton) {
    case ExamButton::Unchanged:
        break;
    case ExamButton::Report:
        window.setToolbarButtonImage(examButtonKey, QStringLiteral("rapor"));
        window.setToolbarButtonToolTip(examButtonKey, dilmetni(row->reportToolTipKey.toString()));
        break;
    case ExamButton::Hidden:
        window.setToolbarButtonVisible(examButtonKey, false);
        break;
    }
}

} // namespace

void bransbelirle(EditionWindow& window)
{
    const EditionRow& general = defaultEdition();
    bransturu = general.bransturu;
    surumkodu = general.surumkodu;
    aktifbrans = general.aktifbrans.toString();
    window.setCaption(dilmetni(general.captionKey.toString()));

    const EditionRow& edition = editionOfExecutable(executableName());
    // Identity is compared, not content: an unmatched name yields the default object itself, while
    // "General Medicine" yields its own table row and goes on to write equal values.
    if (&edition == &general)
        return;
    aktifbrans = edition.aktifbrans.toString();
    bransturu = edition.bransturu;
    surumkodu = edition.surumkodu;
    window.setCaption(dilmetni(edition.captionKey.toString()));
}

void surumvebransayarla(EditionWindow& window)
{
    surummetni = versionText.toString();
    useProgramTitle();
    useEditionDesktopEntry();
    bransbelirle(window);
    setVisible(window, editionExamEntries(), false);
    // The plain tooltip goes in before the row, because a report row such as type 9 replaces it.
    window.setToolbarButtonToolTip(examButtonKey, dilmetni(QStringLiteral("Muayene")));
    setVisible(window, editionModuleItems(), false);
    applyRow(window, menuRowOf(editionMenuRows(), bransturu));
    anabrans = aktifbrans;
}

void bransmenuleri(EditionWindow& window)
{
    setVisible(window, specialityExamEntries(), false);
    window.setToolbarButtonToolTip(examButtonKey, dilmetni(QStringLiteral("Muayene")));
    setVisible(window, specialityModuleItems(), false);
    // Shown before the row is applied, since the rows of types 1, 3 and 20 hide it again.
    window.setItemVisible(specialityAlwaysShown.toString(), true);
    applyRow(window, menuRowOf(specialityMenuRows(), bransturu));
}

bool chooseSpecialityButton(EditionWindow& window, const QString& buttonName)
{
    const SpecialityButton* button = specialityButton(buttonName);
    if (!button)
        return false;
    bransturu = button->bransturu;
    aktifbrans = button->aktifbrans.toString();
    window.setCaption(dilmetni(button->captionKey.toString()));
    bransmenuleri(window);
    return true;
}

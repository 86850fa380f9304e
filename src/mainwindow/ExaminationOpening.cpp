/*
 * Brings a person picked from a list onto the main window's card and opens one of that person's
 * examinations. `takeUpListedPerson` loads the person, and `openChosenExamination` works on
 * whoever the card then holds; both rely on `cardHoldsPerson` to decide whether to go on. The
 * table of specialities links an examination's type to its name and to the button that makes it
 * current.
 */
#include "mainwindow/ExaminationOpening.h"

#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Label.h"
#include "platform/dao/NameMatch.h"
#include "platform/ui/Windows.h"
#include "services/ChangeSnapshots.h"
#include "services/hastayiyukle.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// clang-format off
constexpr PolyclinicSpeciality specialities[] = {
    {1, "ichastaliklari", "Bdahiliye"},
    {2, "Cerrahi", "BCerrahi"},
    {3, "cocukhastaliklari", "BÇocuk"},
    {4, "kadindogum", "BKadınDoğum"},
    {5, "goz", "BGöz"},
    {6, "KBB", "BKBB"},
    {20, "genelhastatakip", "BGenel"},
};
// clang-format on

} // namespace

std::span<const PolyclinicSpeciality> polyclinicSpecialities()
{
    return specialities;
}

// The result points into the constant table, so it stays valid for the whole run. Types 7 to 19,
// for instance, have no entry and give nullptr.
const PolyclinicSpeciality* polyclinicSpeciality(int type)
{
    for (const PolyclinicSpeciality& speciality : specialities)
        if (speciality.type == type)
            return &speciality;
    return nullptr;
}

QString polyclinicSpecialityName(int type)
{
    const PolyclinicSpeciality* speciality = polyclinicSpeciality(type);
    return speciality ? dilmetni(QString::fromUtf8(speciality->nameKey)) : QString();
}

bool cardHoldsPerson(const FrmMain& main, const QString& name)
{
    // The two boxes must agree exactly, spaces included; only the comparison with `name` ignores
    // outer spaces.
    const QString shown = main.Txtİsim->text();
    return !shown.trimmed().isEmpty() && shown == main.TxtEskiİsim->text() &&
           dao::sameName(shown.trimmed(), name.trimmed());
}

bool takeUpListedPerson(FrmMain& main, const QString& name)
{
    // `hastayiyukle` is given just the window, so the name has to be in `hastaadi` before the
    // call.
    hastaadi = name;
    const PersonLoading loading = hastayiyukle(main);
    kayitizisakla(main);
    if (cardHoldsPerson(main, name))
        return true;
    // A person open at another workstation has just been told of by the loading.
    if (loading != PersonLoading::BusyElsewhere)
        main.inform(name + dilmetni(QStringLiteral("msgkisiacilamadi")));
    return false;
}

void openChosenExamination(FrmMain& main, int type, qint64 count, QDate day)
{
    const QString name = main.Txtİsim->text();
    if (!cardHoldsPerson(main, name)) {
        main.inform(name + dilmetni(QStringLiteral("msgkisiacilamadi")));
        return;
    }
    // The visit list is built for the speciality that is current when the name arrives.
    if (const PolyclinicSpeciality* speciality = polyclinicSpeciality(type))
        if (auto* button = main.findChild<QRadioButton*>(QString::fromUtf8(speciality->button)))
            button->click();

    FrmExam& exam = ui::Windows::get<FrmExam>();
    // The name has to arrive after the speciality's click and before a visit is selected, because
    // its arrival builds the visit list.
    exam.lblisim->setText(name);
    if (count != 0) {
        exam.selectVisit(count);
    } else {
        // If no visit has that day, no selection is made here and the window is still opened.
        const auto visits = exam.visits().entriesOn(day);
        if (!visits.empty())
            exam.selectVisit(visits.front().count);
    }
    // The window may be gone after this call, so `exam` must not be used below; it is looked up
    // again instead.
    main.muayenetus();
    // The window closes itself when shown; one that was not shown is unloaded here.
    if (FrmExam* left = ui::Windows::find<FrmExam>(); left && !left->isVisible())
        ui::unload(left);
}

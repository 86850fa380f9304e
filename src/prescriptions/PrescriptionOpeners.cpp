/*
 * Each opener fetches its window from ui::Windows, puts in the title and the patient's details,
 * and only then shows it modally over the owner. That order matters: the window has to hold this
 * patient's texts when it appears, not those of an earlier opening.
 */
#include "prescriptions/PrescriptionOpeners.h"

#include "lang/dilmetni.h"
#include "platform/ui/Windows.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/frmdemand.h"
#include "prescriptions/frmdrug.h"

#include <QLabel>

void openPrescriptionWriter(QWidget& owner, const QString& caption, const QString& patientName)
{
    frmdrug& writer = ui::Windows::get<frmdrug>();
    writer.setWindowTitle(caption);
    writer.setPatientName(patientName);
    ui::showModal(&writer, &owner);
}

void openTestRequestWriter(QWidget& owner, const QString& patientName)
{
    frmdemand& writer = ui::Windows::get<frmdemand>();
    writer.setWindowTitle(dilmetni(QStringLiteral("istem")) + QLatin1String("..."));
    writer.setPatientName(patientName);
    ui::showModal(&writer, &owner);
}

void openGlassesPrescription(QWidget& owner, const QString& patientName, const QString& doctor)
{
    Frmglas& glasses = ui::Windows::get<Frmglas>();
    glasses.setWindowTitle(dilmetni(QStringLiteral("gozlukrecetesi")));
    // This window's labels are filled directly, whereas the two writers take the name through
    // setPatientName.
    glasses.lblisim->setText(patientName);
    glasses.lbldoctor->setText(doctor);
    ui::showModal(&glasses, &owner);
}

#pragma once

#include <QString>

class QWidget;

// How the examination window opens the writers of this folder: each is shown modally over
// the owner and leaves its text where the examination window takes it (`donenmetin` for the
// prescription and the test request; `gozluksag`, `gozluksol` and `gozlukmetni` for the
// glasses). Nothing else passes between them.

// The prescription writer, titled with the examination's menu caption.
void openPrescriptionWriter(QWidget& owner, const QString& caption, const QString& patientName);
// The test request writer, titled with the text of "istem" and "...".
void openTestRequestWriter(QWidget& owner, const QString& patientName);
// The glasses prescription, titled with the text of "gozlukrecetesi", with the doctor of the
// examination.
void openGlassesPrescription(QWidget& owner, const QString& patientName, const QString& doctor);

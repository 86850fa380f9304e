#pragma once

#include <QString>

// The texts the prescription, test-request and glasses writers compose and hand back to the
// examination window, kept apart from their windows so each rule stands in one place.

// The patient's name as printed: trailing "*" (the mark of a second card of the same name)
// removed, everything else kept.
QString sisim(const QString& name);

// One numbered prescription entry appended to the prescription: a line break first when the
// prescription is not empty, then "<number> - <drug>   <quantity>", a line break and
// "    S: <usage>". The texts are used as they stand.
QString withPrescriptionEntry(const QString& prescription, int number, const QString& drug,
                              const QString& quantity, const QString& usage);

// The prescription as the examination takes it: each entry on one line, its usage line joined
// to it by two blanks (every line break followed by two blanks is dropped with them).
QString prescriptionHandBack(const QString& prescription);

// The test request with a test appended: ", " between the tests.
QString withRequestedTest(const QString& request, const QString& test);

// The request as the examination takes it: every "," becomes "=?  ; " and a last "=?  ; "
// closes a request that is not empty, so every test is followed by the placeholder "=?".
QString requestHandBack(const QString& request);

// One eye's distance glasses: sphere, "," only between a sphere and a cylinder, the cylinder,
// then "*" and the axis when an axis is given.
QString glassesEyeText(const QString& sphere, const QString& cylinder, const QString& axis);

// The near line of both eyes, composed only when a near sphere is given (otherwise empty):
// "  : " + right sphere "," cylinder "*" axis + "    : " + the same for the left eye.
QString glassesNearLine(const QString& rightSphere, const QString& rightCylinder, const QString& rightAxis,
                        const QString& leftSphere, const QString& leftCylinder, const QString& leftAxis);

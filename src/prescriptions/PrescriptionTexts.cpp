/*
 * Builds the texts that the writer windows show and hand back. For prescriptions and test
 * requests, one function appends an item while the window is open and another reshapes the
 * finished text on OK. The reshaping relies on the exact separators the first step writes, so each
 * pair has to change together. No function keeps state; each returns a new string.
 */
#include "prescriptions/PrescriptionTexts.h"

QString sisim(const QString& name)
{
    QString rest = name;
    while (rest.endsWith(QLatin1Char('*')))
        rest.chop(1);
    return rest;
}

QString withPrescriptionEntry(const QString& prescription, int number, const QString& drug,
                              const QString& quantity, const QString& usage)
{
    QString text = prescription;
    if (!text.isEmpty())
        text += QLatin1String("\r\n");
    text += QString::number(number) + QLatin1String(" - ") + drug + QLatin1String("   ") + quantity +
            QLatin1String("\r\n    S: ") + usage;
    return text;
}

QString prescriptionHandBack(const QString& prescription)
{
    static const QString joint = QStringLiteral("\r\n  ");
    QString text;
    text.reserve(prescription.size());
    for (const QChar character : prescription) {
        text += character;
        // Checking the growing result removes the break and only two of the four blanks: "1 - A
        // 10", CR LF, "    S: x" becomes "1 - A   10  S: x". The break before the next entry's
        // number has no blanks after it and stays.
        if (text.endsWith(joint))
            text.chop(joint.size());
    }
    return text;
}

QString withRequestedTest(const QString& request, const QString& test)
{
    return request.isEmpty() ? test : request + QLatin1String(", ") + test;
}

QString requestHandBack(const QString& request)
{
    static const QString placeholder = QStringLiteral("=?  ; ");
    QString text;
    // Only the comma is replaced, so the blank after it stays: "A, B" gives "A=?  ;  B=?  ; ".
    for (const QChar character : request)
        text += character == QLatin1Char(',') ? placeholder : QString(character);
    if (!text.isEmpty())
        text += placeholder;
    return text;
}

QString glassesEyeText(const QString& sphere, const QString& cylinder, const QString& axis)
{
    QString text = sphere;
    if (!sphere.isEmpty() && !cylinder.isEmpty())
        text += QLatin1Char(',');
    text += cylinder;
    if (!axis.isEmpty())
        text += QLatin1Char('*') + axis;
    return text;
}

QString glassesNearLine(const QString& rightSphere, const QString& rightCylinder, const QString& rightAxis,
                        const QString& leftSphere, const QString& leftCylinder, const QString& leftAxis)
{
    if (rightSphere.isEmpty() && leftSphere.isEmpty())
        return QString();
    // The separators stand even around empty parts: a right sphere "+2" alone gives "  : +2,*    :
    // ,*".
    return QLatin1String("  : ") + rightSphere + QLatin1Char(',') + rightCylinder + QLatin1Char('*') +
           rightAxis + QLatin1String("    : ") + leftSphere + QLatin1Char(',') + leftCylinder +
           QLatin1Char('*') + leftAxis;
}

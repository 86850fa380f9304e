// The card's birth box and age: the age shown when the birth box is left, and an age typed
// instead of a birth date, which gives the year of birth.

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RuntimeError.h"
#include "services/BirthEntry.h"
#include "services/yashesapla.h"

#include <QLabel>
#include <QLineEdit>

void FrmMain::TxtDTarihi_LostFocus()
{
    if (TxtDTarihi->text().isEmpty()) {
        Txtyaş->show();
        Txtyaş->setFocus();
        txtyaşı->setText(dilmetni(QStringLiteral("yasi")));
        return;
    }
    showAgeCaption();
}

void FrmMain::showAgeCaption()
{
    // A birth the card cannot store turns Save off; the age line says why, and the box's tip
    // what it takes.
    if (!isValidBirthEntry(TxtDTarihi->text())) {
        txtyaşı->setText(dilmetni(QStringLiteral("msgdogumokunamadi")));
        TxtDTarihi->setToolTip(dilmetni(QStringLiteral("msgdogumbicimi")));
        return;
    }
    TxtDTarihi->setToolTip(QString());
    dogumbilgisi = TxtDTarihi->text();
    hesaptarihi = basic::shortDateText(basic::Date());
    try {
        txtyaşı->setText(dilmetni(QStringLiteral("yasi")) + QStringLiteral(" :  ") + yashesapla());
    } catch (const basic::RuntimeError&) {
        // A stored birth that gives no age leaves the caption as it was.
    }
}

void FrmMain::Txtyaş_LostFocus()
{
    // The box takes digits only, so its text is a whole number of years or nothing.
    const QString typed = Txtyaş->text();
    Txtyaş->hide();
    Txtyaş->clear();
    if (typed.isEmpty()) {
        txtyaşı->clear();
        return;
    }
    const int years = typed.toInt();
    TxtDTarihi->setText(QString::number(basic::Date().year() - years));
    txtyaşı->setText(dilmetni(QStringLiteral("yasi")) + QStringLiteral("  :  ") + QString::number(years));
}

// The main window's daily-examinations panel: opening the examination of a chosen line.

#include "mainwindow/ExaminationOpening.h"
#include "mainwindow/FrmMain.h"

#include <QDateEdit>

void FrmMain::gunlukMuayenebul()
{
    controls::ListItem* row = Liste->SelectedItem();
    if (row == nullptr)
        return;
    if (!takeUpListedPerson(*this, row->Text()))
        return;
    openChosenExamination(*this, 0, 0, txttarih->date());
}

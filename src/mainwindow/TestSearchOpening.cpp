/*
 * Captions the test search and, before showing it modally, hands it a callback that opens the
 * examination of the found day only when the person could be taken up.
 */
#include "mainwindow/TestSearchOpening.h"

#include "laboratory/frmsearchtest.h"
#include "lang/dilmetni.h"
#include "mainwindow/ExaminationOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"

void openTestSearch(FrmMain& main)
{
    frmsearchtest& search = ui::Windows::get<frmsearchtest>();
    search.setWindowTitle(dilmetni(QStringLiteral("tetkikara")));
    search.setExaminationOpener([&main](const QString& person, QDate day) {
        if (takeUpListedPerson(main, person))
            openChosenExamination(main, 0, 0, day);
    });
    ui::showModal(&search, &main);
}

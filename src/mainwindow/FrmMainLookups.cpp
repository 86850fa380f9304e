// The card's lookup lists while the user works in them: a new typed value joins its list
// when the box is left, and the sex box colours the card and guards the gynaecology
// speciality.

#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

constexpr int femaleIndex = 0;
constexpr int gynaecologyEdition = 245;

} // namespace

void FrmMain::lookupBox_LostFocus(QComboBox* box)
{
    const QString text = box->currentText();
    if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    // The forms of address stand in the order they were added; the other lists are sorted.
    int position = box->count();
    if (box != ComHitap) {
        position = 0;
        while (position < box->count() && QString::localeAwareCompare(box->itemText(position), text) <= 0)
            ++position;
    }
    // Adding an item leaves the box's text and choice as they are.
    const QSignalBlocker quiet(box);
    const int chosen = box->currentIndex();
    box->insertItem(position, text);
    box->setCurrentIndex(chosen >= position && chosen >= 0 ? chosen + 1 : chosen);
    box->setEditText(text);
}

void FrmMain::ComCinsiyet_Click()
{
    tuskontrol();
    Cinsiyetrengi();
    const bool female = ComCinsiyet->currentIndex() == femaleIndex;
    BKadınDoğum->setEnabled(female);
    if (BKadınDoğum->isChecked() && !female) {
        BGenel->setChecked(true);
        speciality_Click(BGenel);
    }
}

void FrmMain::ComCinsiyet_GotFocus()
{
    if (surumkodu == gynaecologyEdition)
        ComCinsiyet->setCurrentIndex(femaleIndex);
}

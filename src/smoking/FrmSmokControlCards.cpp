// The windows the visit window opens for the attempt: the smoker card (history or result) and
// the earlier attempts.

#include "smoking/FrmSmokControl.h"

#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "smoking/frmsmok.h"
#include "smoking/frmsmokestakip.h"

using namespace Qt::StringLiterals;

// The card is modal, so the summary is read again only once it has closed, picking up what was
// stored meanwhile.
void frmsmokcontrol::butpasil_Click()
{
    frmsmok& card = ui::Windows::get<frmsmok>();
    card.setWindowTitle(dilmetni(u"ozgecmis"_s));
    // Patient and attempt count are read from the labels; an empty count reads as 0.
    card.alanlaritasi(lblisim->text(), lblrelapse->text().toInt());
    ui::showModal(&card, this);
    alanlaritasiozgec();
}

void frmsmokcontrol::butsonuc_Click()
{
    frmsmok& card = ui::Windows::get<frmsmok>();
    card.setWindowTitle(dilmetni(u"sonuc"_s));
    card.alanlaritasi(lblisim->text(), lblrelapse->text().toInt());
    // Comes after the fill, on the same card type that butpasil_Click shows without this call.
    card.showResultMode();
    ui::showModal(&card, this);
    alanlaritasiozgec();
}

void frmsmokcontrol::mnuestakip_Click()
{
    frmsmokestakip& earlier = ui::Windows::get<frmsmokestakip>();
    // The patient is handed over through the label before the window shows.
    earlier.lblisim->setText(lblisim->text());
    ui::showModal(&earlier, this);
}

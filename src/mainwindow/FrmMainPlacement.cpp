// The main window's controls and where they stand, in twips, at the base size of the window
// (9720 x 6900 twips outside); the proportional layout scales them from here. The card's strip
// is tall enough for the square photo frame of 1350 x 1350 twips.

#include "mainwindow/FrmMain.h"
#include "platform/controls/ControlPlacement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

// Places the strip, the tabs and the card's panels. A row gives the control, its name, left, top,
// width, height and, for a control inside another, that container's name; left and top then count
// from the container's corner, otherwise from the form's. The bands stack downwards: Picture1 ends
// at 1470, TabStrip1 runs from 1530 to 1890, and the panels run from there to 1890 + 1830 = 3720,
// where placeLowerControls takes over. A band made taller has to push down those below it, in both
// methods.
void FrmMain::placeCardControls()
{
    // PKişisel, PAdres, PKurum and PNot share one rectangle, so only one can be in view at a time.
    // Lstdat belongs to the form, yet its left of 1080 and top of 120 + 315 = 435 meet the lower
    // edge of Txtİsim, because Picture1 stands at 0, 0; moving either means moving the list too.
    // The fields in Fragizli all lie at 0, 0 since they carry data, not layout: TxtEskiİsim holds
    // the stored name that rename and delete read, and a change in txtfoto makes ResimBoyutla
    // redraw the photo.
    QWidget* form = centralWidget();
    // clang-format off
    controls::placeControls(form, {
        {Picture1, "Picture1", 0, 0, 9600, 1470},
        {lisim, "lisim", 120, 150, 900, 255, "Picture1"},
        {Txtİsim, "Txtİsim", 1080, 120, 3300, 315, "Picture1"},
        {Ldogumtarihi, "Ldogumtarihi", 4500, 150, 1200, 255, "Picture1"},
        {TxtDTarihi, "TxtDTarihi", 5760, 120, 1335, 315, "Picture1"},
        {Txtyaş, "Txtyaş", 5760, 120, 600, 315, "Picture1"},
        {txtyaşı, "txtyaşı", 120, 660, 3000, 255, "Picture1"},
        {Command2, "Command2", 3240, 600, 900, 315, "Picture1"},
        {LCinsiyet, "LCinsiyet", 4500, 660, 1200, 255, "Picture1"},
        {ComCinsiyet, "ComCinsiyet", 5760, 600, 1335, 315, "Picture1"},
        {LFotoğraf, "LFotoğraf", 7200, 150, 780, 255, "Picture1"},
        {Panofoto, "Panofoto", 8040, 60, 1350, 1350, "Picture1"},
        {ImgFoto, "ImgFoto", 0, 0, 1350, 1350, "Panofoto"},
        {tmr_visit, "tmr_visit", 0, 0, 900, 315, "Panofoto"},


        {TabStrip1, "TabStrip1", 0, 1530, 9600, 360},

        {PKişisel, "PKişisel", 0, 1890, 9600, 1830},
        {LKanGrubu, "LKanGrubu", 120, 150, 1500, 255, "PKişisel"},
        {ComKanGrubu, "ComKanGrubu", 1680, 120, 1500, 315, "PKişisel"},
        {LDoğumYeri, "LDoğumYeri", 120, 570, 1500, 255, "PKişisel"},
        {comdogumyeri, "comdogumyeri", 1680, 540, 2400, 315, "PKişisel"},
        {LMeslek, "LMeslek", 120, 990, 1500, 255, "PKişisel"},
        {ComMeslek, "ComMeslek", 1680, 960, 2400, 315, "PKişisel"},
        {LAnneAdı, "LAnneAdı", 4800, 150, 1500, 255, "PKişisel"},
        {TxtAnaAdı, "TxtAnaAdı", 6360, 120, 3000, 315, "PKişisel"},
        {LBabaAdı, "LBabaAdı", 4800, 570, 1500, 255, "PKişisel"},
        {TxtBabaAdı, "TxtBabaAdı", 6360, 540, 3000, 315, "PKişisel"},
        {LKimlikNo, "LKimlikNo", 4800, 990, 1500, 255, "PKişisel"},
        {TxtKimlikNo, "TxtKimlikNo", 6360, 960, 3000, 315, "PKişisel"},
        {Butfoto, "Butfoto", 6360, 1380, 1500, 315, "PKişisel"},

        {PAdres, "PAdres", 0, 1890, 9600, 1830},
        {LHitap, "LHitap", 120, 150, 1020, 255, "PAdres"},
        {ComHitap, "ComHitap", 1200, 120, 1500, 315, "PAdres"},
        {LAdres, "LAdres", 120, 570, 1020, 255, "PAdres"},
        {TxtAdres1, "TxtAdres1", 1200, 540, 3600, 285, "PAdres"},
        {TxtAdres2, "TxtAdres2", 1200, 840, 3600, 285, "PAdres"},
        {TxtAdres3, "TxtAdres3", 1200, 1140, 3600, 285, "PAdres"},
        {TxtAdres4, "TxtAdres4", 1200, 1440, 3600, 285, "PAdres"},
        {Lmail, "Lmail", 5040, 150, 900, 255, "PAdres"},
        {TxtMail, "TxtMail", 6000, 120, 3480, 315, "PAdres"},
        {LTelefon, "LTelefon", 5040, 510, 900, 255, "PAdres"},
        {TxtTelefon1, "TxtTelefon1", 6000, 480, 1500, 315, "PAdres"},
        {ButPhone1, "ButPhone1", 7560, 480, 360, 315, "PAdres"},
        {TxtTelefon2, "TxtTelefon2", 6000, 840, 1500, 315, "PAdres"},
        {ButPhone2, "ButPhone2", 7560, 840, 360, 315, "PAdres"},
        {LMobil, "LMobil", 5040, 1230, 900, 255, "PAdres"},
        {TxtMobil, "TxtMobil", 6000, 1200, 1500, 315, "PAdres"},
        {ButPhone3, "ButPhone3", 7560, 1200, 360, 315, "PAdres"},
        {LFax, "LFax", 5040, 1530, 900, 255, "PAdres"},
        {TxtFax, "TxtFax", 6000, 1500, 1500, 315, "PAdres"},

        {PKurum, "PKurum", 0, 1890, 9600, 1830},
        {LKurum, "LKurum", 120, 150, 1500, 255, "PKurum"},
        {ComKurum, "ComKurum", 1680, 120, 3600, 315, "PKurum"},
        {butfatbil, "butfatbil", 5400, 120, 1800, 315, "PKurum"},
        {txtfinno, "txtfinno", 7320, 120, 900, 315, "PKurum"},
        {LÇalışan, "LÇalışan", 120, 570, 1500, 255, "PKurum"},
        {TxtÇalışan, "TxtÇalışan", 1680, 540, 3600, 315, "PKurum"},
        {LSicil, "LSicil", 120, 990, 1500, 255, "PKurum"},
        {TxtSicil, "TxtSicil", 1680, 960, 2400, 315, "PKurum"},
        {LGörev, "LGörev", 120, 1410, 1500, 255, "PKurum"},
        {comgorev, "comgorev", 1680, 1380, 2400, 315, "PKurum"},
        {LYakınlık, "LYakınlık", 4320, 1410, 1300, 255, "PKurum"},
        {comyakinlik, "comyakinlik", 5700, 1380, 2400, 315, "PKurum"},

        {PNot, "PNot", 0, 1890, 9600, 1830},
        {lnot, "lnot", 120, 150, 1500, 255, "PNot"},
        {txtnot, "txtnot", 120, 420, 5400, 1380, "PNot"},
        {LRefere, "LRefere", 5760, 150, 1500, 255, "PNot"},
        {ComRefere, "ComRefere", 5760, 420, 3600, 315, "PNot"},
        {LDosyano, "LDosyano", 5760, 900, 1500, 255, "PNot"},
        {txtdosyano, "txtdosyano", 5760, 1170, 2400, 315, "PNot"},

        // The find list opens under the name box over the strip's edge and the panels below.
        {Lstdat, "Lstdat", 1080, 435, 3300, 690},

        {Fragizli, "Fragizli", 0, 0, 300, 300},
        {txtkey, "txtkey", 0, 0, 100, 100, "Fragizli"},
        {txtfoto, "txtfoto", 0, 0, 100, 100, "Fragizli"},
        {TxtEskiİsim, "TxtEskiİsim", 0, 0, 100, 100, "Fragizli"},
    });
    // clang-format on
}

// Places the lower band, from 3720 to 3720 + 2040 = 5760, in the same row form as
// placeCardControls. Picbranslar covers exactly the rectangle of panoresim, so the two are
// alternatives for one place. PBaslik1 begins 60 twips to their right and ends at 6300 + 3300 =
// 9600, the width of the strip above. Inside panoresim, Pexam and btngmopen share a right edge:
// 3480 + 2700 and 4605 + 1575 both give 6180, 60 short of the frame.
void FrmMain::placeLowerControls()
{
    // The PBaslik row repeats the letterhead's fixed size of 3315 x 1575, which PBaslik_Resize
    // restores whenever the card is resized, so a new size has to be set in both places. Its
    // corner is the centred one: (3300 - 3315) / 2 and (2040 - 1575) / 2 give -7 and 232 in whole
    // numbers, the negative left coming from a card 15 twips wider than its frame. PResim fills
    // panoresim only until showBackgroundPicture lets it take the size of a picture file.
    QWidget* form = centralWidget();
    // clang-format off
    controls::placeControls(form, {
        {panoresim, "panoresim", 0, 3720, 6240, 2040},
        {PResim, "PResim", 0, 0, 6240, 2040, "panoresim"},
        {Pexam, "Pexam", 3480, 60, 2700, 1920, "panoresim"},
        {txttarih, "txttarih", 60, 60, 1500, 315, "Pexam"},
        {btnguncel, "btnguncel", 1620, 60, 780, 315, "Pexam"},
        {pgclose, "pgclose", 2460, 0, 240, 240, "Pexam"},
        {Liste, "Liste", 60, 420, 2580, 1440, "Pexam"},
        {btngmopen, "btngmopen", 4605, 60, 1575, 255, "panoresim"},

        {Picbranslar, "Picbranslar", 0, 3720, 6240, 2040},
        {Bdahiliye, "Bdahiliye", 240, 120, 2700, 300, "Picbranslar"},
        {BCerrahi, "BCerrahi", 240, 480, 2700, 300, "Picbranslar"},
        {BÇocuk, "BÇocuk", 240, 840, 2700, 300, "Picbranslar"},
        {BKadınDoğum, "BKadınDoğum", 240, 1200, 2700, 300, "Picbranslar"},
        {BGöz, "BGöz", 3240, 120, 2700, 300, "Picbranslar"},
        {BKBB, "BKBB", 3240, 480, 2700, 300, "Picbranslar"},
        {BGenel, "BGenel", 3240, 840, 2700, 300, "Picbranslar"},

        {PBaslik1, "PBaslik1", 6300, 3720, 3300, 2040},
        {PBaslik, "PBaslik", -7, 232, 3315, 1575, "PBaslik1"},

        {Fraikon, "Fraikon", 0, 0, 600, 600},
        {iconhtp, "iconhtp", 0, 0, 480, 480, "Fraikon"},
        {ölçresim, "ölçresim", 0, 0, 100, 255},
        {Netsıra, "Netsıra", 0, 0, 100, 255},
    });
    // clang-format on
}

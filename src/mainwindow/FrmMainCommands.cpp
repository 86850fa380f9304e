// The main window's commands of the File and Tools menus, and the items that wait for
// the window of a later subsystem.

#include "accounts/AccountsOpening.h"
#include "core/IgnoringFailure.h"
#include "laboratory/LaboratoryExamination.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/LaterCommands.h"
#include "mainwindow/TestSearchOpening.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/WinColor.h"
#include "platform/print/FontStyle.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/MsgBox.h"
#include "print/PrinterDialog.h"
#include "print/frmpattern.h"
#include "print/ReportFont.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The font dialog offers screen and printer fonts with their effects and colour, and only
// fonts that exist.
constexpr int fontDialogFlags = 65795;

// The maker's formulary page, beside the web page of the about box.
QString formularyWebAddress()
{
    return frmabout::webAddress + QStringLiteral("/formulary");
}

} // namespace

void FrmMain::connectCommands()
{
    const struct {
        const char* item;
        void (FrmMain::*command)();
    } commands[] = {{"mnuyazitipi", &FrmMain::mnuyazitipi_Click},
                    {"mnuyaziciayarlari", &FrmMain::mnuyaziciayarlari_Click},
                    {"mnumedfor", &FrmMain::mnumedfor_Click}};
    for (const auto& command : commands)
        connect(menuItem(QString::fromLatin1(command.item)), &QAction::triggered, this,
                [this, run = command.command] { ignoringFailure([this, run] { (this->*run)(); }); });
    // The laboratory results of the person on the card; no examination is shown to take them.
    connect(menuItem(QStringLiteral("mnutest")), &QAction::triggered, this,
            [this] { openLaboratoryResults(*this, LaboratoryExamination{}); });
    connect(menuItem(QStringLiteral("mnutestara")), &QAction::triggered, this, [this] { openTestSearch(*this); });
    PBaslik->installEventFilter(this);
    connect(menuItem(QStringLiteral("MnuSecenek")), &QAction::triggered, this, [this] { openOptionsWindow(); });
    frmpattern::optionsOpener = [this](QWidget& chooser) { openOptionsWindow(&chooser); };
    // The accounts: the accounts window, the card's payer, and the fee window of every record
    // window's fee box.
    connect(menuItem(QStringLiteral("mnuhesaplar")), &QAction::triggered, this, [this] { accounts::openAccounts(*this); });
    connect(butfatbil, &QPushButton::clicked, this, [this] {
        txtfinno->setText(accounts::openPayerRecord(*this, butfatbil->text().remove(u'&'), ComKurum->currentText()));
    });
    accounts::registerFeeWindow();
}

void FrmMain::disableLaterCommands()
{
    for (const LaterCommand& later : laterCommands()) {
        if (!waitsInThisEdition(later))
            continue;
        const QString name = QString::fromUtf8(later.control);
        if (later.toolbarButton)
            tbToolBar->setButtonEnabled(name, false);
        else if (QAction* item = menuItem(name))
            item->setEnabled(false);
    }
}

void FrmMain::mnuyazitipi_Click()
{
    printing::FontStyle font = printing::fontStyleOf(cardFont);
    qint32 color = controls::colorValue(cardTextColor);
    if (!chooseFont(dlgCommonDialog, font, color, fontDialogFlags))
        return;
    cardFont = printing::qtFontOf(font);
    cardTextColor = printing::colorFromWin(color);
}

void FrmMain::mnuyaziciayarlari_Click()
{
    choosePrinter(dlgCommonDialog);
}

void FrmMain::mnumedfor_Click()
{
    if (!shell::openWebAddress(formularyWebAddress()))
        ui::MsgBox(dilmetni(QStringLiteral("msginternetbagyok")), ui::vbInformation, windowTitle());
}


// The patient card's rename and delete: the main window's side (names from the card, the
// question, the card afterwards); the rows themselves are changed by data/PersonRecords.

#include "mainwindow/FrmMain.h"

#include "core/IgnoringFailure.h"
#include "data/PersonRecords.h"
#include "lang/dilmetni.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MsgBox.h"
#include "services/ChangeSnapshots.h"
#include "services/WorkstationSlots.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString deleteItem = QStringLiteral("MnuSil");

} // namespace

bool FrmMain::İsimleriDeğiştir()
{
    return renamePerson(TxtEskiİsim->text(), Txtİsim->text().trimmed());
}

void FrmMain::mnusil_Click()
{
    // The name under which the card is stored, even when another has been typed since.
    const QString stored = TxtEskiİsim->text();
    const QString name = !stored.isEmpty() && stored != Txtİsim->text() ? stored : Txtİsim->text();
    bool found = false;
    ignoringFailure([&] { found = personCardExists(name); });
    if (!found)
        return;
    if (ui::MsgBox(dilmetni(QStringLiteral("msgsilinecekkayit")) + name, ui::vbYesNo + ui::vbQuestion,
                   windowTitle()) != ui::vbYes)
        return;
    // A refused delete has been reported; the card keeps what it shows.
    if (!deletePerson(name, menuItem(QStringLiteral("mnusigarabp"))->isVisible()))
        return;
    Listeleriyaz();
    // The card empties as a newly opened window shows it, New and Delete disabled.
    alanlaribosalt();
}

void FrmMain::connectCardCommands()
{
    // The composition box of the card printout: hidden, empty until a printout composes in it.
    yazı = new richtext::RichTextBox(Fragizli);
    yazı->setObjectName(QStringLiteral("yazı"));
    yazı->hide();

    // Delete follows the stored name (`TxtEskiİsim_Change`).
    connect(menuItem(deleteItem), &QAction::triggered, this, &FrmMain::mnusil_Click);

    connect(menuItem(QStringLiteral("mnuyazdir")), &QAction::triggered, this, &FrmMain::mnuyazdir_Click);
    connect(menuItem(QStringLiteral("mnuonizleme")), &QAction::triggered, this, &FrmMain::mnuonizleme_Click);

    connect(Butfoto, &QPushButton::clicked, this, &FrmMain::Butfoto_Click);
    connect(menuItem(QStringLiteral("mnupicopen")), &QAction::triggered, this, &FrmMain::Butfoto_Click);
    connect(menuItem(QStringLiteral("mnupicdel")), &QAction::triggered, this, &FrmMain::mnupicdel_Click);
    connect(txtfoto, &QLineEdit::textChanged, this, [this] { ResimBoyutla(); });
    ImgFoto->installEventFilter(this);
}

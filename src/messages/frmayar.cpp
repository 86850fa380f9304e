/*
 * Runs a small fixed-size dialog that edits the stored message view. The constructor places the
 * controls and connects the two buttons; onLoad writes the texts through dilmetni and switches on
 * the button of the stored view. Confirming copies the button states into the settings and unloads
 * the window, while cancelling unloads it without saving.
 */
#include "messages/frmayar.h"

#include "data/MessageFiles.h"
#include "lang/dilmetni.h"
#include "messages/MessageWindowSupport.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmayar::frmayar()
{
    setObjectName(QStringLiteral("frmayar"));
    // CustomizeWindowHint drops the default title bar parts, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // At 96 dpi, with 15 twips to the pixel, this is 314 by 156 pixels.
    setFixedSize(controls::twipsToPixels(QSize(4710, 2340)));

    // clang-format off
    controls::placeControls(this, {
        {frgoruntulenecekmesaj, "frgoruntulenecekmesaj", 120, 60, 4455, 1575},
        {opttumu, "opttumu", 240, 300, 4095, 285, "frgoruntulenecekmesaj"},
        {optgunluk, "optgunluk", 240, 600, 4095, 285, "frgoruntulenecekmesaj"},
        {optokunmamis, "optokunmamis", 240, 900, 4095, 285, "frgoruntulenecekmesaj"},
        {optyeni, "optyeni", 240, 1200, 4095, 285, "frgoruntulenecekmesaj"},
        {butiptal, "butiptal", 120, 1740, 1215, 375},
        {buttamam, "buttamam", 3360, 1740, 1215, 375},
    });
    // clang-format on
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(buttamam, &QPushButton::clicked, this, &frmayar::buttamam_Click);
}

void frmayar::onLoad()
{
    setWindowTitle(dilmetni(QStringLiteral("secenek")));
    frgoruntulenecekmesaj->setTitle(dilmetni(QStringLiteral("goruntulenecekmesaj")));
    opttumu->setText(dilmetni(QStringLiteral("tummesajlar")));
    optgunluk->setText(dilmetni(QStringLiteral("gunlukmesajlar")));
    optokunmamis->setText(dilmetni(QStringLiteral("okunmamismesajlar")));
    optyeni->setText(dilmetni(QStringLiteral("yenimesajlar")));
    butiptal->setText(dilmetni(QStringLiteral("iptal")));
    buttamam->setText(dilmetni(QStringLiteral("Tamam")));

    // Reading the settings at load drops a choice that was ticked earlier but not confirmed.
    showMessageView(opttumu, optgunluk, optokunmamis, optyeni);
}

void frmayar::buttamam_Click()
{
    MessageViewSettings view;
    view.all = opttumu->isChecked();
    view.daily = optgunluk->isChecked();
    view.unread = optokunmamis->isChecked();
    view.fresh = optyeni->isChecked();
    // Saved before the unload, because the messages window reads the settings again as soon as
    // this dialog's modal run ends. The buttons exclude one another, so at most one of the four
    // flags is true.
    saveMessageViewSettings(view);
    ui::unload(this);
}

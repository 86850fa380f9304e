/*
 * Shows appointments in a fixed-size dark red dialog and deletes the past ones at the press of a
 * button. Nothing here fills ListBD; its rows are put in from outside. The deletion works on the
 * stored appointments and not on the listed rows, so it neither reads nor changes the list.
 */
#include "windowkit/Frmaprec.h"

#include "data/DamagedFile.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/Appointments.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"
#include "platform/controls/ForeColor.h"

#include <QGuiApplication>
#include <QPushButton>

Frmaprec::Frmaprec()
{
    setObjectName(QStringLiteral("Frmaprec"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5640, 2310)));
    setAutoFillBackground(true);
    controls::setGround(*this, QColor(128, 0, 0));

    // clang-format off
    controls::placeControls(this, {
        {ListBD, "ListBD", 120, 120, 5415, 1575},
        {butesransil, "butesransil", 240, 1800, 2175, 375},
        {ButTamam, "ButTamam", 4200, 1800, 1215, 375},
    });
    // clang-format on

    ButTamam->setDefault(true);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(butesransil, &QPushButton::clicked, this, &Frmaprec::butesransil_Click);
}

void Frmaprec::onLoad()
{
    formdili(*this);
}

void Frmaprec::butesransil_Click()
{
    // A book that cannot be read or written is reported here: nothing else is deleted and the
    // window stays open.
    try {
        // With no appointments there is nothing to delete, and the button stays visible.
        if (!hasAppointments())
            return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor on every way out of the block. When the deletion
        // throws, it runs before the handler, so the failure is reported under the normal cursor.
        struct CursorBack {
            ~CursorBack() { QGuiApplication::restoreOverrideCursor(); }
        } cursorBack;
        deletePastAppointments();
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
        return;
    }
    // Reached only when the deletion has succeeded; after a failure the button stays for another
    // try.
    butesransil->hide();
}

void Frmaprec::reject()
{
    // Esc presses OK.
    ButTamam->click();
}

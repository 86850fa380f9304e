/*
 * Shows a small dialog whose button runs Persantil, and turns a database error from that run into
 * a message. Persantil, asi and muayene share one pattern: visitdizinikur gets a name, a path
 * piece and a flag, and the labels are reset only once it returns, so an exception skips the
 * reset.
 */
#include "data/tamirfrm.h"

#include "data/AcilisHatasi.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/DamagedFile.h"
#include "data/DatabaseHandles.h"
#include "data/VisitDizini.h"
#include "lang/Dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

tamirfrm::tamirfrm(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("tamirfrm"));
    setWindowTitle(QString(31, u' '));
    resize(controls::twipsToPixels(QSize(4140, 3090)));

    controls::placeControls(this, {
                                      {Label1, "Label1", 240, 120, 3735, 375},
                                      {lblVC, "lblVC", 480, 720, 1815, 255},
                                      {lblVN, "lblVN", 480, 1080, 1815, 255},
                                      {lblLVD, "lblLVD", 480, 1440, 1815, 255},
                                      {Command1, "Command1", 1800, 2280, 1095, 375},
                                  });
    Label1->setText(dilmetni(QStringLiteral("Visit dosyalarını oluştur.")));
    for (QLabel* working : {lblVC, lblVN, lblLVD})
        working->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblVC->setText(QStringLiteral("0"));
    Command1->setText(dilmetni(QStringLiteral("Tamam")));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void tamirfrm::Command1_Click()
{
    // Override cursors stack, so each path out must restore this one exactly once; the error path
    // does so before the message box opens, or the wait cursor would stay over it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Persantil();
    } catch (const dao::DaoError& error) {
        // The rows are written in one transaction, so the index is as it was before the click.
        QApplication::restoreOverrideCursor();
        if (handleDamagedFile(error))
            return;
        // std::current_exception() yields the error only while it is being handled, so this
        // conversion must stay inside the catch block.
        const AcilisHatasi hata =
            AcilisHatasi::from(dataPath(QStringLiteral("Corvane.mdb")), QString(), std::current_exception());
        ui::MsgBox(acilishatasinedeni(hata), ui::vbCritical, anapencerebasligi());
        return;
    }
    QApplication::restoreOverrideCursor();
}

void tamirfrm::resetWorkingLabels()
{
    lblVC->setText(QStringLiteral("0"));
    lblVN->clear();
}

void tamirfrm::Persantil()
{
    visitdizinikur(QStringLiteral("Persantil"), QStringLiteral("Per\\"), true);
    resetWorkingLabels();
}

void tamirfrm::asi()
{
    visitdizinikur(QStringLiteral("Vaccine"), QStringLiteral("Vac\\"), false);
    resetWorkingLabels();
    // resetWorkingLabels leaves lblLVD alone, so it is emptied here; after Persantil and muayene
    // it keeps its text.
    lblLVD->clear();
}

void tamirfrm::muayene()
{
    visitdizinikur(QStringLiteral("Physical Exam"), QStringLiteral("\\"), true);
    resetWorkingLabels();
}

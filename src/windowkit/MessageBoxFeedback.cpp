#include "windowkit/MessageBoxFeedback.h"

#include "data/DataFeedback.h"
#include "data/FileMaintenance.h"
#include "data/ReplacedDataFiles.h"
#include "lang/dilmetni.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/DataFolderWait.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/QtTranslations.h"
#include "windowkit/frmpbar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTimer>

namespace {

// Between the steps of maintenance the progress window is painted. Only input is held back
// meanwhile: nothing may use the databases while they are closed.
void paint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The damaged files reported during the current action; emptied when control is back in the
// window loop.
QSet<QString>& reportedInThisAction()
{
    static QSet<QString> files;
    return files;
}

// Maintenance needs every workstation but this one closed; when others run, the user is told.
// The claim it returns keeps every workstation that starts meanwhile out until it has ended.
std::unique_ptr<DataFolderClaim> aloneOnTheData()
{
    return claimDataFolderOrTell(DataFolderWork::FileMaintenance, QStringLiteral("msgbakimdigeristasyonlar"));
}

void runMaintenanceAfterTheAction()
{
    if (!mainWindow() || isFileMaintenanceRunning())
        return; // the program is ending, or maintenance is already at work
    const auto claim = aloneOnTheData();
    if (!claim)
        return;
    // When a database cannot be opened again, the opening has told the user so and that the
    // program closes.
    if (!dosyabakimiyap())
        ui::unload(mainWindow());
}

class MessageBoxFeedback : public DataFeedback {
public:
    void reportError(const QString& text) override { ui::MsgBox(text, ui::vbCritical, mainWindowCaption()); }

    void reportWarning(const QString& text) override
    {
        ui::MsgBox(text, ui::vbExclamation, mainWindowCaption());
    }

    bool askYesNo(const QString& question) override
    {
        return ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1) == ui::vbYes;
    }

    void showProgress(const QString& caption) override
    {
        frmpbar& bar = ui::Windows::get<frmpbar>();
        bar.setWindowTitle(caption);
        if (QWidget* owner = mainWindow())
            bar.move(owner->frameGeometry().center() - bar.rect().center());
        ui::show(&bar);
        bar.Picture1->raise();
        bar.Label1->setText(QString());
        bar.Esel->setMinimum(0);
        bar.Esel->setMaximum(1000);
        bar.Esel->setValue(0);
        paint();
    }

    void setProgress(int done, int steps) override
    {
        if (frmpbar* bar = ui::Windows::find<frmpbar>()) {
            bar->Esel->setValue(done * bar->Esel->maximum() / steps);
            paint();
        }
    }

    void finishProgress() override
    {
        if (frmpbar* bar = ui::Windows::find<frmpbar>()) {
            bar->Esel->setValue(bar->Esel->maximum());
            ui::unload(bar);
        }
    }

    void offerMaintenanceLater(const QString& file, const QString& text) override
    {
        QSet<QString>& reported = reportedInThisAction();
        if (reported.contains(file))
            return;
        if (reported.isEmpty())
            QTimer::singleShot(0, qApp, [] { reportedInThisAction().clear(); });
        reported.insert(file);
        if (maintenanceWanted(text))
            QTimer::singleShot(0, qApp, runMaintenanceAfterTheAction);
    }

    bool offerMaintenanceNow(const QString& text) override
    {
        if (!maintenanceWanted(text))
            return false;
        const auto claim = aloneOnTheData();
        return claim && dosyabakimiyap();
    }

private:
    static bool maintenanceWanted(const QString& text)
    {
        return ui::MsgBox(text, ui::vbYesNo | ui::vbExclamation, mainWindowCaption()) == ui::vbYes;
    }
};

} // namespace

void useMessageBoxFeedback()
{
    static MessageBoxFeedback feedback;
    setDataFeedback(&feedback);
    tellWhenDataFilesReplaced();
    useProgramWordsInFileWindows();
    richtext::setUnreadablePasteHandler([] {
        ui::MsgBox(dilmetni(QStringLiteral("msgyapistirilamadi")), ui::vbExclamation, mainWindowCaption());
    });
}

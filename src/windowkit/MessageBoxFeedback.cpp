#include "windowkit/MessageBoxFeedback.h"

#include "data/DataFeedback.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/frmpbar.h"

#include <QLabel>
#include <QProgressBar>

namespace {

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
        bar.repaint();
        bar.Label1->repaint();
    }

    // The bar runs from start to end in one sweep once the work is done, and the window goes.
    void finishProgress() override
    {
        frmpbar* bar = ui::Windows::find<frmpbar>();
        if (!bar)
            return;
        bar->Esel->setMinimum(0);
        bar->Esel->setMaximum(1000);
        for (int value = 1; value <= bar->Esel->maximum(); ++value)
            bar->Esel->setValue(value);
        ui::unload(bar);
    }
};

} // namespace

void useMessageBoxFeedback()
{
    static MessageBoxFeedback feedback;
    setDataFeedback(&feedback);
}

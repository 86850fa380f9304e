/*
 * Runs a step inside a database session and turns its failure into a message box and a false
 * result.
 */
#include "smoking/SmokeStep.h"

#include "core/ProgramErrors.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "platform/ui/MsgBox.h"
#include "smoking/SmokeVisitStore.h"
#include "windowkit/MainWindowLink.h"

bool runSmokeStep(const std::function<void()>& step, SmokeStepKind kind)
{
    // The failure is carried out of the block so that the session has ended before the message box
    // opens; the box then waits without holding this session.
    std::exception_ptr failure;
    {
        const smokevisit::Session session;
        if (!session.isOpen())
            return false;
        failure = programErrorOf(step);
    }
    if (!failure)
        return true;
    const QString saved = kind == SmokeStepKind::Writes
                              ? dilmetni(QStringLiteral("msgkayitkaydedilemedi")) + QStringLiteral("\r\n")
                              : QString();
    ui::MsgBox(saved + shownErrorText(failure), ui::vbExclamation, mainWindowCaption());
    return false;
}

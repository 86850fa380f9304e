/*
 * Keeps one process-wide opener function and forwards requests to it.
 */
#include "smoking/SmokeControlOpening.h"

namespace {

SmokeControlOpener& registered()
{
    static SmokeControlOpener opener;
    return opener;
}

} // namespace

void setSmokeControlOpener(SmokeControlOpener opener)
{
    // A later registration replaces the earlier one, and an empty function unregisters it.
    registered() = std::move(opener);
}

bool openSmokeControl(QWidget* owner, const QString& name, const QString& caption)
{
    if (!registered())
        return false;
    registered()(owner, name, caption);
    return true;
}

#include "app/Sigaradugmesi.h"

#include "app/ProgramVariables.h"
#include "data/DatabaseHandles.h"
#include "data/VeritabanlariniAc.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"

namespace {

struct SmokeDatabaseClosing {
    ~SmokeDatabaseClosing() { sigaraveritabaninikapat(); }
};

} // namespace

void sigaradugmesiayarla()
{
    if (!sigaraveritabaniniac())
        return;
    const SmokeDatabaseClosing closing;
    rsSmoke.setIndex(QStringLiteral("PrimaryKey1"));
    rsSmoke.Seek(QStringLiteral("="), dao::Value(hastaadi));
    ui::Windows::get<FrmMain>().setToolbarButtonImage(
        QStringLiteral("smok"), rsSmoke.NoMatch() ? QStringLiteral("smok") : QStringLiteral("smokv"));
}

#include "data/DosyaBakimi.h"

#include "data/AnaPencereBaglantisi.h"
#include "data/DatabaseHandles.h"
#include "data/VeritabanlariniAc.h"
#include "data/frmpbar.h"
#include "lang/Dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>

namespace {

void removeTemporary(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

qint64 rowsOf(dao::Database& database, const QString& table)
{
    QString quoted = table;
    quoted.replace(u'"', QStringLiteral("\"\""));
    dao::Recordset count =
        database.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted), {});
    return count.Fields(0).toLongLong();
}

// The compacted copy holds the original's tables, each with as many rows.
void checkCopy(const QString& original, const QString& copy)
{
    dao::Database source = dao::OpenDatabase(original);
    dao::Database target = dao::OpenDatabase(copy);
    const QStringList tables = source.TableNames();
    if (target.TableNames() != tables)
        dao::raise(dao::errCannotOpen, copy);
    for (const QString& table : tables) {
        if (rowsOf(source, table) != rowsOf(target, table))
            dao::raise(dao::errCannotOpen, copy);
    }
    target.Close();
    source.Close();
}

} // namespace

QString veritabaninibakimdangecir(const QString& path)
{
    if (!QFile::exists(path))
        return QString();
    const QString temporary = dataPath(QStringLiteral("NewFile.mdb"));
    QString failure;
    try {
        dao::RepairDatabase(path);
        dao::CompactDatabase(path, temporary);
        checkCopy(path, temporary);
        dao::ReplaceDatabaseFile(temporary, path);
    } catch (const dao::DaoError& error) {
        failure = error.message();
    }
    removeTemporary(temporary);
    return failure;
}

bool dosyabakimiyap()
{
    veritabanlarinikapat();
    // The smoking-clinic procedures close their database before they return; should one have
    // left it open, its connection would go on writing into the file that compaction replaces.
    sigaraveritabaninikapat();

    frmpbar& bar = ui::Windows::get<frmpbar>();
    bar.setWindowTitle(dilmetni(QStringLiteral("dosyabakimi")));
    if (QWidget* owner = anapencere())
        bar.move(owner->frameGeometry().center() - bar.rect().center());
    ui::show(&bar);
    bar.Picture1->raise();
    bar.Label1->setText(QString());
    bar.repaint();
    bar.Label1->repaint();

    QStringList failures;
    auto maintain = [&failures](const QString& fileName) {
        const QString path = dataPath(fileName);
        const QString failure = veritabaninibakimdangecir(path);
        if (!failure.isEmpty())
            failures << QDir::toNativeSeparators(path) + QStringLiteral(": ") + failure;
    };
    maintain(QStringLiteral("Personal.mdb"));
    maintain(QStringLiteral("Corvane.mdb"));
    // Reopens everything; a file that still cannot be opened is reported there.
    const bool reopened = veritabanlariniac();
    maintain(QStringLiteral("Smoke.mdb"));

    bar.Esel->setMinimum(0);
    bar.Esel->setMaximum(1000);
    for (int value = 1; value <= bar.Esel->maximum(); ++value)
        bar.Esel->setValue(value);
    ui::unload(&bar);

    if (!failures.isEmpty())
        ui::MsgBox(dilmetni(QStringLiteral("msgbakimyapilamadi")) + QStringLiteral("\r\n\r\n") +
                       failures.join(QStringLiteral("\r\n")),
                   ui::vbExclamation, anapencerebasligi());
    return reopened;
}

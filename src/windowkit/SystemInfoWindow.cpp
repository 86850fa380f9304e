/*
 * Collects facts as label and value pairs and shows them in a two-column tree with one button that
 * unloads the window. The constructor only lays out the controls; the texts and rows come in
 * onLoad, in the language of that moment. systemFacts reads the file sizes from disk at each call
 * and keeps nothing between calls.
 */
#include "windowkit/SystemInfoWindow.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/dao/EngineVersion.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Windows.h"
#include "windowkit/formdili.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QSysInfo>
#include <QTreeWidget>

namespace {

QString fileSize(const QString& path)
{
    const QFileInfo file(path);
    // A missing database still gets its line, with a word in place of the size; an existing empty
    // file shows 0.
    if (!file.exists())
        return dilmetni(QStringLiteral("dosyayok"));
    // The digits are grouped by the default locale, 1,234,567 in an American English one, while
    // the unit is one of the program's words.
    return QLocale().toString(file.size()) + QLatin1Char(' ') + dilmetni(QStringLiteral("bayt"));
}

} // namespace

QList<QPair<QString, QString>> systemFacts()
{
    const QString dataFolder = files::programPath({QStringLiteral("Data")});
    QList<QPair<QString, QString>> facts;
    facts.append(
        {dilmetni(QStringLiteral("isletimsistemi")),
         QStringLiteral("%1 (%2 %3)")
             .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion())});
    facts.append(
        {dilmetni(QStringLiteral("bilgisayar")),
         QStringLiteral("%1, %2").arg(QSysInfo::machineHostName(), QSysInfo::currentCpuArchitecture())});
    facts.append({dilmetni(QStringLiteral("qtsurumu")), QString::fromLatin1(qVersion())});
    facts.append({dilmetni(QStringLiteral("sqlitesurumu")), dao::engineVersion()});
    facts.append({dilmetni(QStringLiteral("programklasoru")), files::programFolder()});
    facts.append({dilmetni(QStringLiteral("veriklasoru")), dataFolder});
    // The file names serve as labels themselves, so they are the same in every language.
    for (const char* database : {"Corvane.mdb", "Personal.mdb", "Smoke.mdb"}) {
        const QString name = QString::fromLatin1(database);
        facts.append({name, fileSize(files::joinPath(dataFolder, {name}))});
    }
    return facts;
}

SystemInfoWindow::SystemInfoWindow()
{
    setObjectName(QStringLiteral("SystemInfoWindow"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(controls::twipsToPixels(QSize(7200, 4200)));
    // The control members are null until placeControls has run, so every line that uses them must
    // come after it.
    controls::placeControls(this, {
                                      {factList, "factList", 120, 120, 6960, 3360},
                                      {buttamam, "buttamam", 5280, 3600, 1800, 375},
                                  });
    factList->setColumnCount(2);
    factList->setHeaderHidden(true);
    factList->setRootIsDecorated(false);
    // The first column widens to its longest label, whose length changes with the language.
    factList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    buttamam->setDefault(true);
    connect(buttamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

// Appends the facts to whatever the list holds, so it counts on an empty list. The tree takes
// ownership of the items.
void SystemInfoWindow::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(QStringLiteral("sistembilgisi")));
    for (const auto& [label, value] : systemFacts())
        factList->addTopLevelItem(new QTreeWidgetItem({label, value}));
}

// The patient finder and the examination search: the main window opens them and takes what
// they hand back (a listed person for the card, the found names for the letter wizards, a
// found examination for the examination window).

#include "core/ProgramVariables.h"
#include "finder/FinderHost.h"
#include "finder/FrmFind.h"
#include "finder/frmsearch.h"
#include "lang/dilmetni.h"
#include "mainwindow/ExaminationOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"
#include "wizards/PersonFinderLink.h"

#include <QAction>
#include <QListWidget>

namespace {

// Registered as the finders' host for as long as the main window exists.
class MainFinderHost : public QObject, public FinderHost {
public:
    explicit MainFinderHost(FrmMain& main) : QObject(&main), main_(main)
    {
        setFinderHost(this);
        setPersonFinder([this](QWidget& owner) { return findForWizard(owner); });
    }
    ~MainFinderHost() override
    {
        if (finderHost() == this)
            setFinderHost(nullptr);
        setPersonFinder({});
    }

    // The wizards' Find: the finder shown over the wizard, then the names its OK left in the
    // hidden list, however it was closed.
    QStringList findForWizard(QWidget& owner)
    {
        FrmFind& finder = ui::Windows::get<FrmFind>();
        finder.setWindowTitle(dilmetni(QStringLiteral("Bul")));
        ui::showModal(&finder, &owner);
        QStringList names;
        for (int row = 0; row < main_.LstBulunan->count(); ++row)
            names.append(main_.LstBulunan->item(row)->text());
        return names;
    }

    bool takeUpListedPerson(const QString& name) override { return ::takeUpListedPerson(main_, name); }

    void replaceFoundNames(const QStringList& names) override
    {
        main_.LstBulunan->clear();
        main_.LstBulunan->addItems(names);
    }

    void openFoundExamination(qint64 count, QDate day) override
    {
        openChosenExamination(main_, 0, count, day);
    }

private:
    FrmMain& main_;
};

} // namespace

void FrmMain::connectFinders()
{
    LstBulunan = new QListWidget(this);
    LstBulunan->setObjectName(QStringLiteral("LstBulunan"));
    LstBulunan->hide();
    new MainFinderHost(*this);
    connect(menuItem(QStringLiteral("MnuBul")), &QAction::triggered, this, &FrmMain::MnuBul_Click);
    connect(menuItem(QStringLiteral("mnumuayeneara")), &QAction::triggered, this,
            &FrmMain::mnumuayeneara_Click);
}

void FrmMain::MnuBul_Click()
{
    FrmFind& finder = ui::Windows::get<FrmFind>();
    finder.setWindowTitle(dilmetni(QStringLiteral("Bul")));
    ui::showModal(&finder, this);
}

void FrmMain::mnumuayeneara_Click()
{
    frmsearch& search = ui::Windows::get<frmsearch>();
    search.adaptToSpeciality(bransturu);
    ui::showModal(&search, this);
}

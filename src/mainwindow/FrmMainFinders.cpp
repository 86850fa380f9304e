// The patient finder, the examination search, the radiology and pathology report searches and
// the special-record search: the main window opens them and takes what they hand back (a
// listed person for the card, the found names for the letter wizards, a found examination,
// report or special record for its record window).

#include "cardiology/CardiologyOpener.h"
#include "core/ProgramVariables.h"
#include "efor/EforOpening.h"
#include "exam/FrmExam.h"
#include "finder/FinderHost.h"
#include "finder/FrmFind.h"
#include "finder/frmsearch.h"
#include "finder/frmsearchgen.h"
#include "finder/frmsearchpat.h"
#include "finder/frmsearchrad.h"
#include "lang/dilmetni.h"
#include "mainwindow/ExaminationOpening.h"
#include "mainwindow/FrmMain.h"
#include "operations/OperationOpening.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "radiology/FrmRad.h"
#include "wizards/PersonFinderLink.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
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

    void openFoundRadiologyReport(qint64 count) override { openFoundReport<FrmRad>(count); }

    void openFoundPathologyReport(qint64 count) override { openFoundReport<frmpathology>(count); }

    // The record window's own opener, at the record of the number; the angiography window
    // reads the person's height and weight from the examination window, which is loaded
    // unseen for the person first and unloaded afterwards.
    void openFoundSpecialRecord(QWidget& owner, SpecialKind kind, qint64 count) override
    {
        const QString name = main_.Txtİsim->text();
        if (!cardHoldsPerson(main_, name)) {
            main_.inform(name + dilmetni(QStringLiteral("msgkisiacilamadi")));
            return;
        }
        switch (kind) {
        case SpecialKind::Operation:
            openOperations(&owner, name, count);
            break;
        case SpecialKind::Echocardiography:
            openEchocardiography(&owner, name, true, count);
            break;
        case SpecialKind::ExerciseTest:
            openExerciseEcg(&owner, name, count);
            break;
        case SpecialKind::Angiography:
            ui::Windows::get<FrmExam>().lblisim->setText(name);
            openAngiography(&owner, name, true, count);
            break;
        }
        if (FrmExam* exam = ui::Windows::find<FrmExam>(); exam && !exam->isVisible())
            ui::unload(exam);
    }

private:
    // The report window lists the card's person's reports, selects the one of the record
    // number, and opens through the main window's own command for the current speciality.
    template <class ReportWindow> void openFoundReport(qint64 count)
    {
        const QString name = main_.Txtİsim->text();
        if (!cardHoldsPerson(main_, name)) {
            main_.inform(name + dilmetni(QStringLiteral("msgkisiacilamadi")));
            return;
        }
        ReportWindow& report = ui::Windows::get<ReportWindow>();
        report.lblisim->setText(name);
        report.selectVisit(count);
        main_.muayenetus();
        // A window that was not shown is unloaded again.
        if (ReportWindow* left = ui::Windows::find<ReportWindow>(); left && !left->isVisible())
            ui::unload(left);
    }

    FrmMain& main_;
};

// The special-record searches: the window captioned for its kind, with the kind's criteria
// panel, and for exercise tests and echocardiographies the comment as its third column.
void openClinicalRecordSearch(FrmMain& main, SpecialKind kind, const char* captionKey)
{
    frmsearchgen& search = ui::Windows::get<frmsearchgen>();
    search.setWindowTitle(dilmetni(QString::fromUtf8(captionKey)));
    search.showPanel(kind);
    if (kind == SpecialKind::ExerciseTest || kind == SpecialKind::Echocardiography)
        search.lteshis->setText(dilmetni(QStringLiteral("Yorum")));
    ui::showModal(&search, &main);
}

template <class SearchWindow> void openReportSearchWindow(FrmMain& main)
{
    SearchWindow& search = ui::Windows::get<SearchWindow>();
    search.setWindowTitle(dilmetni(QStringLiteral("raporara")));
    ui::showModal(&search, &main);
}

// The report search of the edition, over the main window: the pathology edition's searches
// its pathology reports, the radiology edition's its radiology reports; any other edition's
// item does nothing.
void openReportSearch(FrmMain& main)
{
    if (surumkodu == 295)
        openReportSearchWindow<frmsearchpat>(main);
    else if (surumkodu == 355)
        openReportSearchWindow<frmsearchrad>(main);
}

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
    connect(menuItem(QStringLiteral("mnuraporara")), &QAction::triggered, this,
            [this] { openReportSearch(*this); });
    const struct {
        const char* item;
        SpecialKind kind;
        const char* caption;
    } specialSearches[] = {{"mnuameliyatara", SpecialKind::Operation, "ameliyatara"},
                           {"mnuekoara", SpecialKind::Echocardiography, "ekoara"},
                           {"mnueforara", SpecialKind::ExerciseTest, "eforara"},
                           {"mnuanjiyoara", SpecialKind::Angiography, "anjiyoara"}};
    for (const auto& search : specialSearches)
        connect(menuItem(QString::fromUtf8(search.item)), &QAction::triggered, this,
                [this, kind = search.kind, caption = search.caption] {
                    openClinicalRecordSearch(*this, kind, caption);
                });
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

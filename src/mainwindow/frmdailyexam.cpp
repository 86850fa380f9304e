#include "mainwindow/frmdailyexam.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "mainwindow/ExaminationOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Twips.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formuortala.h"
#include "windowkit/StripedGround.h"
#include "platform/controls/ForeColor.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// One examination of the day.
struct DayExamination {
    qint64 count;
    QString name;
    int speciality;
};

// The day's examinations in record-number order, of one speciality or (0) of all; the day and
// the speciality are bound, and the day's rows are found through the index on the date.
std::vector<DayExamination> examinationsOn(QDate day, int speciality)
{
    QString sql = QStringLiteral(
        "SELECT \"Count\", \"Name\", \"Speciality\" FROM \"Physical Exam\" WHERE \"Date\" = ?");
    std::vector<dao::Value> parameters{dao::Value(day)};
    if (speciality != 0) {
        sql += QStringLiteral(" AND \"Speciality\" = ?");
        parameters.push_back(dao::Value::integer(speciality));
    }
    sql += QStringLiteral(" ORDER BY \"Count\"");
    dao::Recordset rows = dbCorvane.OpenRecordset(sql, parameters);
    std::vector<DayExamination> found;
    for (; !rows.AtEOF(); rows.MoveNext())
        found.push_back({rows.Fields(0).toLongLong(), rows.Fields(1).toString(),
                         rows.Fields(2).isNull() ? 0 : static_cast<int>(rows.Fields(2).toLongLong())});
    return found;
}

// The window is wider than its design (2685 twips; 3080 for the polyclinic listing) so that
// a title bar in an 11 point font shows its title whole; the list, its name column and the OK
// button take the extra room on the right, the date, the check box and Help keep their places.
constexpr int shownWidth = 3600;
constexpr int extraWidth = shownWidth - 2685;
constexpr int polyclinicExtraWidth = shownWidth - 3080;

} // namespace

frmdailyexam::frmdailyexam()
{
    setObjectName(QStringLiteral("frmdailyexam"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(shownWidth, 3375)));

    // clang-format off
    controls::placeControls(this, {
        {txttarih, "txttarih", 240, 120, 1455, 375},
        {Liste, "Liste", 240, 600, 2295 + extraWidth, 1935},
        {chkdexam, "chkdexam", 240, 2640, 2055, 255},
        {butyardim, "butyardim", 120, 2960, 1095, 375},
        {buttamam, "buttamam", 1440 + extraWidth, 2960, 1095, 375},
    });
    // clang-format on

    txttarih->setCalendarPopup(true);
    chkdexam->setText(QStringLiteral("Ana sayfada görüntüle"));
    chkdexam->setAutoFillBackground(true);
    controls::setGround(*chkdexam, Qt::white);

    connect(Liste, &controls::ListView::DblClick, this, [this] {
        if (polyclinic())
            MuayenebulPol();
        else
            Muayenebul();
    });
    connect(buttamam, &QPushButton::clicked, this, &frmdailyexam::buttamam_Click);
    connect(butyardim, &QPushButton::clicked, this, [] {
        showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("gunlukmuayeneler")));
    });
    // Tab coming round from the buttons passes the day, so what is typed on never changes it.
    ui::KeyboardFocus::markHeadOfTabOrder(*txttarih);
}

bool frmdailyexam::polyclinic() const
{
    return anabrans == QLatin1String("Polyclinic");
}

void frmdailyexam::onLoad()
{
    setWindowTitle(dilmetni(QStringLiteral("gunlukmuayeneler")));
    formuortala(*this);
    buttamam->setText(dilmetni(QStringLiteral("Tamam")));
    butyardim->setText(dilmetni(QStringLiteral("yardim")));
    {
        const QSignalBlocker quiet(txttarih);
        txttarih->setDate(basic::Date());
    }
    listAgain();
    chkdexam->setVisible(!polyclinic());
    chkdexam->setChecked(mainSettingNumber(mainsettings::dailyExaminations) != 0);
    connect(txttarih, &QDateEdit::dateChanged, this, &frmdailyexam::listAgain);
}

void frmdailyexam::listAgain()
{
    if (polyclinic())
        kayitlarilistelePol();
    else
        kayitlarilistele();
}

void frmdailyexam::kayitlarilistele()
{
    const BusyPointer hourglass(*this);
    Liste->resize(controls::twipsToPixels(2050 + extraWidth), Liste->height());
    Liste->ClearItems();
    Liste->ClearColumnHeaders();
    Liste->AddColumnHeader(dilmetni(QStringLiteral("isim")), 2000 + extraWidth);
    for (const DayExamination& examination : examinationsOn(txttarih->date(), bransturu)) {
        controls::ListItem* line = Liste->AddItem(examination.name);
        line->setTag(examination.count);
    }
}

void frmdailyexam::kayitlarilistelePol()
{
    const BusyPointer hourglass(*this);
    setFixedWidth(controls::twipsToPixels(shownWidth));
    buttamam->move(controls::twipsToPixels(1800 + polyclinicExtraWidth), buttamam->y());
    Liste->resize(controls::twipsToPixels(2650 + polyclinicExtraWidth), Liste->height());
    Liste->ClearItems();
    Liste->ClearColumnHeaders();
    Liste->AddColumnHeader(dilmetni(QStringLiteral("isim")), 1600 + polyclinicExtraWidth);
    Liste->AddColumnHeader(dilmetni(QStringLiteral("brans")), 1000);
    Liste->AddColumnHeader(QString(), 0);
    for (const DayExamination& examination : examinationsOn(txttarih->date(), 0)) {
        controls::ListItem* line = Liste->AddItem(examination.name);
        line->setSubItems(1, polyclinicSpecialityName(examination.speciality));
        line->setSubItems(2, QString::number(examination.speciality));
        line->setTag(examination.count);
    }
}

void frmdailyexam::Muayenebul()
{
    openChosenLine(false);
}

void frmdailyexam::MuayenebulPol()
{
    // From the speciality's switch on, a step that fails is passed over.
    openChosenLine(true);
}

void frmdailyexam::openChosenLine(bool bySpeciality)
{
    controls::ListItem* line = Liste->SelectedItem();
    FrmMain* main = ui::Windows::find<FrmMain>();
    if (line == nullptr || main == nullptr)
        return;
    if (!takeUpListedPerson(*main, line->Text()))
        return;
    const int speciality = bySpeciality ? line->SubItems(2).toInt() : 0;
    const qint64 count = line->Tag().toLongLong();
    const QDate day = txttarih->date();
    if (bySpeciality)
        ignoringFailure([&] { openChosenExamination(*main, speciality, count, day); });
    else
        openChosenExamination(*main, speciality, count, day);
}

void frmdailyexam::buttamam_Click()
{
    saveMainSetting(mainsettings::dailyExaminations, chkdexam->isChecked() ? 1 : 0);
    ui::unload(this);
}

void frmdailyexam::paintEvent(QPaintEvent* event)
{
    // Lines two pixels apart, lighter downwards, each colour part at most 255.
    QPainter painter(this);
    stripedground::paintStripes(painter, 0, width(), height());
    QDialog::paintEvent(event);
}

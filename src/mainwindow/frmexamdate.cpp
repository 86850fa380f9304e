/*
 * Lists one person's examinations in a grid and opens the one double-clicked. Writing the name
 * into `lblisim` starts the listing: the matching record numbers go, sorted by date, into the
 * hidden `List1`, then each is sought in `rsPhysicalExam` and gets a grid row that carries its
 * record number. The double-click reads that number back and seeks the record again, because the
 * recordset is shared and its position is not kept between calls.
 */
#include "mainwindow/frmexamdate.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "mainwindow/ExaminationOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Windows.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formuortala.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/TextContrast.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

// The person's examinations: their record numbers in the order of their dates (as dates, so
// that a date before 1927 sorts first too), each line the day number of the date. The rows are
// found through the index on the name: the name as it stands, or followed by blanks; the name
// then matches trimmed and as written, letter case included.
void collectExaminations(const QString& person, QListWidget& days)
{
    const QString name = basic::Trim(person);
    // An empty name leaves the list empty, so the grid shows its heading alone and the total is 0.
    if (name.isEmpty())
        return;
    // '!' is the character right after the blank, so the range for "Ali" takes in "Ali" and "Ali
    // " but also "Ali Can"; the trimmed comparison below drops the last.
    dao::Recordset rows = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Count\", \"Date\", \"Name\" FROM \"Physical Exam\" WHERE \"Name\" >= ? AND "
                       "\"Name\" < ?"),
        {dao::Value(name), dao::Value(name + QLatin1Char('!'))});
    std::vector<std::pair<QDate, qint64>> found;
    // An examination without a date has no place in the order and is left out.
    for (; !rows.AtEOF(); rows.MoveNext())
        if (basic::Trim(rows.Fields(2).toString()) == name && !rows.Fields(1).isNull())
            found.emplace_back(rows.Fields(1).toDate(), rows.Fields(0).toLongLong());
    // Pairs sort by date first and by record number within a day, so two examinations of one day
    // keep a fixed order.
    std::sort(found.begin(), found.end());
    for (const auto& [day, count] : found) {
        auto* line = new QListWidgetItem(QString::number(static_cast<qint64>(basic::dateSerial(day))));
        line->setData(Qt::UserRole, count);
        days.addItem(line);
    }
}

} // namespace

frmexamdate::frmexamdate()
{
    setObjectName(QStringLiteral("frmexamdate"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5040, 3765)));

    // clang-format off
    controls::placeControls(this, {
        {lblisim, "lblisim", 240, 120, 0, 0},
        {ltoplam, "ltoplam", 240, 410, 900, 255},
        {lbltoplam, "lbltoplam", 1200, 410, 0, 0},
        {msgrid1, "msgrid1", 240, 720, 4560, 2415},
        {ButYardım, "ButYardım", 1680, 3240, 1215, 375},
        {ButTamam, "ButTamam", 3240, 3240, 1215, 375},
        {List1, "List1", 600, 3000, 1215, 645},
    });
    // clang-format on

    lblisim->setAutoSize(true);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblisim->setFont(bold);
    // The captions stand on the window's own gradient, from light cyan at the top to a darker
    // cyan at the bottom: they are drawn in a colour that reads on all of it.
    const QList<QColor> gradient{QColor(50, 255, 255), QColor(50, 200, 200), QColor(50, 150, 150)};
    QPalette texts = palette();
    texts.setColor(QPalette::WindowText, controls::readableTextColour(texts.color(QPalette::WindowText), gradient));
    setPalette(texts);
    // The name stands near the top, where the ground still has its lightest colour, so only that
    // end of the gradient counts for its contrast.
    controls::setForeColor(*lblisim, lblisim->palette().color(QPalette::Highlight), gradient.front());
    lbltoplam->setAutoSize(true);
    lbltoplam->setFrameShape(QFrame::Box);
    List1->hide();
    msgrid1->setCols(2);
    // Row 0 is the heading; the grid holds one row more than it lists examinations.
    msgrid1->setRows(1);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);

    // The caller never has to ask for the listing: a change of the name runs it.
    connect(lblisim, &controls::Label::changed, this, &frmexamdate::listele);
    connect(msgrid1, &controls::Grid::DblClick, this, &frmexamdate::msgrid1_DblClick);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this, [] {
        showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("muayenetarihleri")));
    });
}

void frmexamdate::onLoad()
{
    setWindowTitle(dilmetni(QStringLiteral("muayenetarihleri")));
    formuortala(*this);
    ButTamam->setText(dilmetni(QStringLiteral("Tamam")));
    ButYardım->setText(dilmetni(QStringLiteral("yardim")));
    ltoplam->setText(dilmetni(QStringLiteral("toplam")) + QStringLiteral(" :"));
    // `listele` overwrites this 0, so the name has to be written after the window has loaded;
    // otherwise the total would read 0 above a filled grid.
    lbltoplam->setText(QStringLiteral("0"));
}

void frmexamdate::listele()
{
    // Cutting the grid back to its heading drops the rows of the person listed before.
    msgrid1->setRows(1);
    msgrid1->setTextMatrix(0, 0, dilmetni(QStringLiteral("Tarih")));
    msgrid1->setTextMatrix(0, 1, dilmetni(QStringLiteral("brans")));
    msgrid1->setColAlignment(0, controls::GridAlignment::CenterTop);
    msgrid1->setColWidth(0, 1200);
    msgrid1->setColWidth(1, 3000);

    List1->clear();
    collectExaminations(lblisim->text(), *List1);
    for (int entry = 0; entry < List1->count(); ++entry) {
        const qint64 count = List1->item(entry)->data(Qt::UserRole).toLongLong();
        rsPhysicalExam.Seek(QStringLiteral("="), dao::Value(count));
        // A record that can no longer be found is passed over, not shown as an empty row.
        if (rsPhysicalExam.NoMatch())
            continue;
        const QString speciality = polyclinicSpecialityName(
            static_cast<int>(rsPhysicalExam.Fields(QStringLiteral("Speciality")).toLongLong()));
        // A speciality without a name gets no row, so the grid can hold fewer lines than `List1`.
        if (speciality.isEmpty())
            continue;
        const int row = msgrid1->Rows();
        msgrid1->setRows(row + 1);
        msgrid1->setTextMatrix(row, 0,
                               basic::shortDateText(rsPhysicalExam.Fields(QStringLiteral("Date")).toDate()));
        msgrid1->setTextMatrix(row, 1, speciality);
        msgrid1->setRowData(row, static_cast<std::int32_t>(count));
    }
    // The heading is not counted: four rows mean three examinations.
    lbltoplam->setText(QString::number(msgrid1->Rows() - 1));
}

void frmexamdate::msgrid1_DblClick()
{
    const qint64 count = msgrid1->RowData(msgrid1->Row());
    rsPhysicalExam.Seek(QStringLiteral("="), dao::Value(count));
    // A record number of 0 means that no examination stands on the row, as on the heading, which
    // `listele` gives no number.
    if (count == 0 || rsPhysicalExam.NoMatch())
        return;
    // Speciality and day are taken out first, so the opening does not depend on where the shared
    // recordset stands afterwards.
    const int speciality = static_cast<int>(rsPhysicalExam.Fields(QStringLiteral("Speciality")).toLongLong());
    const QDate day = rsPhysicalExam.Fields(QStringLiteral("Date")).toDate();
    if (FrmMain* main = ui::Windows::find<FrmMain>())
        ignoringFailure([&] { openChosenExamination(*main, speciality, count, day); });
    // Reached also when the opening failed or the main window is not there: the window closes
    // either way.
    ui::unload(this);
}

void frmexamdate::paintEvent(QPaintEvent* event)
{
    // Each pixel row a line, from light cyan at the top towards a darker one at the bottom.
    QPainter painter(this);
    const int inner = height();
    for (int y = 0; y <= inner; ++y) {
        // The colour stays at 255 until 105 rows above the bottom, then falls by one a row: at a
        // height of 250, row 145 gives 255, row 200 gives 200 and row 250 gives 150.
        const int part = qMin(inner + 150 - y, 255);
        painter.setPen(QColor(50, part, part));
        painter.drawLine(0, y, width(), y);
    }
    QDialog::paintEvent(event);
}

/*
 * Lists a person's earlier attempts to quit, with a duration worked out from the two dates of
 * each. The name in lblisim drives it: a change of that label rebuilds the whole grid through
 * gridleretasi. Loading the window rebuilds it too, so the name may be set before or after that.
 */
#include "smoking/frmsmokestakip.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokeStep.h"
#include "smoking/SmokeVisitStore.h"
#include "windowkit/StripedGround.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

// Gives an empty text when either date is missing, which leaves the cell blank for an attempt
// without an end.
QString yhsure(QDate quit, QDate result)
{
    if (!quit.isValid() || !result.isValid())
        return QString();
    // Counts calendar months without looking at the day, so it can be one too high. Only the
    // branch up to 24 months, which also shows days, corrects this.
    int months = (result.year() - quit.year()) * 12 + (result.month() - quit.month());
    if (months >= 144)
        return QString::number(months / 12);
    if (months <= 24) {
        // From 20 January to 10 March 2023 months starts at 2; 20 March is 10 days too late, so it
        // drops to 1 and 18 days remain from 20 February. Each try counts from the quit date
        // again, because addMonths shortens dates such as the 31st to the month's end.
        qint64 days = quit.addMonths(months).daysTo(result);
        while (days < 0) {
            --months;
            days = quit.addMonths(months).daysTo(result);
        }
        return QString::number(months) + u" "_s + dilmetni(u"Ay"_s) + u" "_s + QString::number(days) + u" "_s +
               dilmetni(u"gun"_s);
    }
    // 38 months, for example, read as 3 years and 2 months.
    return QString::number(months / 12) + u" "_s + dilmetni(u"yil"_s) + u" "_s + QString::number(months % 12) +
           u" "_s + dilmetni(u"Ay"_s);
}

frmsmokestakip::frmsmokestakip()
{
    setObjectName(u"frmsmokestakip"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5295, 3090)));
    // clang-format off
    controls::placeControls(this, {
        {lblisim, "lblisim", 120, 60, 4000, 255},
        {MSGrid1, "MSGrid1", 120, 360, 4080, 2040},
        {mnucik, "mnucik", 3960, 2520, 1215, 375},
    });
    // clang-format on
    QFont bold = lblisim->font();
    bold.setBold(true);
    lblisim->setFont(bold);
    // The 0 is the top of the stripes and has to match the one given to paintStripes in
    // eventFilter.
    stripedground::keepReadable(*this, 0, {lblisim});
    connect(lblisim, &controls::Label::changed, this, &frmsmokestakip::gridleretasi);
    connect(mnucik, &QPushButton::clicked, this, [this] { ui::unload(this); });
    installEventFilter(this);
    controls::orderTabByReading(this);
}

void frmsmokestakip::onLoad()
{
    MSGrid1->setWidensColumnsToTexts(true);
    setWindowTitle(dilmetni(u"eskitakipler"_s));
    mnucik->setText(dilmetni(u"cik"_s));
    gridleretasi();
}

// Starts again from a lone header row each time, so rows of a former name cannot remain. An empty
// name, or a read that fails, leaves just the headers.
void frmsmokestakip::gridleretasi()
{
    MSGrid1->Clear();
    MSGrid1->setCols(4);
    MSGrid1->setRows(1);
    MSGrid1->setFixedRows(1);
    MSGrid1->setFixedCols(0);
    int column = 0;
    for (const char* header : {"Deneme No", "Başlangıç", "Bitiş", "Süre"}) {
        MSGrid1->setColWidth(column, 1000);
        MSGrid1->setTextMatrix(0, column++, dilmetni(QString::fromUtf8(header)));
    }
    if (lblisim->text().isEmpty())
        return;
    std::vector<smokevisit::Attempt> attempts;
    const QString person = lblisim->text();
    runSmokeStep([&] { attempts = smokevisit::earlierAttempts(person); });
    for (const smokevisit::Attempt& attempt : attempts) {
        // The old count is the index of the added row, as row 0 holds the headers.
        const int row = MSGrid1->Rows();
        MSGrid1->setRows(row + 1);
        MSGrid1->setTextMatrix(row, 0, QString::number(attempt.relapse));
        MSGrid1->setTextMatrix(row, 1, attempt.date1.isValid() ? basic::shortDateText(attempt.date1) : QString());
        MSGrid1->setTextMatrix(row, 2,
                               attempt.finalDate.isValid() ? basic::shortDateText(attempt.finalDate) : QString());
        MSGrid1->setTextMatrix(row, 3, yhsure(attempt.date1, attempt.finalDate));
    }
}

bool frmsmokestakip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Paint) {
        // Every second pixel row a line shading from dark blue at the top.
        QPainter painter(this);
        stripedground::paintStripes(painter, 0, width(), height());
    }
    return QDialog::eventFilter(watched, event);
}

/*
 * Lists the expected births in a two-column grid and leads from a row to that person's pregnancy
 * window. Loading sets the headings first, then reads the births once and writes each into both
 * the hidden list and the grid. A double-click hands the name over in the shared variable
 * hastaadi, has the person loaded, and goes on only if the main window's card then shows that
 * name.
 */
#include "pregnancy/frmsearchgrav.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ReportStyle.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Format.h"
#include "pregnancy/ExpectedBirths.h"
#include "pregnancy/PregnancyOpening.h"
#include "recordkit/MainWindowParts.h"
#include "services/ChangeSnapshots.h"
#include "services/hastayiyukle.h"
#include "windowkit/ProgramHelp.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

frmsearchgrav::frmsearchgrav()
{
    setObjectName(QStringLiteral("frmsearchgrav"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // clang-format off
    controls::placeControls(this, {
        {msgrid1, "msgrid1", 240, 360, 3195, 2295},
        {ButYardım, "ButYardım", 240, 2880, 1215, 375},
        {ButTamam, "ButTamam", 2160, 2880, 1215, 375},
        {Lstönlist, "Lstönlist", 0, 1800, 735, 645},
    });
    // clang-format on
    Lstönlist->hide();
    // Items are ordered as text, which matches the order of the days while the numbers have
    // equally many digits: "45291" comes before "45300". The grid is not sorted and keeps the
    // order in which expectedBirths() returns its entries.
    Lstönlist->setSortingEnabled(true);
    msgrid1->verticalHeader()->hide();
    // Without this a double-click would also start editing the cell.
    msgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    setFixedSize(controls::twipsToPixels(QSize(3690, 3360)));
    connect(msgrid1, &QTableWidget::cellDoubleClicked, this, [this] { msgrid1_DblClick(); });
    connect(ButYardım, &QPushButton::clicked, this, &frmsearchgrav::ButYardım_Click);
    connect(ButTamam, &QPushButton::clicked, this, [this] { close(); });
}

void frmsearchgrav::onLoad()
{
    ButTamam->setText(dilmetni(QStringLiteral("Tamam")));
    ButYardım->setText(dilmetni(QStringLiteral("yardim")));
    // The columns must exist before the rows are filled, because a table ignores an item set
    // outside its size.
    Grid1kontrol();
    Gridleriyaz();
}

void frmsearchgrav::Grid1kontrol()
{
    msgrid1->setColumnCount(2);
    const char* const headings[] = {"Tarih", "isim"};
    for (int column = 0; column < 2; ++column) {
        auto* heading = new QTableWidgetItem(dilmetni(QString::fromUtf8(headings[column])));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setTextAlignment(Qt::AlignCenter);
        msgrid1->setHorizontalHeaderItem(column, heading);
    }
    msgrid1->setColumnWidth(0, controls::twipsToPixels(1000));
    msgrid1->setColumnWidth(1, controls::twipsToPixels(2000));
}

void frmsearchgrav::Gridleriyaz()
{
    // Both lists are emptied first, so a repeated call does not show a birth twice.
    msgrid1->setRowCount(0);
    Lstönlist->clear();
    // Taken once, so that every row is compared with the same day even if midnight passes during
    // filling.
    const QDate today = basic::Date();
    for (const pregnancy::ExpectedBirth& birth : pregnancy::expectedBirths()) {
        // The ordering aid: the day number of the period, with the pregnancy's number.
        auto* staged = new QListWidgetItem(basic::Format(birth.lastPeriod, QStringLiteral("####")));
        staged->setData(Qt::UserRole, birth.count);
        Lstönlist->addItem(staged);

        const int row = msgrid1->rowCount();
        // The row has to be added before its items are set.
        msgrid1->setRowCount(row + 1);
        auto* date = new QTableWidgetItem(basic::shortDateText(birth.expected));
        date->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        date->setData(Qt::UserRole, birth.count);
        auto* name = new QTableWidgetItem(birth.name);
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // An expected date already past is shown in red.
        if (birth.expected < today) {
            // Only a date before today counts as past: if today is the 10th, the 9th is red and
            // the 10th is not.
            date->setForeground(Qt::red);
            name->setForeground(Qt::red);
        }
        msgrid1->setItem(row, 0, date);
        msgrid1->setItem(row, 1, name);
    }
    // A long name widens its column, the list then scrolling sideways.
    controls::widenColumnsToTheirTexts(*msgrid1);
}

void frmsearchgrav::msgrid1_DblClick()
{
    const int row = msgrid1->currentRow();
    // The current row is -1 when no cell is current, and a cell can be without an item.
    if (row < 0 || !msgrid1->item(row, 1))
        return;
    const QString name = msgrid1->item(row, 1)->text();
    // hastayiyukle() takes no argument, so the name must be in place before the call.
    hastaadi = name;
    hastayiyukle();
    kayitizisakla();
    // A person open at another workstation, hidden while the lock is closed, or without a
    // card is not opened.
    if (mainwindowparts::cardName() != name)
        return;
    // Passing false leaves the window's caption as it is.
    openPregnancyWindow(this, name, false);
}

void frmsearchgrav::ButYardım_Click()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("Beklenen Doğum")));
}

/*
 * Lets the user choose a source folder and merges it into the program's own data folder.
 * buttamam_Click obtains the claim on the folder, passes a WindowProgress to mergeDataFolder and
 * turns the outcome into messages. The progress object runs the event loop from inside the merge,
 * so the window's handlers can be entered while buttamam_Click is still on the stack. For that
 * time merging_ makes them raise cancelAsked_ instead of closing the window, and the merge learns
 * of it from the next answer of the progress object.
 */
#include "windowkit/frmaddfile.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/merge/DataFolderMerge.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/DataFolderWait.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/dizinbul.h"
#include "windowkit/formdili.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

const MainSettingKey sourceFolderSetting{u"AppPath1", u""};

// Shows the merge's progress in the window and lets the window's events run now and then, so
// that Cancel can be pressed. A window unloaded regardless meanwhile (the program ending) stops
// the merge.
class WindowProgress : public MergeProgress {
public:
    // The flag is held by reference, so a Cancel handled inside processEvents is seen at the next
    // answer.
    WindowProgress(frmaddfile& window, const bool& cancelAsked) : window_(&window), cancelAsked_(cancelAsked)
    {
    }

    void tableStarted(const QString& table, qint64 rows) override
    {
        if (!window_)
            return;
        window_->LTablo->setText(QStringLiteral("%1 (%2)").arg(table).arg(rows));
        window_->LTablo->show();
        // The extra step keeps an empty table from giving the range 0 to 0, which QProgressBar
        // shows as a busy bar; 250 rows give 0 to 251. The cap is there because the bar counts in
        // int while rows are 64-bit.
        window_->Esel->setRange(0, int(std::min<qint64>(rows + 1, std::numeric_limits<int>::max())));
        window_->Esel->setValue(0);
        window_->Esel->show();
        QCoreApplication::processEvents();
    }
    bool rowDone(qint64 handled) override
    {
        // Events are let through at every hundredth row only, to keep their cost off the others:
        // of rows 1 to 250, those at 100 and 200 move the bar. The wish to go on is still answered
        // for each row.
        if (window_ && handled % 100 == 0) {
            // Capped at the maximum because QProgressBar ignores a value outside its range.
            window_->Esel->setValue(int(std::min<qint64>(handled, window_->Esel->maximum())));
            QCoreApplication::processEvents();
        }
        // Worked out after processEvents, which may have run Cancel or destroyed the window.
        return wanted();
    }
    // Inside a long statement: the window paints, Cancel and Esc are heard, the clock goes on.
    bool stillWanted() override
    {
        QCoreApplication::processEvents();
        return wanted();
    }

private:
    // The order matters: cancelAsked_ refers to a member of the window, so it may be read only
    // after window_ has proved not to be null.
    bool wanted() const { return window_ && !cancelAsked_; }

    QPointer<frmaddfile> window_;
    const bool& cancelAsked_; // read only while the window is there
};

// The closing report of a merge that left part of the source behind; empty when it left
// nothing.
QString leftBehindReport(const std::vector<LeftBehind>& leftBehind)
{
    if (leftBehind.empty())
        return {};
    QStringList lines{dilmetni(QStringLiteral("msgmergeleftbehind"))};
    for (const LeftBehind& left : leftBehind) {
        const QString path = QDir::toNativeSeparators(left.path);
        switch (left.kind) {
        case LeftBehind::Kind::SmokingClinic:
            // A count below zero selects the message without figures. Where there are several
            // values they go into one arg call, so that a "%2" inside the path is not taken for a
            // place to fill.
            lines << QStringLiteral("  ") +
                         (left.count < 0
                              ? dilmetni(QStringLiteral("msgmergeleftsmokeunread")).arg(path)
                              : dilmetni(QStringLiteral("msgmergeleftsmoke"))
                                    .arg(path, QString::number(left.count), QString::number(left.visits)));
            break;
        case LeftBehind::Kind::Documents:
            lines << QStringLiteral("  ") + dilmetni(QStringLiteral("msgmergeleftdocuments"))
                                                .arg(path, QString::number(left.count));
            break;
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

// The target's Data folder, where the program opens its databases (the name's letter case
// counts on Linux).
QString targetFolder()
{
    return QDir::cleanPath(QFileInfo(dataPath(QStringLiteral("Corvane.mdb"))).absolutePath());
}

} // namespace

frmaddfile::frmaddfile()
{
    setObjectName(QStringLiteral("frmaddfile"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(6030, 2250)));
    // The selector names the class, so the colour applies to the window and not to the controls in
    // it.
    setStyleSheet(QStringLiteral("frmaddfile { background: #C0C0FF; }"));

    // clang-format off
    controls::placeControls(this, {
        {LKaynak, "LKaynak", 240, 240, 1500, 255},
        {Text1, "Text1", 240, 480, 4815, 375},
        {BBul1, "BBul1", 5280, 600, 615, 255},
        {LHedef, "LHedef", 4320, 840, 1000, 255},
        {BBul2, "BBul2", 5160, 840, 615, 255},
        {LTablo, "LTablo", 240, 960, 4695, 255},
        {Text2, "Text2", 4320, 1080, 1815, 375},
        {Esel, "Esel", 240, 1200, 4695, 255},
        {butyardim, "butyardim", 120, 1800, 1215, 375},
        {buttamam, "buttamam", 1920, 1800, 1215, 375},
        {butiptal, "butiptal", 3840, 1800, 1215, 375},
    });
    // clang-format on
    for (QPushButton* finder : {BBul1, BBul2})
        finder->setText(QStringLiteral("..."));
    QFont bold = LTablo->font();
    bold.setBold(true);
    LTablo->setFont(bold);
    // tableStarted shows LTablo and Esel again. Text2 serves as the hidden holder of the target
    // path, which Text_Change and buttamam_Click read.
    for (QWidget* hidden : {static_cast<QWidget*>(LHedef), static_cast<QWidget*>(BBul2), static_cast<QWidget*>(LTablo),
                            static_cast<QWidget*>(Text2), static_cast<QWidget*>(Esel)})
        hidden->hide();
    buttamam->setDefault(true);
    // In a QDialog an auto-default button becomes the default when it gets the focus; with this
    // off, Enter does not move from OK to one of these.
    for (QPushButton* button : {BBul1, BBul2, butyardim, butiptal})
        button->setAutoDefault(false);

    connect(Text1, &QLineEdit::textChanged, this, &frmaddfile::Text_Change);
    connect(Text2, &QLineEdit::textChanged, this, &frmaddfile::Text_Change);
    connect(BBul1, &QPushButton::clicked, this, &frmaddfile::BBul1_Click);
    connect(buttamam, &QPushButton::clicked, this, &frmaddfile::buttamam_Click);
    connect(butiptal, &QPushButton::clicked, this, &frmaddfile::butiptal_Click);
    connect(butyardim, &QPushButton::clicked, this,
            [] { showProgramHelp(QStringLiteral("Helpcor.chm"), dilmetni(QStringLiteral("dosyaekle"))); });
}

void frmaddfile::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(QStringLiteral("dosyaekle")));
    // The target comes first because the source falls back on it when nothing is stored. Both are
    // then equal, and OK stays disabled until the user names another folder.
    Text2->setText(targetFolder());
    const QString stored = mainSetting(sourceFolderSetting);
    Text1->setText(stored.isEmpty() ? Text2->text() : stored);
    // Called directly as well, since setText emits textChanged only when the text really changes.
    Text_Change();
}

void frmaddfile::Text_Change()
{
    const QString source = Text1->text().trimmed();
    const QString target = Text2->text().trimmed();
    // The folders are compared as plain text, so "D:/Data" and "D:/Data/" count as different here;
    // the merge has its own SameFolder result for what it recognises as one folder.
    buttamam->setEnabled(!merging_ && !source.isEmpty() && !target.isEmpty() && source != target);
}

void frmaddfile::BBul1_Click()
{
    dizinbul& picker = ui::Windows::get<dizinbul>();
    picker.setWindowTitle(LKaynak->text());
    picker.showFolder(Text1->text());
    // This shared variable carries the picker's answer. It starts as the present folder, so a
    // picker closed without setting it leaves Text1 unchanged.
    secilenklasor = Text1->text();
    ui::showModal(&picker, this);
    Text1->setText(secilenklasor);
    saveMainSetting(sourceFolderSetting, Text1->text());
}

void frmaddfile::butiptal_Click()
{
    if (merging_) {
        // A click during a merge arrives from inside mergeDataFolder, so the window may not be
        // unloaded here; the flag is raised and buttamam_Click finishes once the merge has
        // returned.
        cancelAsked_ = true;
        return;
    }
    ui::unload(this);
}

bool frmaddfile::onQueryUnload()
{
    if (!merging_)
        return true;
    cancelAsked_ = true;
    // False refuses the unload. The window does not close by itself afterwards unless the merge
    // still reaches its end as merged.
    return false;
}

void frmaddfile::reject()
{
    // QDialog's own reject would hide the window at once, even in the middle of a merge.
    butiptal_Click();
}

void frmaddfile::buttamam_Click()
{
    // The target's files are replaced beneath every workstation that has them open: the merge
    // runs only while no other one runs, tested again now that it is to begin, under the claim
    // that keeps every workstation starting meanwhile out until the files are switched.
    std::unique_ptr<DataFolderClaim> claim =
        claimDataFolderOrTell(DataFolderWork::Merge, QStringLiteral("msgmergeotherstations"));
    // Nothing has been changed yet, so leaving without the claim needs no undoing.
    if (!claim)
        return;
    // Set before Text_Change, which disables OK on account of it; otherwise a click let through by
    // the progress object could start a second merge inside the first.
    merging_ = true;
    // Clears a request left from an earlier cancelled run in the same window.
    cancelAsked_ = false;
    Text_Change();
    WindowProgress progress(*this, cancelAsked_);
    // The window can be destroyed while the merge handles events, so after the merge no member may
    // be touched until this pointer has been tested.
    const QPointer<frmaddfile> self(this);
    bool closed = false;
    const MergeOutcome outcome = mergeDataFolder(Text1->text(), Text2->text(), progress, [&closed] {
        // The merged files take the working files' places: the program lets go of them first.
        closeDatabases();
        closeSmokeDatabase();
        // Tells the code below that the databases have to be opened again; a merge that ends
        // before this callback leaves them open.
        closed = true;
    });
    // Done before the test of self, because the rest of the program needs its databases even when
    // this window is gone.
    if (closed)
        ignoringFailure([] { (void)veritabanlariniac(); });
    // Given up only after the reopening, yet before any message: held until the function returns,
    // it would keep other workstations out for as long as a message box stands open.
    claim.reset();
    if (!self)
        return;
    merging_ = false;
    LTablo->hide();
    Esel->hide();
    Text_Change();

    const QString caption = mainWindowCaption();
    switch (outcome.result) {
    case MergeOutcome::Result::SameFolder:
        ui::MsgBox(dilmetni(QStringLiteral("msgmergesamefolder")), ui::vbExclamation, caption);
        return;
    // The user asked for this, so no message follows, and the window stays ready for another try.
    case MergeOutcome::Result::Cancelled:
        return;
    case MergeOutcome::Result::Refused:
        ui::MsgBox(dilmetni(QStringLiteral("msgmergesourcerefused"))
                       .arg(QDir::toNativeSeparators(outcome.failedFile), outcome.failure),
                   ui::vbCritical, caption);
        return;
    case MergeOutcome::Result::SwitchUnfinished:
        ui::MsgBox(dilmetni(QStringLiteral("msgmergeswitchfailed")).arg(outcome.failure), ui::vbCritical, caption);
        return;
    case MergeOutcome::Result::Failed: {
        // With no table named, the failure concerns a file; if that is missing too, the source
        // folder stands in its place. Otherwise the table, the row and the reason are given.
        const QString text =
            outcome.failedTable.isEmpty()
                ? dilmetni(QStringLiteral("msgmergefilefailed"))
                      .arg(QDir::toNativeSeparators(outcome.failedFile.isEmpty() ? Text1->text() : outcome.failedFile),
                           outcome.failure)
                : dilmetni(QStringLiteral("msgmergefailed"))
                      .arg(outcome.failedTable, QString::number(outcome.failedRow), outcome.failure);
        ui::MsgBox(text, ui::vbCritical, caption);
        return;
    }
    // Only this case goes on past the switch. The others return and leave the window open, so that
    // the folder can be corrected.
    case MergeOutcome::Result::Merged:
        break;
    }
    if (!outcome.sameNamePersons.isEmpty())
        ui::MsgBox(dilmetni(QStringLiteral("msgmergesamenames")) + QStringLiteral("\r\n") +
                       outcome.sameNamePersons.join(QStringLiteral("\r\n")),
                   ui::vbInformation, caption);
    // Last, what the merge did not carry over, so that the source is not discarded as merged.
    if (const QString report = leftBehindReport(outcome.leftBehind); !report.isEmpty())
        ui::MsgBox(report, ui::vbExclamation, caption);
    ui::unload(this);
}

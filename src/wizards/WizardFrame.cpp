/*
 * Builds the window the wizards share and keeps its buttons in step with the two name lists.
 * onLoad captions the window, fills `LstTüm` through reachablePersons and lets the derived wizard
 * read its settings. The list operations copy names into `LstSeçili` or take them out and then
 * call setCount; the changed text of `SeçiliSayısı` decides whether Next and the last step can be
 * pressed. allSelectionChanged does the same for the buttons that depend on the selection in
 * `LstTüm`, and showPage swaps two pages that lie at the same place.
 */
#include "wizards/WizardFrame.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/SortedListBox.h"
#include "platform/controls/Twips.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"
#include "wizards/PersonFinderLink.h"
#include "platform/controls/ForeColor.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QStyle>

WizardFrame::WizardFrame(const Setup& setup) : setup_(setup)
{
    setObjectName(setup.windowName);
    setFixedSize(controls::twipsToPixels(QSize(5595, 3315)));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    // clang-format off
    controls::placeControls(this, {
        {Pano2, "Pano2", 120, 120, 5415, 2550},
        {Pano1, "Pano1", 120, 120, 5415, 2550},
        {LstTüm, "LstTüm", 60, 60, 2250, 1995, "Pano1"},
        {ButTümünüseç, "ButTümünüseç", 60, 2160, 1095, 323, "Pano1"},
        {ButSeçimiEvir, "ButSeçimiEvir", 1215, 2160, 1095, 323, "Pano1"},
        {buttasi, "buttasi", 2460, 600, 495, 375, "Pano1"},
        {ButGeriTaşı, "ButGeriTaşı", 2460, 1080, 495, 375, "Pano1"},
        {butbul, "butbul", 2400, 2160, 615, 323, "Pano1"},
        {SeçiliSayısı, "SeçiliSayısı", 3105, 60, 2250, 240, "Pano1"},
        {LstSeçili, "LstSeçili", 3105, 300, 2250, 1755, "Pano1"},
        {ButYardım, "ButYardım", 155, 2835, 1000, 375},
        {Butİptal, "Butİptal", 1235, 2835, 1000, 375},
        {ButGeri, "ButGeri", 2315, 2835, 1000, 375},
        {Butİleri, "Butİleri", 3395, 2835, 1000, 375},
        {WizardNo, "WizardNo", 0, 0, 300, 240},
    });
    // clang-format on
    if (setup.lastStep == LastStep::Print)
        controls::placeControls(this, {{ButYazdır, "ButYazdır", 4475, 2835, 1000, 375}});
    else
        controls::placeControls(this, {{Butgönder, "Butgönder", 4475, 2835, 1000, 375}});
    // A wizard has just one of the two buttons and the other pointer stays null, so shared code
    // goes through `lastStep_`.
    lastStep_ = setup.lastStep == LastStep::Print ? ButYazdır : Butgönder;

    if (setup.background) {
        for (QWidget* surface : {static_cast<QWidget*>(this), static_cast<QWidget*>(Pano1),
                                 static_cast<QWidget*>(Pano2)}) {
            controls::setGround(*surface, *setup.background);
            surface->setAutoFillBackground(true);
        }
    } else {
        Pano1->setAutoFillBackground(true);
        Pano2->setAutoFillBackground(true);
    }
    Pano2->hide();
    WizardNo->hide();
    WizardNo->setText(QString::number(setup.settingsRecord));
    LstTüm->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LstSeçili->setSelectionMode(QAbstractItemView::SingleSelection);
    SeçiliSayısı->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls::setForeColor(*SeçiliSayısı, QColor(255, 0, 0));
    SeçiliSayısı->setText(QStringLiteral("0"));
    buttasi->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
    ButGeriTaşı->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowLeft));
    // Push buttons in a QDialog are auto-default, so Enter would press one of them; with this off,
    // Enter in a box does not click Cancel, Next or Print.
    for (QPushButton* button : {ButTümünüseç, ButSeçimiEvir, butbul, buttasi, ButGeriTaşı, ButYardım, Butİptal,
                                ButGeri, Butİleri, lastStep_})
        button->setAutoDefault(false);
    // Set by hand to match a count of 0, because the connection that derives Next and the last
    // step from the count is made further down.
    ButSeçimiEvir->setEnabled(false);
    buttasi->setEnabled(false);
    ButGeriTaşı->setEnabled(false);
    ButGeri->setEnabled(false);
    Butİleri->setEnabled(false);
    lastStep_->setEnabled(false);

    connect(buttasi, &QPushButton::clicked, this, [this] { buttasi_Click(); });
    connect(ButGeriTaşı, &QPushButton::clicked, this, [this] { ButGeriTaşı_Click(); });
    connect(ButTümünüseç, &QPushButton::clicked, this, [this] { ButTümünüseç_Click(); });
    connect(ButSeçimiEvir, &QPushButton::clicked, this, [this] { ButSeçimiEvir_Click(); });
    connect(butbul, &QPushButton::clicked, this, [this] { butbul_Click(); });
    connect(Butİleri, &QPushButton::clicked, this, [this] { Butİleri_Click(); });
    connect(ButGeri, &QPushButton::clicked, this, [this] { ButGeri_Click(); });
    connect(ButYardım, &QPushButton::clicked, this, [this] { ButYardım_Click(); });
    connect(Butİptal, &QPushButton::clicked, this, &QDialog::reject);
    // finish() is pure virtual here; the lambda calls it on the click, when the derived wizard is
    // fully built.
    connect(lastStep_, &QPushButton::clicked, this, [this] { finish(); });
    connect(LstTüm, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* entry) { LstTüm_DblClick(entry); });
    connect(LstSeçili, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* entry) { LstSeçili_DblClick(entry); });
    connect(LstTüm, &QListWidget::itemSelectionChanged, this, [this] { allSelectionChanged(); });
    connect(LstSeçili, &QListWidget::itemSelectionChanged, this,
            [this] { ButGeriTaşı->setEnabled(!LstSeçili->selectedItems().isEmpty()); });
    // The count label is the single source for these two buttons. Next also needs the first page
    // in front, while the last step needs only a count above 0.
    connect(SeçiliSayısı, &controls::Label::changed, this, [this] {
        const bool chosen = SeçiliSayısı->text().toInt() > 0;
        Butİleri->setEnabled(chosen && pageInFront() == 1);
        lastStep_->setEnabled(chosen);
    });
}

void WizardFrame::onLoad()
{
    // Captioning comes first because it also fills choice boxes, such as the Yes/No boxes of the
    // envelope wizard, from which the settings then select an entry.
    formdili(*this);
    Listele();
    Setkayitlarioku();
}

QStringList WizardFrame::chosenNames() const
{
    return LstSeçili->entries();
}

int WizardFrame::settingsRecord() const
{
    // Read back from the hidden label that the constructor filled; text that is no number would
    // give record 0.
    return WizardNo->text().toInt();
}

void WizardFrame::Listele()
{
    // Only the list of all persons is rebuilt; names already chosen stay in `LstSeçili`.
    LstTüm->clear();
    const QStringList names = reachablePersons(setup_.reach);
    // Keeps the list from repainting for each name added.
    LstTüm->setUpdatesEnabled(false);
    for (const QString& name : names)
        LstTüm->AddItem(name);
    LstTüm->setUpdatesEnabled(true);
    allSelectionChanged();
}

void WizardFrame::buttasi_Click()
{
    // Each setSelected(false) below would otherwise emit a selection change and recount the
    // selection; allSelectionChanged runs once after the loop instead.
    const QSignalBlocker quiet(LstTüm);
    for (int row = 0; row < LstTüm->count(); ++row) {
        QListWidgetItem* entry = LstTüm->item(row);
        if (!entry->isSelected())
            continue;
        LstSeçili->AddItem(entry->text());
        entry->setSelected(false);
    }
    // Names are copied, not moved, so one can be taken twice. With "B" already chosen, taking "A"
    // and "B" gives A, B, B, which this cuts to A, B before the count is set to 2.
    removeDuplicateChoices();
    setCount();
    allSelectionChanged();
    buttasi->setEnabled(false);
}

void WizardFrame::LstTüm_DblClick(QListWidgetItem* entry)
{
    if (!entry)
        return;
    LstSeçili->AddItem(entry->text());
    // Signals are not blocked here, so this updates the selection buttons through
    // allSelectionChanged.
    entry->setSelected(false);
    removeDuplicateChoices();
    setCount();
}

void WizardFrame::ButGeriTaşı_Click()
{
    // Runs from the end because takeItem shifts the rows below it up. It also hands the item to
    // the caller, hence the delete.
    for (int row = LstSeçili->count() - 1; row >= 0; --row)
        if (LstSeçili->item(row)->isSelected())
            delete LstSeçili->takeItem(row);
    setCount();
    ButGeriTaşı->setEnabled(false);
}

void WizardFrame::LstSeçili_DblClick(QListWidgetItem* entry)
{
    if (!entry)
        return;
    // `entry` is gone after this line and must not be used below.
    delete LstSeçili->takeItem(LstSeçili->row(entry));
    setCount();
    ButGeriTaşı->setEnabled(!LstSeçili->selectedItems().isEmpty());
}

void WizardFrame::ButTümünüseç_Click()
{
    LstTüm->selectAll();
}

void WizardFrame::ButSeçimiEvir_Click()
{
    {
        // One update after the loop instead of one for each row. With 5 names and 2 selected, 3
        // are selected afterwards; with all 5 selected none is left, and the invert button goes
        // off.
        const QSignalBlocker quiet(LstTüm);
        for (int row = 0; row < LstTüm->count(); ++row) {
            QListWidgetItem* entry = LstTüm->item(row);
            entry->setSelected(!entry->isSelected());
        }
    }
    allSelectionChanged();
}

void WizardFrame::butbul_Click()
{
    // The found names go straight into the chosen list without passing through `LstTüm`; an empty
    // result leaves list and count as they were.
    const QStringList found = findPersons(*this);
    for (const QString& name : found)
        LstSeçili->AddItem(name);
    setCount();
}

void WizardFrame::Butİleri_Click()
{
    showPage(Pano2);
    // Turning the page does not change the count, so the label's handler does not run and both
    // buttons are set here.
    Butİleri->setEnabled(false);
    ButGeri->setEnabled(true);
}

void WizardFrame::ButGeri_Click()
{
    showPage(Pano1);
    ButGeri->setEnabled(false);
    Butİleri->setEnabled(SeçiliSayısı->text().toInt() > 0);
}

void WizardFrame::ButYardım_Click()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(setup_.helpKey));
}

int WizardFrame::pageInFront() const
{
    // isHidden() tells the page's own state, so the answer also holds before the window is shown,
    // when isVisible() is false for both pages.
    return Pano1->isHidden() ? 2 : 1;
}

void WizardFrame::removeDuplicateChoices()
{
    // The list is sorted, so equal names stand next to each other.
    for (int row = LstSeçili->count() - 1; row > 0; --row)
        if (LstSeçili->item(row)->text() == LstSeçili->item(row - 1)->text())
            delete LstSeçili->takeItem(row);
}

void WizardFrame::setCount()
{
    // To be called after a change to `LstSeçili`, as the buttons follow this text and not the list
    // itself.
    SeçiliSayısı->setText(QString::number(LstSeçili->count()));
}

void WizardFrame::allSelectionChanged()
{
    const int selected = static_cast<int>(LstTüm->selectedItems().size());
    buttasi->setEnabled(selected > 0);
    // Off when all names are selected, and also for an empty list, where 0 equals 0.
    ButTümünüseç->setEnabled(selected != LstTüm->count());
    ButSeçimiEvir->setEnabled(selected > 0);
}

void WizardFrame::showPage(QFrame* page)
{
    // The page in front is the one shown; the other lies hidden behind it.
    Pano1->setVisible(page == Pano1);
    Pano2->setVisible(page == Pano2);
    page->raise();
}

/*
 * Runs a dialog that edits a list of texts in memory and calls the derived class's writeList()
 * only on OK. Clicking a row copies its text to Text1 and its index to the hidden Listno, and that
 * index decides whether the add button replaces a row or adds one. An add, replacement or removal
 * ends in forgetChoice(), so an old index is not applied to a changed list.
 */
#include "recordkit/ValueListEditor.h"

#include "data/DamagedFile.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Windows.h"
#include "windowkit/SortedList.h"
#include "windowkit/formdili.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

ValueListEditor::ValueListEditor(const char* name, bool refuseHeld) : refuseHeld_(refuseHeld)
{
    setObjectName(QString::fromUtf8(name));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(2775, 3585)));

    // clang-format off
    controls::placeControls(this, {
        {Label1, "Label1", 120, 120, 2535, 255},
        {Text1, "Text1", 120, 420, 1815, 315},
        {butartı, "butartı", 2040, 450, 315, 315},
        {Buteksi, "Buteksi", 2400, 450, 315, 315},
        {List1, "List1", 120, 840, 2175, 2010},
        {ButTamam, "ButTamam", 120, 3120, 1095, 375},
        {Butİptal, "Butİptal", 1440, 3120, 1095, 375},
        {Listno, "Listno", 0, 0, 0, 0},
    });
    // clang-format on
    Listno->hide();
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    butartı->setText(QStringLiteral("+"));
    Buteksi->setText(QStringLiteral("-"));
    // Without this, Enter in the text box could press one of the buttons, as QDialog does with
    // auto-default buttons.
    for (QPushButton* button : {butartı, Buteksi, ButTamam, Butİptal}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // This also runs when code changes the text, so handlers that fill or clear Text1 set the
    // button's state afterwards.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { butartı->setEnabled(!text.isEmpty()); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(butartı, &QPushButton::clicked, this, &ValueListEditor::butartı_Click);
    connect(Buteksi, &QPushButton::clicked, this, &ValueListEditor::Buteksi_Click);
    connect(ButTamam, &QPushButton::clicked, this, &ValueListEditor::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

// OK stays disabled until an entry is added, replaced or removed; filling the list through
// addEntry() does not enable it.
void ValueListEditor::onLoad()
{
    formdili(*this);
    butartı->setEnabled(false);
    Buteksi->setEnabled(false);
    ButTamam->setEnabled(false);
}

void ValueListEditor::addEntry(const QString& text)
{
    addSorted(*List1, text);
}

QStringList ValueListEditor::entries() const
{
    QStringList texts;
    for (int i = 0; i < List1->count(); ++i)
        texts << List1->item(i)->text();
    return texts;
}

// Returns -1 when Listno is empty, since the conversion fails, or when the index lies outside the
// list: with 4 rows, 3 is accepted and 4 is not.
int ValueListEditor::chosenEntry() const
{
    bool number = false;
    const int index = Listno->text().toInt(&number);
    return number && index >= 0 && index < List1->count() ? index : -1;
}

void ValueListEditor::forgetChoice()
{
    Text1->clear();
    Listno->clear();
    List1->clearSelection();
    // Clearing the selection leaves the current row in place, so it is reset separately.
    List1->setCurrentRow(-1);
    butartı->setEnabled(false);
    Buteksi->setEnabled(false);
}

void ValueListEditor::List1_Click()
{
    const int row = List1->currentRow();
    if (row < 0)
        return;
    Text1->setText(List1->item(row)->text());
    Listno->setText(QString::number(row));
    Buteksi->setEnabled(true);
    // Must follow setText(), whose change signal may just have enabled the button. It is enabled
    // again once the user alters the text.
    butartı->setEnabled(false);
}

void ValueListEditor::butartı_Click()
{
    ButTamam->setEnabled(true);
    const QString text = Text1->text();
    const int chosen = chosenEntry();
    if (chosen >= 0)
        List1->item(chosen)->setText(text);
    else if (!refuseHeld_ || !entries().contains(text))
        addEntry(text);
    forgetChoice();
}

void ValueListEditor::Buteksi_Click()
{
    const int chosen = chosenEntry();
    if (chosen < 0)
        return;
    // takeItem() hands the item over to the caller, so it has to be deleted here.
    delete List1->takeItem(chosen);
    forgetChoice();
    ButTamam->setEnabled(true);
}

void ValueListEditor::ButTamam_Click()
{
    try {
        writeList();
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
        return;
    }
    // Reached only when writeList() returns normally; after a DaoError the dialog stays open.
    ui::unload(this);
}

#include "windowkit/Frmkey.h"

#include "core/DatabaseHandles.h"
#include "data/DamagedFile.h"
#include "lang/dilmetni.h"
#include "platform/controls/ColumnWidening.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/HiddenLock.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

Frmkey::Frmkey()
{
    setObjectName(QStringLiteral("Frmkey"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(3135, 4530)));

    // clang-format off
    controls::placeControls(this, {
        {Lstkey, "Lstkey", 360, 120, 2415, 3885},
        {Butİptal, "Butİptal", 120, 4080, 1215, 375},
        {Buttamam, "Buttamam", 1800, 4080, 1215, 375},
    });
    // clang-format on

    // Every person of the registry, each line of the size the longest name needs.
    controls::keepRowsWhole(*Lstkey);
    for (QPushButton* button : {Butİptal, Buttamam}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(Buttamam, &QPushButton::clicked, this, &Frmkey::Buttamam_Click);
}

void Frmkey::onLoad()
{
    formdili(*this);
    Listele();
}

void Frmkey::Listele()
{
    Lstkey->clear();
    listedHidden_.clear();
    listedExact_.clear();
    dao::Recordset people = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT \"Name\", \"Key\" FROM \"IDCard\" ORDER BY \"Name\""));
    for (; !people.AtEOF(); people.MoveNext()) {
        const dao::Value key = people.Fields(1);
        const bool hidden = basic::Trim(key.toString()) == hiddenMark();
        // A mark already in the form OK writes needs no writing while its line stays as it is.
        const bool exact = hidden ? key.toString() == hiddenMark() : key.toString().isEmpty();
        // The line is made whole before it joins the list: changing a listed line makes the
        // list react to each change, which with a large registry takes seconds.
        auto* line = new QListWidgetItem(people.Fields(0).toString());
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(hidden ? Qt::Checked : Qt::Unchecked);
        Lstkey->addItem(line);
        listedHidden_.append(hidden);
        listedExact_.append(exact);
    }
}

void Frmkey::Buttamam_Click()
{
    try {
        dao::Transaction marking(dbPersonal, true);
        for (int row = 0; row < Lstkey->count(); ++row) {
            const bool hidden = Lstkey->item(row)->checkState() == Qt::Checked;
            if (hidden == listedHidden_.value(row) && listedExact_.value(row))
                continue;
            rsIDCard.Seek(QStringLiteral("="), dao::Value(Lstkey->item(row)->text()));
            if (rsIDCard.NoMatch())
                continue;
            const QString mark = hidden ? hiddenMark() : QString();
            if (rsIDCard.Fields(QStringLiteral("Key")).toString() == mark &&
                !rsIDCard.Fields(QStringLiteral("Key")).isNull())
                continue;
            rsIDCard.Edit();
            rsIDCard.SetField(QStringLiteral("Key"), dao::Value(mark));
            rsIDCard.Update();
        }
        marking.Commit();
    } catch (const dao::DaoError& error) {
        // Nothing is written when a mark cannot be: the dialog stays open to try again or cancel.
        if (rsIDCard.isOpen() && rsIDCard.EditMode() != dao::EditMode::None)
            rsIDCard.CancelUpdate();
        reportDatabaseFailure(error);
        return;
    }
    ui::unload(this);
}

void Frmkey::keyPressEvent(QKeyEvent* event)
{
    // Neither Enter nor Esc presses a button of this dialog.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void Frmkey::reject()
{
    // Only the close box gets here (Esc is taken above): close without writing.
    ui::unload(this);
}

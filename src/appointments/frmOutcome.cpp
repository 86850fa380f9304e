/*
 * Shows one reminder and takes the outcome of the call. The reminder's id travels as text in the
 * hidden lblId: alanlaritasi uses it to fill the window and kayit to store the typed text, so it
 * must be written before either runs.
 */
#include "appointments/frmOutcome.h"

#include "appointments/ReminderContacts.h"
#include "appointments/ReminderView.h"
#include "data/DamagedFile.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

frmOutcome::frmOutcome()
{
    setObjectName(u"frmOutcome"_s);
    // No title text: a blank, since an empty title shows the program's file name instead.
    setWindowTitle(u" "_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5250, 5100)));
    contacts = new ReminderContacts(this, 0, 0);
    // clang-format off
    controls::placeControls(this, {
        {RTB1, "RTB1", 240, 1320, 4695, 975},
        {lblOutCome, "lblOutCome", 120, 2640, 1095, 255},
        {txtOutCome, "txtOutCome", 120, 3000, 4815, 1455},
        {btnCancel, "btnCancel", 2280, 4560, 1215, 375},
        {btnOK, "btnOK", 3720, 4560, 1215, 375},
        {lblId, "lblId", 0, 0, 0, 0},
    });
    // clang-format on
    lblId->hide();
    RTB1->setReadOnly(true);
    // QLineEdit also cuts text set from code to this length, so kayit hands over nothing longer.
    txtOutCome->setMaxLength(reminderTextLength);
    txtOutCome->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Fixed texts, the same in both languages.
    lblOutCome->setText(u"Sonuç"_s);
    btnCancel->setText(u"İptal"_s);
    btnOK->setText(u"Tamam"_s);
    for (QPushButton* button : {btnCancel, btnOK})
        button->setAutoDefault(false);
    // Storing comes before closing because kayit reads the id and the text from the window's
    // controls. It reports a database failure itself, so the window closes in that case too.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        kayit();
        ui::unload(this);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::unload(this); });
    controls::orderTabByReading(this);
}

// When the id finds no reminder, the outcome box is emptied so that no earlier text stays in it.
void frmOutcome::alanlaritasi()
{
    try {
        const std::optional<CallReminder> reminder = reminderOf(reminderIdOf(lblId->text()));
        showReminder(reminder, *contacts, *RTB1, false);
        txtOutCome->setText(reminder ? reminder->outcome : QString());
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
}

// The error is caught here because an exception must not pass out of a slot through Qt's signal
// delivery.
void frmOutcome::kayit()
{
    try {
        setReminderOutcome(reminderIdOf(lblId->text()), txtOutCome->text());
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
}

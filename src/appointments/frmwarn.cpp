/*
 * Shows, deletes and saves one person's warning note, using the window title as the key for all
 * three. openWarningNote sets the title, onActivate loads the note stored under it, and the two
 * buttons act on that same title. A database error is reported in each handler and leaves the
 * window open.
 */
#include "appointments/frmwarn.h"

#include "appointments/ReminderBook.h"
#include "appointments/ReminderView.h"
#include "data/DamagedFile.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmwarn::frmwarn()
{
    setObjectName(u"frmwarn"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4725, 3015)));
    // clang-format off
    controls::placeControls(this, {
        {Label1, "Label1", 240, 50, 1335, 255},
        {txtUyari, "txtUyari", 120, 360, 4335, 2055},
        {Command1, "Command1", 2040, 2520, 1095, 375},
        {Command2, "Command2", 3360, 2520, 1095, 375},
    });
    // clang-format on
    // Fixed texts, the same in both languages.
    Label1->setText(u"Uyarı Giriniz"_s);
    Command1->setText(u"Sil"_s);
    Command2->setText(u"Tamam"_s);
    limitPlainText(*txtUyari, reminderTextLength);
    // Keeps Enter from pressing Sil or Tamam as an auto-default button.
    for (QPushButton* button : {Command1, Command2})
        button->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &frmwarn::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmwarn::Command2_Click);
    controls::orderTabByReading(this);
}

void frmwarn::onActivate()
{
    try {
        // A person without a note gets an empty box, which also clears any text left in it.
        txtUyari->setPlainText(warningNote(windowTitle()).value_or(QString()));
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
}

void frmwarn::Command1_Click()
{
    try {
        // The box is emptied only after the deletion reports success; otherwise the text stays.
        if (deleteWarningNote(windowTitle()))
            txtUyari->clear();
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
}

void frmwarn::Command2_Click()
{
    try {
        // Empty text is not filtered here; it is passed on to saveWarningNote like any other.
        saveWarningNote(windowTitle(), txtUyari->toPlainText());
    } catch (const dao::DaoError& error) {
        // The typed note stays for another try, or the close box.
        reportDatabaseFailure(error);
        return;
    }
    ui::unload(this);
}

void openWarningNote(const QString& name, QWidget* owner)
{
    frmwarn& window = ui::Windows::get<frmwarn>();
    // The title must be set before showing, because onActivate looks the note up by it.
    window.setWindowTitle(name);
    ui::showModal(&window, owner);
}

bool hasWarningNote(const QString& name)
{
    // Tests for presence, not for text. Nothing is caught here, so a DaoError from the lookup
    // reaches the caller.
    return warningNote(name).has_value();
}

/*
 * Builds the reminder dialog and stores what is typed in it. openReminderEntry puts the person's
 * name in the label before the dialog is shown, onLoad sets the day chooser to the current date,
 * and btnOK_Click reads name, day and texts back from the controls for the reminder book. The name
 * label is therefore input as well as display: its text decides whose reminder is looked up and
 * stored.
 */
#include "appointments/frmremplus.h"

#include "appointments/PopupDayChooser.h"
#include "appointments/ReminderBook.h"
#include "appointments/ReminderView.h"
#include "data/DamagedFile.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainWindowLink.h"
#include "platform/controls/ForeColor.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

frmremplus::frmremplus()
{
    setObjectName(u"frmremplus"_s);
    // CustomizeWindowHint turns off the default decorations, so the title bar and close button
    // have to be named here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4575, 4695)));
    // clang-format off
    controls::placeControls(this, {
        {lblName, "lblName", 0, 0, 4575, 375},
        {Label1, "Label1", 240, 600, 1695, 255},
        {lblDate, "lblDate", 240, 840, 1215, 255},
        {btnDate, "btnDate", 1440, 840, 255, 255},
        {Label2, "Label2", 240, 1200, 975, 255},
        {txtSubject, "txtSubject", 240, 1440, 3975, 375},
        {Label3, "Label3", 240, 1920, 975, 255},
        {txtExplanation, "txtExplanation", 240, 2160, 4095, 1695},
        {btnCancel, "btnCancel", 1560, 4200, 1335, 375},
        {btnOK, "btnOK", 3120, 4200, 1335, 375},
        {dtRem, "dtRem", 720, 1080, 2490, 2370},
    });
    // clang-format on
    QFont name(u"MS Sans Serif"_s);
    name.setPointSize(12);
    name.setBold(true);
    lblName->setFont(name);
    controls::setForeColor(*lblName, QColor(0, 0, 192));
    // Fixed texts, the same in both languages.
    Label1->setText(u"Hatırlatma Tarihi"_s);
    btnDate->setText(u">"_s);
    Label2->setText(u"Konu"_s);
    Label3->setText(u"Açıklama"_s);
    btnCancel->setText(u"İptal"_s);
    btnOK->setText(u"Tamam"_s);
    // Nothing longer than the fields hold is taken.
    txtSubject->setMaxLength(reminderSubjectLength);
    // QPlainTextEdit has no maximum length of its own as QLineEdit does, hence the helper.
    limitPlainText(*txtExplanation, reminderTextLength);
    // Buttons in a QDialog are auto-default; left so, Enter in the subject field would press one
    // of them.
    for (QPushButton* button : {btnDate, btnCancel, btnOK})
        button->setAutoDefault(false);
    // Has to follow placeControls, since the control pointers are null until then.
    dayChooser = new PopupDayChooser(lblDate, btnDate, dtRem, this);
    dayChooser->hideOnPressIn({this, Label2, Label3, lblName, txtSubject, txtExplanation});
    connect(btnOK, &QPushButton::clicked, this, &frmremplus::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::unload(this); });
    controls::orderTabByReading(this);
}

void frmremplus::onLoad()
{
    dayChooser->setDay(basic::Date());
}

void frmremplus::btnOK_Click()
{
    const QString name = lblName->text();
    const QDate day = dayChooser->day();
    // An empty subject skips storing but still closes the window, dropping a typed explanation.
    // The text is not trimmed, so a single space counts as a subject.
    if (!txtSubject->text().isEmpty()) {
        try {
            // The question appears only if the day already has a reminder. Any answer but Yes
            // closes the window with nothing added; Yes goes on to add another for the same day.
            if (hasReminderOn(name, day) &&
                ui::MsgBox(
                    name + u" ismine ayni gün hatırlatma var. Yeni bir hatırlatma girmek istiyor musunuz?"_s,
                    ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, mainWindowCaption()) != ui::vbYes) {
                ui::unload(this);
                return;
            }
            addReminder(name, day, txtSubject->text(), txtExplanation->toPlainText());
        } catch (const dao::DaoError& error) {
            // The typed reminder stays for another try, or the close box.
            reportDatabaseFailure(error);
            return;
        }
    }
    ui::unload(this);
}

void openReminderEntry(const QString& caption, const QString& name, QWidget* owner)
{
    frmremplus& window = ui::Windows::get<frmremplus>();
    window.setWindowTitle(caption);
    window.lblName->setText(name);
    ui::showModal(&window, owner);
}

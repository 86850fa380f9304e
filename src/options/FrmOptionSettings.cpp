// The settings page of the options window: the settings of section "Main" shown on load and
// stored by OK when the page has changed, the password boxes that only the password dialog
// toggles, the backup folder's choice and the deletion of past appointments.

#include "options/FrmOption.h"

#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "data/DamagedFile.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "services/Appointments.h"
#include "windowkit/FrmSave.h"
#include "windowkit/frmpass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimeEdit>

namespace {

// Suggestions only: the combo box is editable, so a stored or typed value such as 7 is kept
// although it is not among them.
const QStringList reminderDayItems{QStringLiteral("0"),  QStringLiteral("1"),  QStringLiteral("3"),
                                   QStringLiteral("5"),  QStringLiteral("10"), QStringLiteral("15"),
                                   QStringLiteral("20"), QStringLiteral("30")};
// Reading and storing share this format; a change here would make times stored earlier unreadable,
// and loadSettings would show 12:00 for them.
const QString timeFormat = QStringLiteral("HH:mm");

// The counterpart of tickedSetting, which takes any number other than 0 as ticked while this
// writes only 1 or 0.
QString ticked(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// A stored number that is no number (written from outside the program) reads as 0.
bool tickedSetting(const MainSettingKey& key)
{
    return mainSettingNumber(key) != 0;
}

} // namespace

void FrmOption::placeSettingsPage()
{
    // clang-format off
    controls::placeControls(this, {
        {FraAppointments, "FraAppointments", 120, 0, 3135, 1215, "PAyarlar"},
        {lblbtime, "lblbtime", 120, 240, 1875, 255, "FraAppointments"},
        {txtbtime, "txtbtime", 2040, 240, 975, 375, "FraAppointments"},
        {lblintapp, "lblintapp", 120, 720, 1875, 255, "FraAppointments"},
        {txtintapp, "txtintapp", 2040, 720, 495, 285, "FraAppointments"},
        {FraAppointmentLists, "FraAppointmentLists", 3360, 0, 3855, 1215, "PAyarlar"},
        {chkrandevuaçılış, "chkrandevuaçılış", 120, 240, 3015, 255, "FraAppointmentLists"},
        {chkrandevukapanış, "chkrandevukapanış", 120, 480, 3015, 255, "FraAppointmentLists"},
        {butesransil, "butesransil", 480, 840, 2175, 255, "FraAppointmentLists"},
        {FraPasswords, "FraPasswords", 120, 1200, 3135, 1695, "PAyarlar"},
        {acilistasifresor, "acilistasifresor", 120, 240, 2400, 255, "FraPasswords"},
        {AçŞif, "AçŞif", 120, 480, 2295, 780, "FraPasswords"},
        {optaçma, "optaçma", 120, 240, 2055, 255, "AçŞif"},
        {optkısıtlıaç, "optkısıtlıaç", 120, 480, 2055, 255, "AçŞif"},
        {hesaplardasifre, "hesaplardasifre", 120, 1320, 2295, 255, "FraPasswords"},
        {FraBirthdays, "FraBirthdays", 3360, 1200, 3855, 495, "PAyarlar"},
        {dghatirlat, "dghatirlat", 120, 120, 1980, 255, "FraBirthdays"},
        {Comgönce, "Comgönce", 2120, 120, 615, 315, "FraBirthdays"},
        {LgÖnce, "LgÖnce", 2760, 160, 1000, 255, "FraBirthdays"},
        {frsigara, "frsigara", 3360, 1680, 3855, 495, "PAyarlar"},
        {chsigarabrakma, "chsigarabrakma", 120, 120, 3615, 255, "frsigara"},
        {FraLanguage, "FraLanguage", 3360, 2400, 3855, 855, "PAyarlar"},
        {OptTR, "OptTR", 120, 120, 2055, 255, "FraLanguage"},
        {OptGB, "OptGB", 120, 360, 2055, 255, "FraLanguage"},
        {LblDil, "LblDil", 2280, 480, 600, 255, "FraLanguage"},
        {FraBackup, "FraBackup", 120, 2880, 3135, 615, "PAyarlar"},
        {chkçıkyedek, "chkçıkyedek", 120, 240, 2655, 255, "FraBackup"},
        {AyarKaydet, "AyarKaydet", 6120, 3240, 1215, 375, "PAyarlar"},
    });
    // clang-format on
    for (QCheckBox* bold : {acilistasifresor, hesaplardasifre}) {
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    txtbtime->setDisplayFormat(timeFormat);
    Comgönce->setEditable(true);
    // Text typed by the user is not added to the suggestions.
    Comgönce->setInsertPolicy(QComboBox::NoInsert);
    // Hidden, yet in use: the label holds the language code that AyarKaydet_Click compares and
    // stores. The hidden smoking clinic box is likewise still loaded and stored.
    LblDil->hide();
    FraLanguage->hide();
    frsigara->hide();
    // Its enabled state is the page's changed mark, set by markSettingsChanged and cleared at the
    // end of loadSettings.
    AyarKaydet->hide();
}

void FrmOption::connectSettingsPage()
{
    acilistasifresor->installEventFilter(this);
    hesaplardasifre->installEventFilter(this);
    txtintapp->installEventFilter(this);
    // toggled also fires when code sets the box, which is how passwordBoxPressed and loadSettings
    // bring the group below it up to date. clicked would fire for the user alone.
    connect(acilistasifresor, &QCheckBox::toggled, this, [this] {
        showPasswordGroup();
        markSettingsChanged();
    });
    connect(dghatirlat, &QCheckBox::toggled, this, [this] {
        showReminderDays();
        markSettingsChanged();
    });
    // Every change the user makes marks the page changed; a click on the exit backup that ticks
    // it first asks for the backup folder.
    for (QCheckBox* box : {chkrandevuaçılış, chkrandevukapanış, chsigarabrakma, dghatirlat})
        connect(box, &QCheckBox::clicked, this, [this] { markSettingsChanged(); });
    connect(chkçıkyedek, &QCheckBox::clicked, this, &FrmOption::chkçıkyedek_Released);
    for (QRadioButton* option : {optaçma, optkısıtlıaç})
        connect(option, &QRadioButton::clicked, this, [this] { markSettingsChanged(); });
    connect(Comgönce, &QComboBox::currentTextChanged, this, [this] { markSettingsChanged(); });
    // Only the button going on writes a code; the one going off at the same moment must not
    // overwrite it.
    connect(OptTR, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            LblDil->setText(QStringLiteral("tr"));
    });
    connect(OptGB, &QRadioButton::toggled, this, [this](bool on) {
        // An English code already held stays as it is.
        if (on && (LblDil->text().isEmpty() || LblDil->text() == QStringLiteral("tr")))
            LblDil->setText(QStringLiteral("eng"));
    });
    connect(OptTR, &QRadioButton::clicked, this, [this] { markSettingsChanged(); });
    connect(OptGB, &QRadioButton::clicked, this, [this] { markSettingsChanged(); });
    // This and the text signals also fire while loadSettings fills the page, so the changed mark
    // has to be cleared after the filling.
    connect(txtbtime, &QTimeEdit::timeChanged, this, [this] { markSettingsChanged(); });
    connect(txtintapp, &QLineEdit::textChanged, this, [this] { markSettingsChanged(); });
    connect(butesransil, &QPushButton::clicked, this, &FrmOption::butesransil_Click);
    connect(AyarKaydet, &QPushButton::clicked, this, &FrmOption::AyarKaydet_Click);
}

void FrmOption::markSettingsChanged()
{
    AyarKaydet->setEnabled(true);
}

// The setting for a refused password has a meaning only while a password is asked at opening, so
// its group follows that box.
void FrmOption::showPasswordGroup()
{
    const bool on = acilistasifresor->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{AçŞif, optaçma, optkısıtlıaç})
        control->setEnabled(on);
}

void FrmOption::showReminderDays()
{
    Comgönce->setEnabled(dghatirlat->isChecked());
    LgÖnce->setEnabled(dghatirlat->isChecked());
}

// Setting the controls fires the handlers from connectSettingsPage. The order matters for that
// reason: language label after its buttons, changed mark last.
void FrmOption::loadSettings()
{
    hesaplardasifre->setText(dilmetni(QStringLiteral("hesaplardasifresor")));
    chkrandevuaçılış->setChecked(tickedSetting(mainsettings::openingReminder));
    chkrandevukapanış->setChecked(tickedSetting(mainsettings::closingReminder));
    const QTime start = QTime::fromString(mainSetting(mainsettings::appointmentStart), timeFormat);
    // An empty or unreadable stored time shows as 12:00, which is stored the next time the page is
    // saved.
    txtbtime->setTime(start.isValid() ? start : QTime(12, 0));
    txtintapp->setText(mainSetting(mainsettings::appointmentInterval));
    acilistasifresor->setChecked(tickedSetting(mainsettings::openingPasswordAsked));
    hesaplardasifre->setChecked(tickedSetting(mainsettings::accountsPasswordAsked));
    const QString closeOnRefusal = mainSetting(mainsettings::closeOnRefusedPassword);
    // Only "0" or "False" in any letter case means no. A missing value therefore counts as close,
    // the same as "True".
    const bool close = closeOnRefusal.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0 &&
                       closeOnRefusal != QStringLiteral("0");
    optaçma->setChecked(close);
    optkısıtlıaç->setChecked(!close);
    chkçıkyedek->setChecked(tickedSetting(mainsettings::exitBackupWanted));
    Comgönce->clear();
    Comgönce->addItems(reminderDayItems);
    // Comes after clear and addItems because both change the current text; the stored value would
    // be lost the other way round.
    Comgönce->setEditText(mainSetting(mainsettings::reminderDays));
    dghatirlat->setChecked(tickedSetting(mainsettings::birthdayReminder));
    chsigarabrakma->setChecked(tickedSetting(mainsettings::smokingClinic));
    // The page keeps whatever code is stored, so storing the settings never changes the
    // language: "tr" is Turkish, any other code English, as the texts read it.
    const QString language = mainSetting(mainsettings::language);
    // An auto-exclusive radio button that is checked refuses to be unchecked by code. With no
    // language stored both must end up off, so the rule is lifted for these two calls and then
    // restored.
    OptTR->setAutoExclusive(false);
    OptGB->setAutoExclusive(false);
    OptTR->setChecked(language == QStringLiteral("tr"));
    OptGB->setChecked(!language.isEmpty() && language != QStringLiteral("tr"));
    OptTR->setAutoExclusive(true);
    OptGB->setAutoExclusive(true);
    // Must follow the buttons, whose handlers write into the label. With "en" stored and the label
    // empty, checking OptGB puts "eng" there, and this line brings "en" back; otherwise the next
    // save would see a changed language.
    LblDil->setText(language);
    // Called directly because toggled stays silent when a box already had the stored state.
    showPasswordGroup();
    showReminderDays();
    // The page starts unchanged.
    AyarKaydet->setEnabled(false);
}

// The box changes only here, after the password is confirmed, so the user's press must not toggle
// it as well. Any box other than acilistasifresor is treated as the accounts box.
void FrmOption::passwordBoxPressed(QCheckBox* box)
{
    const MainSettingKey& key =
        box == acilistasifresor ? mainsettings::openingPassword : mainsettings::accountsPassword;
    const int confirmed = askPassword(key, true, this);
    // Reset before the result is looked at, so the shared variable is 0 after a refusal as well as
    // after a confirmation.
    sifreonayi = 0;
    if (confirmed != 1)
        return;
    box->setChecked(!box->isChecked());
    // Needed for hesaplardasifre, which has no toggled handler to mark the page.
    markSettingsChanged();
}

void FrmOption::chkçıkyedek_Released()
{
    // Connected to clicked, so the box already has its new state: the dialog comes up on ticking,
    // not on unticking.
    if (chkçıkyedek->isChecked()) {
        FrmSave& save = ui::Windows::get<FrmSave>();
        save.setWindowTitle(dilmetni(QStringLiteral("Yedekle")));
        save.ButTamam->setVisible(true);
        ui::showModal(&save, this);
    }
    // The page counts as changed whatever was done in the dialog, since the tick itself is a
    // setting.
    markSettingsChanged();
}

void FrmOption::txtintapp_LostFocus()
{
    // The number the text begins with; a text without one counts as 0.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[-+]?\\d+"));
    // "15 min" yields 15 and the text stays as typed; "abc", "0" and "0.5" become 10, the last
    // because only the 0 before the point is matched. A number too large for 64 bits converts to 0
    // and so becomes 10 too.
    const QRegularExpressionMatch match = leadingNumber.match(txtintapp->text());
    if (!match.hasMatch() || match.captured().trimmed().toLongLong() == 0)
        txtintapp->setText(QStringLiteral("10"));
}

void FrmOption::butesransil_Click()
{
    // Deleting past appointments cannot be undone: the user is told how many and must agree.
    try {
        const qint64 past = pastAppointmentCount(basic::Date());
        if (past == 0)
            return;
        // The second button, No, is the default, so pressing Enter at once deletes nothing.
        const int answer = ui::MsgBox(dilmetni(QStringLiteral("msgeskirandevularsilinsin")).arg(past),
                                      ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        if (answer != ui::vbYes)
            return;
        // Lives until the end of the try block. If the deletion throws, it is destroyed before the
        // failure is reported.
        const BusyPointer busy(*this);
        deletePastAppointments();
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
}

void FrmOption::AyarKaydet_Click()
{
    saveMainSetting(mainsettings::appointmentStart, txtbtime->time().toString(timeFormat));
    saveMainSetting(mainsettings::appointmentInterval, txtintapp->text());
    saveMainSetting(mainsettings::openingPasswordAsked, ticked(acilistasifresor));
    saveMainSetting(mainsettings::accountsPasswordAsked, ticked(hesaplardasifre));
    // One button is enough, as optkısıtlıaç is its opposite. loadSettings understands both words.
    saveMainSetting(mainsettings::closeOnRefusedPassword,
                    optaçma->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    saveMainSetting(mainsettings::reminderDays, Comgönce->currentText());
    saveMainSetting(mainsettings::birthdayReminder, ticked(dghatirlat));
    saveMainSetting(mainsettings::openingReminder, ticked(chkrandevuaçılış));
    saveMainSetting(mainsettings::closingReminder, ticked(chkrandevukapanış));
    saveMainSetting(mainsettings::exitBackupWanted, ticked(chkçıkyedek));
    saveMainSetting(mainsettings::smokingClinic, ticked(chsigarabrakma));
    // The callbacks in effects_ may be unset, so each is tested before its call.
    if (surumkodu == 215 && effects_.showSmokingClinic)
        effects_.showSmokingClinic(chsigarabrakma->isChecked());
    // Has to stay the last step, because it leaves the method when the language is the same.
    // languageChanged thus runs only for a real change.
    if (mainSetting(mainsettings::language) == LblDil->text())
        return;
    // Stored before the callback, so code it runs that reads the setting finds the new language.
    saveMainSetting(mainsettings::language, LblDil->text());
    if (effects_.languageChanged)
        effects_.languageChanged();
}

#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The settings common to every speciality: section "Main" of the application "Corvane".
// Each key the program uses is declared once below, with the text it reads as while it is not
// stored; a caller whose fallback is only known at run time (the window's current size, the
// home folder) declares the key with an empty value and applies its fallback to an empty read.
struct MainSettingKey {
    QStringView key;
    QStringView missing;
};

namespace mainsettings {

// The main window.
inline constexpr MainSettingKey windowWidth{u"Main Width", u""};        // twips; empty: the current
inline constexpr MainSettingKey windowHeight{u"Main Height", u""};      // twips; empty: the current
inline constexpr MainSettingKey windowState{u"Main WindowState", u"2"}; // 0 normal, 1 min, 2 max
inline constexpr MainSettingKey cardMargin{u"CurX", u"1200"};           // twips
inline constexpr MainSettingKey backgroundPicture{u"Picture", u""};     // empty: the painted one
inline constexpr MainSettingKey smokingClinic{u"smok", u"0"};
inline constexpr MainSettingKey dailyExaminations{u"dexam", u"0"}; // the daily list panel shown
// The count of this user's programs running; a count left above 0 at start tells of a run
// that ended without shutting down.
inline constexpr MainSettingKey runningCount{u"NS", u"0"};
inline constexpr MainSettingKey stationCount{u"stations", u"10"}; // slots of net.dat

// Start-up: the opening password and what a wrong one does.
inline constexpr MainSettingKey openingPasswordAsked{u"oppas", u"0"};
inline constexpr MainSettingKey closeOnRefusedPassword{u"nopen", u"1"}; // "True": the program ends
inline constexpr MainSettingKey openingPassword{u"openpass", u""};      // protected form
inline constexpr MainSettingKey namePassword{u"namepass", u""};         // protected form
// The accounts window asks for its password unless this is "0".
inline constexpr MainSettingKey accountsPasswordAsked{u"accpas", u"0"};
inline constexpr MainSettingKey accountsPassword{u"account", u""}; // protected form

// Backups.
inline constexpr MainSettingKey backupFolder{u"BackUp", u""}; // empty: the caller's choice
inline constexpr MainSettingKey exitBackupWanted{u"closebackup", u"0"};

// Printouts written as PDF files where the machine has no printer: the folder chosen last.
inline constexpr MainSettingKey pdfFolder{u"PdfFolder", u""}; // empty: the documents folder

// The interface language, "tr" or "en"; empty or missing: the system's, stored at first use.
inline constexpr MainSettingKey language{u"Language", u""};

// Messages between workstations.
inline constexpr MainSettingKey messageAddress{u"msg address", u""};
inline constexpr MainSettingKey messagesAll{u"optmsgall", u"1"};
inline constexpr MainSettingKey messagesDaily{u"optmsgdaily", u"0"};
inline constexpr MainSettingKey messagesUnread{u"optmsgbold", u"0"};
inline constexpr MainSettingKey messagesNew{u"optmsgnew", u"0"};

// Reminders at opening and closing.
inline constexpr MainSettingKey birthdayReminder{u"BDrem", u"0"};
inline constexpr MainSettingKey openingReminder{u"openapp", u"0"};
inline constexpr MainSettingKey closingReminder{u"closeapp", u"0"};
inline constexpr MainSettingKey reminderDays{u"remday", u"0"};

// The appointment book's proposals: the first time of a day without appointments ("HH:mm") and
// the minutes between proposals.
inline constexpr MainSettingKey appointmentStart{u"btime", u"12:00"};
inline constexpr MainSettingKey appointmentInterval{u"intapp", u"30"};

// The telephone dialer.
inline constexpr MainSettingKey dialerPort{u"PortNo", u"0"};     // "1" to "5"; "0": none known
inline constexpr MainSettingKey dialPrefix{u"SantralNo", u"9,"}; // dialled before the number
inline constexpr MainSettingKey dialPrefixUsed{u"SHA", u"0"};    // "1": the prefix is dialled

// The clinic's mail server for e-mail sent one message per person (the password is never stored).
inline constexpr MainSettingKey mailServer{u"SmtpServer", u""};      // host name; empty: not set up
inline constexpr MainSettingKey mailPort{u"SmtpPort", u"587"};
inline constexpr MainSettingKey mailSecurity{u"SmtpSecurity", u"starttls"}; // "starttls", "tls", "none"
inline constexpr MainSettingKey mailUser{u"SmtpUser", u""};          // empty: no login
inline constexpr MainSettingKey mailSender{u"MailFrom", u""};        // the clinic's own address

} // namespace mainsettings

// The stored text, or the key's missing value.
QString mainSetting(const MainSettingKey& setting);
// The stored text, or nothing when the key is not stored at all (told apart from a stored
// empty text).
std::optional<QString> storedMainSetting(const MainSettingKey& setting);
// The stored text as a whole number; the missing value's number (0 for an empty one) when
// the key is missing or its text is not a whole number.
int mainSettingNumber(const MainSettingKey& setting);

void saveMainSetting(const MainSettingKey& setting, const QString& value);
void saveMainSetting(const MainSettingKey& setting, int value);

// The password dialog stores under the key its caller put into its label, a key text known
// only at run time. False when the settings file could not be written (the value is then kept
// in memory for the rest of the run).
bool saveMainSettingByKeyText(const QString& keyText, const QString& value);

// The one reading of a setting's text as a whole number: surrounding blanks aside, an
// optional sign and decimal digits within the range of an int; anything else is no number.
std::optional<int> settingWholeNumber(QStringView text);

#pragma once

#include <QString>
#include <QStringView>

// The settings of the current speciality: the section of the application "Corvane" named by
// `aktifbrans` ("Cardiology", ...). Each key is declared once below with the text it reads as
// while it is not stored. A distinct type from the keys of section "Main", so a key cannot be
// read from the wrong section.
struct SpecialitySettingKey {
    QStringView key;
    QStringView missing;
};

namespace specialitysettings {

// "True" when the examination window last closed on its speciality tab, which a new
// examination then opens on; "False" otherwise.
inline constexpr SpecialitySettingKey specialTabLastShown{u"TS", u"False"};
// The program's folder, written at every start of the speciality.
inline constexpr SpecialitySettingKey programFolder{u"Path", u""};

} // namespace specialitysettings

// The stored text in the current speciality's section, or the key's missing value.
QString specialitySetting(const SpecialitySettingKey& setting);
void saveSpecialitySetting(const SpecialitySettingKey& setting, const QString& value);

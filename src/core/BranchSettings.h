#pragma once

#include <QString>
#include <QStringView>

// The settings of the current speciality (its branch): the section of the application
// "Corvane" named by `aktifbrans` ("Cardiology", ...). Each key is declared once below with the text it reads as
// while it is not stored. A distinct type from the keys of section "Main", so a key cannot be
// read from the wrong section.
struct BranchSettingKey {
    QStringView key;
    QStringView missing;
};

namespace branchsettings {

// "True" when the examination window last closed on its speciality tab, which a new
// examination then opens on; "False" otherwise.
inline constexpr BranchSettingKey specialTabLastShown{u"TS", u"False"};
// The program's folder, written at every start of the speciality.
inline constexpr BranchSettingKey programFolder{u"Path", u""};

} // namespace branchsettings

// The stored text in the current speciality's section, or the key's missing value.
QString branchSetting(const BranchSettingKey& setting);
void saveBranchSetting(const BranchSettingKey& setting, const QString& value);

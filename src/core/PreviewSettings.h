#pragma once

#include <QString>
#include <QStringView>

// The settings of the multi-page preview `frmpreview1`: section "frmpreview1" of the
// application "Corvane4", apart from the program's own application "Corvane". Each key is
// declared once below with the text it reads as while it is not stored. A type of its own, so
// a key of this section cannot be read from another.
struct PreviewSettingKey {
    QStringView key;
    QStringView missing;
};

namespace previewsettings {

// The outer size in twips when the window last closed not maximised; empty: the window's own.
inline constexpr PreviewSettingKey windowWidth{u"Width", u""};
inline constexpr PreviewSettingKey windowHeight{u"Height", u""};
// 0 normal, 1 minimised, 2 maximised.
inline constexpr PreviewSettingKey windowState{u"WindowState", u"0"};
// The zoom text when the window closed; written only, a new preview starts at its caller's zoom.
inline constexpr PreviewSettingKey zoomText{u"paper size", u""};

} // namespace previewsettings

// The stored text, or the key's missing value.
QString previewSetting(const PreviewSettingKey& setting);
void savePreviewSetting(const PreviewSettingKey& setting, const QString& value);

#pragma once

#include <QString>
#include <QStringView>

// Why a file could not be written, in the user's language: where this account may not write the
// file (or the folder a new file is made in), the file with its owner, group and mode and the
// set-up that lets every account of the clinic write the program folder; any other failure (a
// full disk, a missing folder) keeps the place's own words, the text of `generalKey`. Every box
// that tells of a failed write words its cause here.
QString writeFailureReason(const QString& path, QStringView generalKey = u"msgdosyayazilamiyor");

// The same refusal where this account may not write `path` (or its folder); an empty text where
// it may, so a caller that words other failures itself keeps its words.
QString writePermissionRefusal(const QString& path);

#pragma once

#include <QByteArray>
#include <QString>

namespace richtext {
class RichTextBox;
}

// The letterhead's three files in the Data folder, which every printout reads afresh.
struct LetterheadFiles {
    QString rtf; // the text with its fonts, styles, colours and alignment
    QString ico; // the icon, absent when the letterhead has none
    QString bmp; // the text drawn on a white surface of 3000 x 1320 twips
};

LetterheadFiles letterheadFiles();

// Writes the letterhead: the editor's rich text, `icon` (a file's bytes; empty: no icon, the
// file is removed) and the editor's selection drawn as a bitmap (the whole text when nothing is
// selected). Each file is written under a temporary name first and all are put in place only
// when every one was written, so a failed write leaves the old letterhead as it was; `failure`
// then names the file and the reason, the reason in the user's language where the system's
// failure is a common one and the system's own words after it.
bool writeLetterheadFiles(const richtext::RichTextBox& text, const QByteArray& icon, QString* failure);

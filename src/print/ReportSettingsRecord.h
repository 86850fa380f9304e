#pragma once

#include "platform/print/FontStyle.h"

#include <QString>

class QLabel;

// A printing window's record of Data/setting.dat: its page template number (integer 14), its
// print font (size in whole points in integer 15, bold, italic, underline and strike-through
// as -1 or 0 in integers 16 to 19, the font name in text 1), its text colour (text 0, a
// colour value as signed decimal text) and the signature `imzametni` (text 2).
struct ReportSettings {
    printing::FontStyle font;
    qint32 color = 0;
};

// Reads record `number` and applies it when it is the window's own (its form name is
// `className`): the template label, then the font and colour in `settings`, then, when
// `takeSignature`, `imzametni` as stored. A colour that is no number ends the reading there
// (the font's size and effects are taken, its name and the colour are not). Returns whether
// the record was the window's own.
bool readReportSettings(int number, const QString& className, QLabel* lblsablonno, ReportSettings& settings,
                        bool takeSignature);
// Writes record `number` from the window's template label, font and colour and `imzametni`
// under the window's name; the record's other fields are written as the buffer holds them.
void writeReportSettings(int number, const QString& className, const QLabel* lblsablonno,
                         const ReportSettings& settings);

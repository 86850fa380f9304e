#pragma once

#include <QStringList>

// The ten page templates of the printouts: which elements a page carries. With header space
// the body starts below the space kept for the letterhead and the name line, without it
// near the top of the page.
struct PageTemplate {
    bool letterhead = false; // logo and letterhead text
    bool nameLine = false;   // the person's name and the record date
    bool headerSpace = false;
    bool signature = false;
};

inline constexpr int pageTemplateCount = 10;

// The elements of a template number. A number outside 0 to 9 has no heading and no header
// space; from 5 on it still has the signature.
PageTemplate pageTemplate(int number);

// Which names the chooser gives the templates: record windows name the name and date line
// by both words, list windows (searches, appointment lists) print no name and call it the
// date line.
enum class TemplateNames { Record, List };

// The chooser's entry of each template in the current language: the texts of its keys
// joined with ", ".
QStringList templateListTexts(TemplateNames names);

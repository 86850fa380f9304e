#pragma once

#include <QString>
#include <functional>

// What the laboratory windows need of the examination window they were opened from, handed in
// by the opener: whether it is shown, its laboratory text, and the picture of its laboratory
// toolbar button. An opener without an examination window on screen leaves them empty.
struct LaboratoryExamination {
    std::function<bool()> shown;
    std::function<QString()> laboratoryText;
    std::function<void(const QString&)> setLaboratoryText;
    // "testv" while the person has laboratory results in the current speciality, else "test".
    std::function<void(const QString&)> setButtonPicture;
};

class QWidget;

// Opens the laboratory results window `frmtest` for the person on the main window's card,
// captioned "Tetkik", modally over `owner`. When it closes, the results saved in it are
// written into the examination's laboratory text when the examination is shown.
void openLaboratoryResults(QWidget& owner, const LaboratoryExamination& examination);

#pragma once

class QWidget;

// Opens the development milestones of the person on the main window's card modally over
// `owner`; the window reads its person itself and saves the marks when it closes.
void openMilestones(QWidget* owner);
// Opens the vaccination window for the person on the main window's card modally over `owner`,
// captioned with the text of "asi"; it is unloaded once closed.
void openVaccination(QWidget* owner);
// Opens the growth record of the person on the main window's card modally over `owner`,
// captioned with the text of "fizikgelisme"; it is unloaded once closed.
void openGrowthRecord(QWidget* owner);

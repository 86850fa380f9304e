#pragma once

class QWidget;

// Opens the follow-up window of the smoking clinic modally over `owner`, with nothing set on it
// beforehand; it is unloaded once it is closed.
void openSmokingFollowUp(QWidget* owner);

#pragma once

// The data layer's reports and questions (data/DataFeedback.h) as the user sees them: message
// boxes titled with the main window's caption (a question has the program's own title), and
// file maintenance's progress window `frmpbar` centred on the main window.

// Installs the message boxes as the data layer's feedback; the main window does so when it
// loads. Until then the data layer only logs (and answers No).
void useMessageBoxFeedback();

#pragma once

// The data layer's reports and questions (data/DataFeedback.h) as the user sees them: message
// boxes titled with the main window's caption (a question has the program's own title), file
// maintenance's progress window `frmpbar` centred on the main window, and the offer of file
// maintenance for a damaged database file, which runs it once the action has ended (or at once
// for the opening) when this is the only workstation running. Rich text pasted into a box that
// reads as nothing (richtext::setUnreadablePasteHandler) is told in a box of its own, and the
// Open and Save window takes the program's words (useProgramWordsInFileWindows).

// Installs the message boxes as the data layer's feedback; the main window does so when it
// loads, with the notice of a write refused because another workstation replaced the files
// beneath this one. Until then the data layer only logs (and answers No).
void useMessageBoxFeedback();

#pragma once

// A workstation that had the databases open while another one replaced them (a workstation of
// an older program, or a folder whose locks do not reach every workstation, so the claim on the
// data folder did not keep the two apart): the engine refuses every write into the files it
// still holds, and the user is told once, through DataFeedback, that nothing more is saved
// here and the program must be started again.
void tellWhenDataFilesReplaced();

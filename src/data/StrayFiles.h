#pragma once

// What a save cut short by a sudden stop leaves beside the files it wrote, removed at the next
// start while no other workstation runs (one that runs may be writing such a file at that
// moment):
//  - the temporary copy a document, a picture, the letterhead or a change record is written to
//    before it takes its file's place, known by the program's mark in its name
//    (files::isTemporaryFileName: ".rapor.rtf.corvane-temp-a1B2c3"), in Data and in Documents
//    and Image with every folder under them; a user's own file is never taken for one, whatever
//    its name ("rapor.rtf.backup", "Hasta.rtf.yedek1");
//  - file maintenance's work file Data/NewFile.mdb with its journal, and the letterhead's
//    "Baslik.rtf.new", "Baslik.bmp.new" and "Baslik.ico.new" of an earlier version;
//  - Data/message.tmp of a deletion of messages, under the message file's lock;
//  - a merge's work copies of the databases ("Personal.mdb.merging", with their journals),
//    unless a switch of files that needs them is still recorded (the opening finishes it).
// Each file that cannot be removed is left for the next start. Returns how many were removed.
int removeStrayFiles();

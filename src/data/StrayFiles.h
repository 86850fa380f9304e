#pragma once

// What a save cut short by a sudden stop leaves beside the files it wrote, removed at the next
// start while no other workstation runs (one that runs may be writing such a file at that
// moment):
//  - the temporary copy a document, the letterhead or a change record is written to before it
//    takes its file's place ("rapor.rtf.XXXXXX": the file's name and six letters or digits) in
//    Documents, its two sample folders and Data;
//  - Data/message.tmp of a deletion of messages, under the message file's lock;
//  - a merge's work copies of the databases ("Personal.mdb.merging", with their journals),
//    unless a switch of files that needs them is still recorded (the opening finishes it).
// Each file that cannot be removed is left for the next start. Returns how many were removed.
int removeStrayFiles();

#pragma once

#include "core/SettingRecords.h"
#include "core/WorkstationSlotRecord.h"

#include <QString>
#include <QtGlobal>

// The program-wide variables of start-up and the shared services. Every window reads and
// writes them directly; they hold the program's state between the windows' events.

// The program folder, with a closing separator; set when the folders are created at start.
extern QString programyolu;

// The name (person-card key) of the person to load next.
extern QString hastaadi;

// Inputs of the age text: the birth date or birth year as shown on the card, and the date at
// which the age is taken, both as text in the regional short date form.
extern QString dogumbilgisi;
extern QString hesaptarihi;
// Age in completed months, left by the last age routine of a record window.
extern qint16 yasay;

// The number of workstation slots of Data/net.dat, as text (a whole number of at least 1).
extern QString istasyonsayisi;

// Left print margin in twips (setting "CurX", default 1200).
extern qint16 solmarj;
// Page template chosen in the template chooser.
extern qint16 sablonno;
// Signature printed under reports by the signing templates.
extern QString imzametni;
// "1" when the user chose Print in a preview; cleared by the caller.
extern QString yazdirilsin;

// Change snapshots: the joined field texts of the person card and of the open record window.
extern QString kartizi;
extern QString formizi;

// The version text shown on the splash, the main window's background and the about box.
extern QString surummetni;
// Result of the password dialog: 1 confirmed or newly set, 0 not.
extern qint16 sifreonayi;

// Speciality type of the current speciality (1 to 14, or 20 for general medicine).
extern qint16 bransturu;
// Edition code, fixed by the executable's name (215 to 355).
extern qint16 surumkodu;
// Settings section of the current speciality, also the prefix of its visit-index keys.
extern QString aktifbrans;
// Settings section of the edition ("Polyclinic" marks the polyclinic edition).
extern QString anabrans;

// The fee text of the record being loaded, converted by the old-currency fee conversion.
extern QString ucretmetni;

// The examination window's change snapshot: its field join after the last preparation, load
// or save of an examination.
extern QString muayeneizi;
// A record window's date box as it stood when the box got the focus; a refused date returns
// to it.
extern QString eskitarih;

// What the windows opened from a record window hand back when they are confirmed. The
// prescription and test-request writers leave their text in `donenmetin`; the glasses
// prescription its therapy line and the two eyes' glasses; the picture slots the six paths
// as they then stand (an emptied slot as the empty text) with `picturesConfirmed` set; the
// film player its film path; the fee entry its fee with `feeConfirmed` set. The taker
// empties what it takes.
extern QString donenmetin;
extern QString gozlukmetni;
extern QString gozluksag;
extern QString gozluksol;
extern QString secilenresim1, secilenresim2, secilenresim3, secilenresim4, secilenresim5, secilenresim6;
extern bool picturesConfirmed;
extern QString filmyolu;
extern QString girilenucret;
extern bool feeConfirmed;

// The one slot of Data/net.dat being read or written.
extern agsirasi agkaydi;
// The one record of Data/setting.dat being read or written.
extern ayarkaydi ayartamponu;

// Puts every variable above back to its value before start-up (empty texts, zeros, cleared
// records), so each test begins from a fresh program. The files that the shared services hold
// open (the workstation slot file, the databases) are closed by their own procedures.
void resetProgramVariables();

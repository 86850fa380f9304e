#pragma once

#include "core/SettingRecords.h"
#include "core/WorkstationSlotRecord.h"

#include <QString>
#include <QtGlobal>

// The program-wide variables of start-up and the shared services. Every window reads and
// writes them directly; they hold the program's state between the windows' events. They live
// in one struct with their starting values; each keeps its own name as a reference into the one
// instance, so a window writes `hastaadi`, and a fresh program is one assignment.
struct ProgramVariables {
    // The program folder, with a closing separator; set when the folders are created at start.
    QString programyolu;

    // The name (person-card key) of the person to load next.
    QString hastaadi;

    // Inputs of the age text: the birth date or birth year as shown on the card, and the date at
    // which the age is taken, both as text in the regional short date form.
    QString dogumbilgisi;
    QString hesaptarihi;
    // Age in completed months, left by the last age routine of a record window.
    qint16 yasay = 0;

    // The number of workstation slots of Data/net.dat, as text (a whole number of at least 1).
    QString istasyonsayisi;

    // Left print margin in twips (setting "CurX", default 1200).
    qint16 solmarj = 0;
    // Page template chosen in the template chooser.
    qint16 sablonno = 0;
    // Signature printed under reports by the signing templates.
    QString imzametni;
    // "1" when the user chose Print in a preview; cleared by the caller.
    QString yazdirilsin;

    // Change snapshots: the joined field texts of the person card and of the open record window.
    QString kartizi;
    QString formizi;

    // The version text shown on the splash, the main window's background and the about box.
    QString surummetni;
    // Result of the password dialog: 1 confirmed or newly set, 0 not.
    qint16 sifreonayi = 0;

    // Speciality type of the current speciality (1 to 14, or 20 for general medicine).
    qint16 bransturu = 0;
    // Edition code, fixed by the executable's name (215 to 355).
    qint16 surumkodu = 0;
    // Settings section of the current speciality, also the prefix of its visit-index keys.
    QString aktifbrans;
    // Settings section of the edition ("Polyclinic" marks the polyclinic edition).
    QString anabrans;

    // The fee text of the record being loaded, converted by the old-currency fee conversion.
    QString ucretmetni;

    // The examination window's change snapshot: its field join after the last preparation, load
    // or save of an examination.
    QString muayeneizi;
    // A record window's date box as it stood when the box got the focus; a refused date returns
    // to it.
    QString eskitarih;

    // What the windows opened from a record window hand back when they are confirmed. The
    // prescription and test-request writers leave their text in `donenmetin`; the glasses
    // prescription its therapy line and the two eyes' glasses; the picture slots the six paths
    // as they then stand (an emptied slot as the empty text) with `picturesConfirmed` set; the
    // film player its film path; the fee entry its fee with `feeConfirmed` set. The taker
    // empties what it takes.
    QString donenmetin;
    QString gozlukmetni;
    QString gozluksag;
    QString gozluksol;
    QString secilenresim1, secilenresim2, secilenresim3, secilenresim4, secilenresim5, secilenresim6;
    bool picturesConfirmed = false;
    QString filmyolu;
    QString girilenucret;
    QString gebeizi; // the pregnancy window's change snapshot
    bool feeConfirmed = false;
    // What the payer record and the invoice window hand back: the saved payer's number, the
    // payer's name when it was added or changed; the invoice layout designer's input box its
    // answer.
    QString finansorno;
    QString finansoradi;
    QString girilendeger;

    // The one slot of Data/net.dat being read or written.
    agsirasi agkaydi;
    // The one record of Data/setting.dat being read or written.
    ayarkaydi ayartamponu;
};

inline ProgramVariables programVariables;

inline QString& programyolu = programVariables.programyolu;
inline QString& hastaadi = programVariables.hastaadi;
inline QString& dogumbilgisi = programVariables.dogumbilgisi;
inline QString& hesaptarihi = programVariables.hesaptarihi;
inline qint16& yasay = programVariables.yasay;
inline QString& istasyonsayisi = programVariables.istasyonsayisi;
inline qint16& solmarj = programVariables.solmarj;
inline qint16& sablonno = programVariables.sablonno;
inline QString& imzametni = programVariables.imzametni;
inline QString& yazdirilsin = programVariables.yazdirilsin;
inline QString& kartizi = programVariables.kartizi;
inline QString& formizi = programVariables.formizi;
inline QString& surummetni = programVariables.surummetni;
inline qint16& sifreonayi = programVariables.sifreonayi;
inline qint16& bransturu = programVariables.bransturu;
inline qint16& surumkodu = programVariables.surumkodu;
inline QString& aktifbrans = programVariables.aktifbrans;
inline QString& anabrans = programVariables.anabrans;
inline QString& ucretmetni = programVariables.ucretmetni;
inline QString& muayeneizi = programVariables.muayeneizi;
inline QString& eskitarih = programVariables.eskitarih;
inline QString& donenmetin = programVariables.donenmetin;
inline QString& gozlukmetni = programVariables.gozlukmetni;
inline QString& gozluksag = programVariables.gozluksag;
inline QString& gozluksol = programVariables.gozluksol;
inline QString& secilenresim1 = programVariables.secilenresim1;
inline QString& secilenresim2 = programVariables.secilenresim2;
inline QString& secilenresim3 = programVariables.secilenresim3;
inline QString& secilenresim4 = programVariables.secilenresim4;
inline QString& secilenresim5 = programVariables.secilenresim5;
inline QString& secilenresim6 = programVariables.secilenresim6;
inline bool& picturesConfirmed = programVariables.picturesConfirmed;
inline QString& filmyolu = programVariables.filmyolu;
inline QString& girilenucret = programVariables.girilenucret;
inline QString& gebeizi = programVariables.gebeizi;
inline bool& feeConfirmed = programVariables.feeConfirmed;
inline QString& finansorno = programVariables.finansorno;
inline QString& finansoradi = programVariables.finansoradi;
inline QString& girilendeger = programVariables.girilendeger;
inline agsirasi& agkaydi = programVariables.agkaydi;
inline ayarkaydi& ayartamponu = programVariables.ayartamponu;

// Puts every variable above back to its value before start-up (empty texts, zeros, cleared
// records), so each test begins from a fresh program. The files that the shared services hold
// open (the workstation slot file, the databases) are closed by their own procedures.
void resetProgramVariables();

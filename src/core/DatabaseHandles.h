#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/files/RecordFile.h"

#include <QStringView>
#include <span>

// The open databases and their table recordsets, shared by every window for the whole run.
// The person and main databases and the settings file are opened at start and stay open;
// the smoking-clinic database is opened by the smoking clinic's procedures; the follow-up
// lists keep it open once opened, and backup, restore, file maintenance, a change of data
// folder and a card change close it again.
// Each is declared and defined here once; the tables below list them with their tables.

inline dao::Database dbPersonal; // Data/Personal.mdb
inline dao::Database dbCorvane;  // Data/Corvane.mdb
inline dao::Database dbSmoke;    // Data/Smoke.mdb, open while the smoking clinic uses it

// Person database.
inline dao::Recordset rsIDCard, rsAdressing, rsPlaceOfBirth, rsProfession, rsCompany, rsJob, rsRelationship,
    rsReferance, rsAppointment, rsAccount, rsFinancier, rsInvoice;

// Main database.
inline dao::Recordset rsPhysicalExam, rsDoctors, rsDrug, rsTests, rsVisit, rsOperation, rsPersantil,
    rsVaccine, rsGravid, rsGravidControl, rsLens, rsLensStock, rsHospitals, rsMotor, rsEcho, rsAngio, rsEfor,
    rsAnalyze, rsPathology, rsReferance2, rsCorvaneCenter, rsWarn, rsRem;

// Smoking-clinic database.
inline dao::Recordset rsSmoke, rsSmokeControl, rsSmokeTest, rsSmokeDrug, rsSmokeSideEffect, rsSmokeResuld,
    rsSmokePrescription, rsSmokeSec, rsSmokeInterval;

// The settings file Data/setting.dat, held open for the whole run.
inline files::RecordFile settingFile;

// One held recordset: its handle, its table, and whether the opening selects "PrimaryKey".
struct HeldRecordset {
    dao::Recordset* handle;
    QStringView table;
    bool primaryKey;
};

// The recordsets of each database in the order they are opened.
std::span<const HeldRecordset> personalRecordsets();
std::span<const HeldRecordset> mainRecordsets();
std::span<const HeldRecordset> smokeRecordsets();
// The person database's recordsets in the order the opening selects their index "PrimaryKey":
// the place of birth before the form of address, unlike the order of opening.
std::span<const HeldRecordset> personalIndexOrder();

// Closes the database and forgets its recordsets (their handles become closed recordsets).
void closeHeld(dao::Database& database, std::span<const HeldRecordset> recordsets);

// The path of a file of the Data folder below the program folder.
QString dataPath(const QString& fileName);

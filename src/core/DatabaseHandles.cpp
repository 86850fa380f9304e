/*
 * Ties each shared recordset handle to its table name in one array per database, and hands these
 * arrays out as spans for code that opens, indexes or closes the recordsets. The entries hold
 * pointers to the global handles, so closing through a span changes the very recordsets the
 * windows use. The arrays have static storage, so a span stays valid for the whole run.
 */
#include "core/DatabaseHandles.h"

#include "core/ProgramVariables.h"
#include "platform/files/ProgramFolder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// clang-format off
const HeldRecordset personal[] = {
    {&rsIDCard, u"IDCard", true},
    {&rsAdressing, u"Adressing", true},
    {&rsPlaceOfBirth, u"Place Of Birth", true},
    {&rsProfession, u"Profession", true},
    {&rsCompany, u"Company", true},
    {&rsJob, u"Job", true},
    {&rsRelationship, u"Relationship", true},
    {&rsReferance, u"Referance", true},
    {&rsAppointment, u"Appointment", false},
    {&rsAccount, u"Account", true},
    {&rsFinancier, u"Financier", true},
    {&rsInvoice, u"Invoice", true},
};


// Both databases have a table "Referance"; this one has its own handle `rsReferance2`, so that the
// person database's `rsReferance` is not overwritten.
const HeldRecordset main[] = {
    {&rsPhysicalExam, u"Physical Exam", true},
    {&rsDoctors, u"Doctors", true},
    {&rsDrug, u"drug", true},
    {&rsTests, u"Tests", true},
    {&rsVisit, u"Visit", true},
    {&rsOperation, u"Operation", true},
    {&rsPersantil, u"Persantil", true},
    {&rsVaccine, u"Vaccine", true},
    {&rsGravid, u"Gravid", true},
    {&rsGravidControl, u"Gravid Control", true},
    {&rsLens, u"Lens", true},
    {&rsLensStock, u"Lens Stock", true},
    {&rsHospitals, u"Hospitals", true},
    {&rsMotor, u"Motor", true},
    {&rsEcho, u"Echo", true},
    {&rsAngio, u"Angio", true},
    {&rsEfor, u"Efor", true},
    {&rsAnalyze, u"Analyze", true},
    {&rsPathology, u"Pathology", true},
    {&rsReferance2, u"Referance", true},
    {&rsCorvaneCenter, u"Corvane Center", true},
    {&rsWarn, u"tblWarn", true},
    {&rsRem, u"tblRem", true},
};

// The opening selects no index here: each user of the smoking-clinic database selects its own.
const HeldRecordset smoke[] = {
    {&rsSmoke, u"Smoke", false},
    {&rsSmokeControl, u"Smoke_Control", false},
    {&rsSmokeTest, u"Test", false},
    {&rsSmokeDrug, u"Drug", false},
    {&rsSmokeSideEffect, u"Side_Effect", false},
    {&rsSmokeResuld, u"Resuld", false},
    {&rsSmokePrescription, u"prescription", false},
    {&rsSmokeSec, u"sec", false},
    {&rsSmokeInterval, u"interval", false},
};
// clang-format on

} // namespace

std::span<const HeldRecordset> personalRecordsets()
{
    return personal;
}
std::span<const HeldRecordset> personalIndexOrder()
{
    // The indexes are set in the opening order but for Place Of Birth, whose index is set
    // before that of Adressing.
    static const std::array<HeldRecordset, std::size(personal)> order = [] {
        // Built once, at the first call. The copies still point to the same global handles, and
        // Appointment is among them with `primaryKey` false, so a caller has to test that flag.
        std::array<HeldRecordset, std::size(personal)> reordered;
        std::copy(std::begin(personal), std::end(personal), reordered.begin());
        // Works by position: 1 is Adressing and 2 is Place Of Birth, so a row inserted above them
        // in `personal` would make this swap the wrong pair.
        std::swap(reordered[1], reordered[2]);
        return reordered;
    }();
    return order;
}
std::span<const HeldRecordset> mainRecordsets()
{
    return main;
}
std::span<const HeldRecordset> smokeRecordsets()
{
    return smoke;
}

void closeHeld(dao::Database& database, std::span<const HeldRecordset> recordsets)
{
    // The recordsets are let go before their database closes, and each handle is reset through its
    // pointer, so no window is left holding an open recordset of a closed database.
    for (const HeldRecordset& held : recordsets)
        *held.handle = dao::Recordset();
    database.Close();
    database = dao::Database();
}

QString dataPath(const QString& fileName)
{
    // While `programyolu` is empty the platform's program folder stands in for it; the choice is
    // made anew at each call, so paths follow a later change of the variable.
    const QString folder = programyolu.isEmpty() ? files::programFolder() : programyolu;
    return files::joinPath(folder, {QStringLiteral("Data"), fileName});
}

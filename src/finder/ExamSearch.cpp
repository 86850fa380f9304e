/*
 * Searches the examination table in two ways, as clinical examinations and as radiology reports,
 * which differ only in the criteria list handed to the shared record scan. For each way there is
 * one function that returns the found examinations and one that returns the scan's statement,
 * built from the same table and list. The typed criteria, the folding and the speciality pass
 * through unchanged, and no state is kept between calls.
 */
#include "finder/ExamSearch.h"

namespace {

using Kind = CriterionKind;
using Criterion = SearchCriterion;

// In the order in which they are tested; the five boxes of the obstetric history are exact
// under Turkish folding.
const Criterion criteria[] = {
    {u"txtşikayet", "Complain", Kind::Text},
    {u"txthikaye", "History", Kind::Text},
    {u"txtözgeçmiş", "Past Illness", Kind::Text},
    {u"txtsoygeçmiş", "Family History", Kind::Text},
    {u"txtmuayene", "Physical Exam1", Kind::Text},
    {u"comdoktor", "Doctor", Kind::Text},
    {u"txttetkik", "Test", Kind::Text},
    {u"txtteşhis", "Diagnosis", Kind::Text},
    {u"txttedavi", "Therapy", Kind::Text},
    {u"txtöneri", "Advice", Kind::Text},
    {u"txtkontrol", "Control", Kind::Text},
    {u"txtucret", "Fee", Kind::Text},
    {u"txtnabız0", "Pulse", Kind::Minimum},
    {u"txtnabız1", "Pulse", Kind::Maximum},
    {u"txtsistol0", "Systol", Kind::Minimum},
    {u"txtsistol1", "Systol", Kind::Maximum},
    {u"txtdiastol0", "Diastol", Kind::Minimum},
    {u"txtdiastol1", "Diastol", Kind::Maximum},
    {u"txtateş0", "Fever", Kind::Minimum},
    {u"txtateş1", "Fever", Kind::Maximum},
    {u"txtboy0", "Height", Kind::Minimum},
    {u"txtboy1", "Height", Kind::Maximum},
    {u"txtkilo0", "Weight", Kind::Minimum},
    {u"txtkilo1", "Weight", Kind::Maximum},
    {u"txtgörmesağ", "Eye1", Kind::Text},
    {u"txtgörmesol", "Eye2", Kind::Text},
    {u"txttasgörsağ", "Eye3", Kind::Text},
    {u"txttasgörsol", "Eye4", Kind::Text},
    {u"txtgözlüksağ", "Eye5", Kind::Text},
    {u"txtgözlüksol", "Eye6", Kind::Text},
    {u"txthorizontalsağ", "Eye7", Kind::Text},
    {u"txthorizontalsol", "Eye8", Kind::Text},
    {u"txtverticalsağ", "Eye9", Kind::Text},
    {u"txtverticalsol", "Eye10", Kind::Text},
    {u"txtoralkavite", "Physical Exam2", Kind::Text},
    {u"Txtnazalkavite", "Physical Exam3", Kind::Text},
    {u"txtSağotoskopi", "Physical Exam4", Kind::Text},
    {u"txtSolotoskopi", "Physical Exam5", Kind::Text},
    {u"TxtBoyun", "Physical Exam6", Kind::Text},
    {u"ComMedeniDurum", "Marital status", Kind::Position},
    {u"TxtAdedleri", "Menstrual period", Kind::Text},
    {u"txtDismenore", "Dismenore", Kind::Text},
    {u"txtvaginalakıntı", "Discharge", Kind::Text},
    {u"txtp", "P", Kind::Exact},
    {u"txtg", "G", Kind::Exact},
    {u"txty", "Y", Kind::Exact},
    {u"txta", "A", Kind::Exact},
    {u"txtc", "C", Kind::Exact},
    {u"txtekg", "ECG", Kind::Text},
    {u"txttele", "Tele", Kind::Text},
    {u"ChkHT", "HT", Kind::Flag},
    {u"ChkDM", "DM", Kind::Flag},
    {u"ChkHiperlipemi", "HL", Kind::Flag},
    {u"Chksigara", "Smoke", Kind::Flag},
    {u"Chkstres", "Stress", Kind::Flag},
};

// The radiology report search: the sample's name, the report's plain text, the doctor and
// the fee, each a text criterion.
const Criterion reportCriteria[] = {
    {u"txtornek", "Physical Exam2", Kind::Text},
    {u"txtrapor", "Physical Exam4", Kind::Text},
    {u"comdoktor", "Doctor", Kind::Text},
    {u"txtucret", "Fee", Kind::Text},
};

// The examinations, with the index on the speciality and the diagnosis.
const ScannedTable examinations{"Physical Exam", "Diagnosis", "Diagnosis"};

} // namespace

// A range is two entries on one field: with 60 in `txtnabız0` and 90 in `txtnabız1`, `Pulse` is
// tested once as a minimum and once as a maximum.
QList<FoundExamination> findExaminations(const ExamCriteria& typed, Folding folding, int speciality)
{
    return scanRecords(examinations, criteria, typed, folding, speciality);
}

// Reads the same table as findExaminations, where a field can serve another box: `Physical Exam2`
// is matched against `txtornek` here but against `txtoralkavite` there. The caller's speciality
// therefore matters to what the columns mean.
QList<FoundExamination> findRadiologyReports(const ExamCriteria& typed, Folding folding, int speciality)
{
    return scanRecords(examinations, reportCriteria, typed, folding, speciality);
}

// Takes the same arguments as findExaminations and must keep using the same table and list, or the
// statement would no longer describe that search.
ScanStatement examinationScanStatement(const ExamCriteria& typed, Folding folding, int speciality)
{
    return scanStatement(examinations, criteria, typed, folding, speciality);
}

// The counterpart of findRadiologyReports; a criterion added to the report list reaches both
// without a change here.
ScanStatement radiologyReportScanStatement(const ExamCriteria& typed, Folding folding, int speciality)
{
    return scanStatement(examinations, reportCriteria, typed, folding, speciality);
}

// Checks against the examination list only. The report list needs no such check, as its four
// criteria are all text, so a fee typed there is matched as text too.
QString unreadNumberBox(const ExamCriteria& typed)
{
    return unreadNumberBox(criteria, typed);
}

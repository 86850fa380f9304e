#pragma once

#include "finder/RecordScan.h"

// The examination search over `Physical Exam` (the scan and its rules are the record scan's,
// RecordScan.h): the text boxes of the general, measurement and speciality pages, `comdoktor`,
// the marital status `ComMedeniDurum` (a position, which lists nothing by itself), the
// minimum and maximum boxes of the measurements, the obstetric history boxes P, G, Y, A and C
// (exact under Turkish folding) and the risk flags ChkHT, ChkDM, ChkHiperlipemi, Chksigara and
// Chkstres (which list nothing by themselves).

// The examinations of speciality `speciality` that meet the criteria, by date (and record
// number within one).
QList<FoundExamination> findExaminations(const ExamCriteria& criteria, Folding folding, int speciality);

// The radiology reports of speciality `speciality` that meet the criteria of the radiology
// report search, by date: the text boxes `txtornek` (the sample's name, `Physical Exam2`),
// `txtrapor` (the report's plain text, `Physical Exam4`), `comdoktor` and `txtucret` (the fee
// as text), and the date range; the same rules as above.
QList<FoundExamination> findRadiologyReports(const ExamCriteria& criteria, Folding folding, int speciality);

// The statements the two searches run for these criteria, for a look at how they are planned.
ScanStatement examinationScanStatement(const ExamCriteria& criteria, Folding folding, int speciality);
ScanStatement radiologyReportScanStatement(const ExamCriteria& criteria, Folding folding, int speciality);

// The first minimum or maximum box of the examination search whose text is no number; empty
// when every given number box holds a number.
QString unreadNumberBox(const ExamCriteria& criteria);

#pragma once

#include "finder/RecordScan.h"

#include <QStringList>

// The special-record search over the operation, echocardiography, exercise-test and
// angiography records (the scan and its rules are the record scan's, RecordScan.h). The kinds
// stand in the order in which the search window asks its panels which one is shown.
enum class SpecialKind { Operation, Echocardiography, ExerciseTest, Angiography };

// The criteria boxes of a kind, by the names of the search window's boxes, and the fields they
// are matched against:
//   operation          comhastane `Hospital`, comdoktor `Doctor`, txtöntanı `Prodiagnosis`,
//                      txtanastezişekli `Anesthetize`, txtAmeliyat `Operation`, txtameliyatnotu
//                      `OpNot`, txttanı `Diagnosis`, txtHPtanı `HP Diagnosis`, txtkomplikasyon
//                      `Complication`; all text
//   echocardiography   Comdoktor2 `Doctor` and txtteşhis3 `Diagnosis` and txtyorum
//                      `Explanation`, text; txtEjeksiyonfraksiyonu `Atım Oranı` (the ejection
//                      fraction), a number
//   exercise test      ComDoktor3 `Doctor`, txtGöğüsAğrısı `Chest pain`, txtAritmi
//                      `Arrhythmia type`, txtyorum1 `Explaination`, text; txtEgzersizSüresi
//                      `Exercise time` and txtUlaşılanKH `Heart rate`, floors (at least the
//                      typed number; they list nothing by themselves)
//   angiography        ComHastane1 `Hospital`, Comdoktor4 `Doctor`, txtsolvyorum `Left
//                      Ventricle`, txtkayor `Coronary arteries`, txtteşhis2 `Diagnosis`,
//                      txtkarar `Decision`; all text
// The third column is the comment (`Explanation`, `Explaination`) of the echocardiography and
// exercise-test records and the diagnosis of the others.
QList<FoundExamination> findSpecialRecords(SpecialKind kind, const ExamCriteria& criteria, Folding folding,
                                           int speciality);

// The kind's boxes in the order they are tested.
QStringList specialCriteriaBoxes(SpecialKind kind);
// Whether a filled box of the kind can list a record by itself (the floors cannot).
bool listsByItself(SpecialKind kind, const QString& box);

// The first number box of the kind whose text is no number; empty when every given number box
// holds a number.
QString unreadNumberBox(SpecialKind kind, const ExamCriteria& criteria);

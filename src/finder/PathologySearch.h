#pragma once

#include "finder/RecordScan.h"

#include <QStringList>

// The pathology report search over `Pathology` (the scan and its rules are the record scan's,
// RecordScan.h), over the reports of every speciality. Its criteria, all text, in the order
// they are tested: txtAlınmayeri `Alınma Yeri`, txtAlınmaşekli `Alınma Şekli`, txtKliniktanı
// `Klinik tanı`, txtKlinikbulgu `Klinik bulgu`, Comgönderendoktor `Referance` (the referring
// doctor), comGönderenbölüm `Corvane Center` (the referring department), txtmakroskopi
// `Makroscopi`, txtmikroskopi `Microscopi`, txttanı `Diagnosis` and txtyorum `Yorum`. The third
// column is the pathological diagnosis.
QList<FoundExamination> findPathologyReports(const ExamCriteria& criteria, Folding folding);

// The criteria boxes in the order they are tested.
QStringList pathologyCriteriaBoxes();

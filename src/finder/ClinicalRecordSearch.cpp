/*
 * Pairs each kind of special record with its table and its list of criteria and leaves the
 * matching to the shared record scan. One lookup, searchOf, feeds the search, the box list and
 * both box checks, so they agree on which boxes a kind has. No state is kept between calls.
 */
#include "finder/ClinicalRecordSearch.h"

namespace {

using Kind = CriterionKind;

const SearchCriterion operationCriteria[] = {
    {u"comhastane", "Hospital", Kind::Text},
    {u"comdoktor", "Doctor", Kind::Text},
    {u"txtöntanı", "Prodiagnosis", Kind::Text},
    {u"txtanastezişekli", "Anesthetize", Kind::Text},
    {u"txtAmeliyat", "Operation", Kind::Text},
    {u"txtameliyatnotu", "OpNot", Kind::Text},
    {u"txttanı", "Diagnosis", Kind::Text},
    {u"txtHPtanı", "HP Diagnosis", Kind::Text},
    {u"txtkomplikasyon", "Complication", Kind::Text},
};

const SearchCriterion echoCriteria[] = {
    {u"Comdoktor2", "Doctor", Kind::Text},
    {u"txtEjeksiyonfraksiyonu", "Atım Oranı", Kind::Number},
    {u"txtteşhis3", "Diagnosis", Kind::Text},
    {u"txtyorum", "Explanation", Kind::Text},
};

// The comment field is spelled `Explaination` here but `Explanation` in the echocardiography list;
// the names are handed to the scan exactly as written.
const SearchCriterion exerciseCriteria[] = {
    {u"ComDoktor3", "Doctor", Kind::Text},
    {u"txtEgzersizSüresi", "Exercise time", Kind::Floor},
    {u"txtUlaşılanKH", "Heart rate", Kind::Floor},
    {u"txtGöğüsAğrısı", "Chest pain", Kind::Text},
    {u"txtAritmi", "Arrhythmia type", Kind::Text},
    {u"txtyorum1", "Explaination", Kind::Text},
};

const SearchCriterion angiographyCriteria[] = {
    {u"ComHastane1", "Hospital", Kind::Text},
    {u"Comdoktor4", "Doctor", Kind::Text},
    {u"txtsolvyorum", "Left Ventricle", Kind::Text},
    {u"txtkayor", "Coronary arteries", Kind::Text},
    {u"txtteşhis2", "Diagnosis", Kind::Text},
    {u"txtkarar", "Decision", Kind::Text},
};

// The span owns nothing: it views one of the constant arrays above, which live as long as the
// program, so a returned copy stays valid.
struct KindSearch {
    ScannedTable table;
    std::span<const SearchCriterion> criteria;
};

KindSearch searchOf(SpecialKind kind)
{
    switch (kind) {
    case SpecialKind::Operation:
        return {{"Operation", "Diagnosis"}, operationCriteria};
    case SpecialKind::Echocardiography:
        return {{"Echo", "Explanation"}, echoCriteria};
    case SpecialKind::ExerciseTest:
        return {{"Efor", "Explaination"}, exerciseCriteria};
    case SpecialKind::Angiography:
        // Angiography leaves the switch for the return below it, which would also serve a new kind
        // that has no case of its own.
        break;
    }
    return {{"Angio", "Diagnosis"}, angiographyCriteria};
}

} // namespace

QList<FoundExamination> findSpecialRecords(SpecialKind kind, const ExamCriteria& criteria, Folding folding,
                                           int speciality)
{
    const KindSearch search = searchOf(kind);
    return scanRecords(search.table, search.criteria, criteria, folding, speciality);
}

QStringList specialCriteriaBoxes(SpecialKind kind)
{
    QStringList boxes;
    for (const SearchCriterion& criterion : searchOf(kind).criteria)
        boxes << QString::fromUtf16(criterion.box);
    return boxes;
}

bool listsByItself(SpecialKind kind, const QString& box)
{
    for (const SearchCriterion& criterion : searchOf(kind).criteria)
        if (box == QString::fromUtf16(criterion.box))
            return criterion.kind != Kind::Floor;
    // A box that is not in the kind's list also gives false: for ExerciseTest, `ComDoktor3` gives
    // true, `txtUlaşılanKH` (a floor) false, and `Comdoktor2` false.
    return false;
}

QString unreadNumberBox(SpecialKind kind, const ExamCriteria& criteria)
{
    // The span as first argument selects the record scan's overload, so this does not call itself.
    return unreadNumberBox(searchOf(kind).criteria, criteria);
}

/*
 * Searches pathology reports by handing the record scan a fixed table that ties each criteria box
 * to a field. The list of box names is read from the same table, so a row added or moved there
 * changes the search and the list together.
 */
#include "finder/PathologySearch.h"

namespace {

using Kind = CriterionKind;

// The six of the biopsy, then the four of the report.
const SearchCriterion criteria[] = {
    {u"txtAlınmayeri", "Alınma Yeri", Kind::Text},
    {u"txtAlınmaşekli", "Alınma Şekli", Kind::Text},
    {u"txtKliniktanı", "klinik tanı", Kind::Text},
    {u"txtKlinikbulgu", "klinik bulgu", Kind::Text},
    {u"Comgönderendoktor", "Referance", Kind::Text},
    {u"comGönderenbölüm", "Corvane Center", Kind::Text},
    {u"txtmakroskopi", "Makroscopi", Kind::Text},
    {u"txtmikroskopi", "Microscopi", Kind::Text},
    {u"txttanı", "Diagnosis", Kind::Text},
    {u"txtyorum", "Yorum", Kind::Text},
};

} // namespace

QList<FoundExamination> findPathologyReports(const ExamCriteria& typed, Folding folding)
{
    // No value is given for the last argument, as this search is not held to one speciality.
    return scanRecords({"Pathology", "Diagnosis"}, criteria, typed, folding, std::nullopt);
}

QStringList pathologyCriteriaBoxes()
{
    QStringList boxes;
    for (const SearchCriterion& criterion : criteria)
        boxes << QString::fromUtf16(criterion.box);
    return boxes;
}

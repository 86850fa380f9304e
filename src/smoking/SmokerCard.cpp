/*
 * Turns a stored attempt into captioned summary rows and writes the smoker card back to the
 * person's current attempt. The summary works on the Attempt struct alone, while saveCard uses the
 * shared rsSmoke recordset and needs the database open. Both walk the risks by position, so
 * riskCaptions, smokevisit::riskFields and the risks arrays must keep the same order.
 */
#include "smoking/SmokerCard.h"

#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/DateText.h"

using namespace Qt::StringLiterals;

namespace smokercard {
namespace {

// clang-format off
const char* const riskCaptions[] = {
    "Gebelik", "Son 4 haftada MI,AP,aritmi", "Hipotiroidi", "Peptik Ülser", "Tip I Diabetes Mellitus",
    "Feokromasitoma", "Epilepsi", "Anaroksia Nevroza, Bulimia", "MAO inhibitörü kullanıyor"};
// clang-format on

QString resultText(const QString& final)
{
    if (final == u"+"_s)
        return dilmetni(u"basarili"_s);
    if (final == u"-"_s)
        return dilmetni(u"basarisiz"_s);
    // Other texts pass through unchanged; an empty one makes the summary drop the result row.
    return final;
}

} // namespace

// Counts calendar years only: a start of 1980 and a quit date anywhere in 2004 give 24.
std::optional<int> yearsSmoked(const QString& startYear, QDate quitDate)
{
    bool number = false;
    const int start = startYear.trimmed().toInt(&number);
    if (!number || !quitDate.isValid())
        return std::nullopt;
    return quitDate.year() - start;
}

std::vector<SummaryRow> summaryRows(const smokevisit::Attempt& attempt)
{
    std::vector<SummaryRow> rows;
    // Skipping empty values here is what lets the calls below pass missing data without testing
    // for it.
    const auto add = [&rows](const QString& caption, const QString& value, bool result = false) {
        if (!value.isEmpty())
            rows.push_back({caption, value, result});
    };
    add(dilmetni(u"sonuc"_s), resultText(attempt.final), true);
    add(u"Sigaraya başladığı tarih"_s, attempt.date0);
    add(u"Sigaraya braktığı tarih"_s, attempt.date1.isValid() ? basic::shortDateText(attempt.date1) : QString());
    if (const std::optional<int> years = yearsSmoked(attempt.date0, attempt.date1))
        add(u"Kullandığı Süre (yıl)"_s, QString::number(*years));
    add(u"Günlük sigara adeti"_s, attempt.cigaret);
    add(u"Fagerström Tolerans Testi"_s, attempt.ftt);
    for (std::size_t risk = 0; risk < attempt.risks.size(); ++risk)
        if (attempt.risks[risk])
            add(QString::fromUtf8(riskCaptions[risk]), u"+"_s);
    return rows;
}

// Finds the attempt by the person's name, so a numbered earlier attempt is never touched.
qint64 saveCard(const CardSave& card)
{
    const QDate today = basic::Date();
    dao::Transaction transaction(dbSmoke);
    rsSmoke.setIndex(u"PrimaryKey1"_s);
    rsSmoke.Seek(u"="_s, card.person);
    const bool added = rsSmoke.NoMatch();
    if (added) {
        rsSmoke.AddNew();
        rsSmoke.SetField(u"createtime"_s, today);
    } else {
        rsSmoke.Edit();
    }
    rsSmoke.SetField(u"name"_s, card.person);
    rsSmoke.SetField(u"edittime"_s, today);
    // The start year's field holds four characters.
    rsSmoke.SetField(u"date0"_s, card.date0.left(4));
    rsSmoke.SetField(u"date1"_s, card.date1.isValid() ? dao::Value(card.date1) : dao::Value());
    rsSmoke.SetField(u"Cigaret"_s, card.cigaret);
    rsSmoke.SetField(u"FTT"_s, card.ftt);
    rsSmoke.SetField(u"FTTnum"_s, card.fttnum);
    for (std::size_t risk = 0; risk < card.risks.size(); ++risk)
        rsSmoke.SetField(QString::fromLatin1(smokevisit::riskFields[risk]), card.risks[risk]);
    rsSmoke.SetField(u"Pastillness"_s, card.pastIllness);
    // Without a value the field is not set, so an existing row keeps its stored result; finaldate
    // below works the same way.
    if (card.final)
        rsSmoke.SetField(u"final"_s, *card.final);
    rsSmoke.SetField(u"relapse"_s, dao::Value::integer(card.relapse));
    if (card.finalDate)
        rsSmoke.SetField(u"finaldate"_s, dao::Value(*card.finalDate));
    rsSmoke.Update();
    // An edited row is already current after the seek. An added one must be made current before
    // its key is read.
    if (added)
        rsSmoke.setBookmark(rsSmoke.LastModified());
    const qint64 number = rsSmoke.Fields(u"sm_num"_s).toLongLong();
    transaction.Commit();
    return number;
}

} // namespace smokercard

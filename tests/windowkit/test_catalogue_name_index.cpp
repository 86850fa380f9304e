// The sorted names of a catalogue list answer find-as-you-type as a walk of the list in its
// order does: every typed text of a table, against every name list of the table, gives the
// row the walk gives.

#include "platform/controls/ComboTypeAhead.h"
#include "windowkit/CatalogueNameIndex.h"

#include <gtest/gtest.h>

namespace {

// The walks the index stands for.
int walkBeginningWith(const QStringList& names, const QString& typed)
{
    for (int row = 0; row < names.size(); ++row)
        if (names.at(row).left(typed.size()).compare(typed, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

int walkCompleting(const QStringList& names, const QString& typed)
{
    const QString wanted = controls::ComboTypeAhead::comparable(typed);
    for (int row = 0; row < names.size(); ++row)
        if (controls::ComboTypeAhead::comparable(names.at(row).left(typed.size())) == wanted)
            return row;
    return -1;
}

const QStringList lists[] = {
    {},
    {QStringLiteral("Aspirin 100 mg")},
    // Out of any alphabetical order, as a list sorted by another column or a collation is.
    {QStringLiteral("Parol 500 mg"), QStringLiteral("aspirin"), QStringLiteral("Aspirin 100 mg"),
     QStringLiteral("İlaç"), QStringLiteral("ılık"), QStringLiteral("Isparta"), QStringLiteral("istanbul"),
     QStringLiteral(" Boşlukla başlayan"), QStringLiteral("Straße"), QStringLiteral("STRASSE"),
     QStringLiteral("Şurup"), QStringLiteral("şurup 2"), QStringLiteral("Çay "), QStringLiteral("çay"),
     QStringLiteral("Öksürük"), QStringLiteral("A"), QStringLiteral("a b"), QStringLiteral("Ab")},
    {QStringLiteral("zeta"), QStringLiteral("Zeta"), QStringLiteral("ZETA 2"), QStringLiteral("  zet"),
     QStringLiteral("Zeta")},
};

const QString typedTexts[] = {
    QString(),
    QStringLiteral("a"),
    QStringLiteral("A"),
    QStringLiteral("asp"),
    QStringLiteral("ASPIRIN 1"),
    QStringLiteral("i"),
    QStringLiteral("İ"),
    QStringLiteral("ı"),
    QStringLiteral("I"),
    QStringLiteral("is"),
    QStringLiteral("ıl"),
    QStringLiteral("stra"),
    QStringLiteral("straß"),
    QStringLiteral("ß"),
    QStringLiteral(" b"),
    QStringLiteral("bo"),
    QStringLiteral("çay "),
    QStringLiteral("ŞURUP"),
    QStringLiteral("a "),
    QStringLiteral("a b"),
    QStringLiteral("ö"),
    QStringLiteral("zet"),
    QStringLiteral(" zet"),
    QStringLiteral("nothing like it"),
};

TEST(CatalogueNameIndex, AnswersAsTheWalkOfTheListInItsOrder)
{
    for (const QStringList& names : lists) {
        const CatalogueNameIndex index(names);
        for (const QString& typed : typedTexts) {
            SCOPED_TRACE(QStringLiteral("typed \"%1\" in [%2]").arg(typed, names.join(u'|')).toStdString());
            EXPECT_EQ(index.firstBeginningWith(typed), walkBeginningWith(names, typed));
            EXPECT_EQ(index.firstCompleting(typed), walkCompleting(names, typed));
        }
    }
}

// A large list: the first row of many fitting names is the earliest one, wherever its name sorts.
TEST(CatalogueNameIndex, TheEarliestOfManyFittingNamesIsGiven)
{
    QStringList names;
    for (int i = 0; i < 2000; ++i)
        names << QStringLiteral("Drug %1").arg((i * 7919) % 2000, 4, 10, QLatin1Char('0'));
    const CatalogueNameIndex index(names);
    for (const QString& typed : {QStringLiteral("d"), QStringLiteral("drug 1"), QStringLiteral("DRUG 199"),
                                 QStringLiteral("drug 1999"), QStringLiteral("drug 2")}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(index.firstBeginningWith(typed), walkBeginningWith(names, typed));
        EXPECT_EQ(index.firstCompleting(typed), walkCompleting(names, typed));
    }
}

} // namespace

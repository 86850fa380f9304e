// The texts a column repeats, made once: each stored text reads back as its own, whatever came
// before it; a repeated one is the same shared text, its extra worked out once; and a column of
// more texts than are remembered still reads each right.

#include "platform/dao/RepeatedTexts.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RepeatedTexts, EachStoredTextReadsBackAsItsOwnAndARepeatIsMadeOnce)
{
    int worked = 0;
    dao::RepeatedTexts<int> texts([&worked](QByteArrayView stored) {
        ++worked;
        return int(stored.size());
    });
    // Alike after alike, a return to one met before, the empty text, and letters beyond ASCII.
    const QByteArray stored[] = {"Dr. Kaya", "Dr. Kaya", "Dr. Şen", "Dr. Kaya", "", "", "Dr. Şen", "Dr. Kayas"};
    QString first;
    for (const QByteArray& text : stored) {
        const auto& entry = texts.of(text);
        EXPECT_EQ(entry.text, QString::fromUtf8(text));
        EXPECT_EQ(entry.extra, int(text.size()));
        if (text == "Dr. Kaya") {
            if (first.isNull())
                first = entry.text;
            EXPECT_TRUE(entry.text.isSharedWith(first));
        }
    }
    EXPECT_EQ(worked, 4) << "one working out for each different text";
}

TEST(RepeatedTexts, AColumnOfEverNewTextsReadsEachRight)
{
    dao::RepeatedTexts<> texts;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 6000; ++i) {
            const QByteArray stored = "Lens " + QByteArray::number(i);
            ASSERT_EQ(texts.text(stored), QString::fromUtf8(stored)) << round << ' ' << i;
        }
}

// A result written into the examination's laboratory text: the placeholder "name=?" of its own
// test is filled, a look-alike name's placeholder is not, and a result without a placeholder
// is appended.

#include "LaboratoryFixture.h"
#include "laboratory/ResultWriteBack.h"

#include <gtest/gtest.h>

namespace {

struct WriteBackCase {
    const char* name;
    const char* text;
    const char* test;
    const char* result;
    const char* unit;
    const char* expected;
};

// The request writer hands back "A=?  ; " for the first test and " B=?  ; " for each further.
// clang-format off
const WriteBackCase writeBackCases[] = {
    {"FillsItsPlaceholder", "Glucose=?  ;  Urea=?  ; ", "Glucose", "95", "mg/dl",
     "Glucose : 95mg/dl  ;  Urea=?  ; "},
    {"FillsAPlaceholderAfterTheSeparator", "Glucose=?  ;  Urea=?  ; ", "Urea", "30", "mg/dl",
     "Glucose=?  ;  Urea : 30mg/dl  ; "},
    {"FillsEveryPlaceholderOfItsTest", "Hb=?  ; \nHb=?  ; ", "Hb", "13", "g/dl",
     "Hb : 13g/dl  ; \nHb : 13g/dl  ; "},
    {"TestWhoseNameEndsAnotherDoesNotFillIt", "FT4=?  ; ", "T4", "8", "ug/dl",
     "FT4=?  ;   ; T4 : 8ug/dl   "},
    {"LongerNameFillsOnlyItsOwn", "T4=?  ;  FT4=?  ; ", "FT4", "1,2", "ng/dl",
     "T4=?  ;  FT4 : 1,2ng/dl  ; "},
    {"NameWithinAnotherAfterABlankIsNotFilled", "Free T4=?  ; ", "T4", "8", "",
     "Free T4=?  ;   ; T4 : 8   "},
    {"ShorterNameDoesNotFillALongerOne", "T4=?  ;  FT4=?  ; ", "T4", "8", "ug/dl",
     "T4 : 8ug/dl  ;  FT4=?  ; "},
    {"OtherLetterCaseIsAppended", "glucose=?  ; ", "Glucose", "95", "mg/dl",
     "glucose=?  ;   ; Glucose : 95mg/dl   "},
    {"EmptyTextTakesTheEntryAlone", "", "Glucose", "95", "mg/dl", "Glucose : 95mg/dl   "},
    {"PlaceholderOnANewLineIsFilled", "Anemia work-up\nFerritin=?  ; ", "Ferritin", "40", "ng/ml",
     "Anemia work-up\nFerritin : 40ng/ml  ; "},
    // Typed by hand: a placeholder is filled wherever it stands, after a heading or a comma.
    {"PlaceholderAfterAHeadingIsFilled", "Kan: Glucose=?", "Glucose", "95", "mg/dl", "Kan: Glucose : 95mg/dl"},
    {"PlaceholderAfterACommaIsFilled", "Glucose=?, Urea=?", "Urea", "30", "mg/dl",
     "Glucose=?, Urea : 30mg/dl"},
    {"FirstOfAListIsFilled", "Glucose=?, Urea=?", "Glucose", "95", "mg/dl", "Glucose : 95mg/dl, Urea=?"},
    {"PlaceholderInBracketsIsFilled", "Kan (Glucose=?)", "Glucose", "95", "", "Kan (Glucose : 95)"},
    {"NameJoinedByADashIsNotFilled", "Kan: Anti-T4=?", "T4", "8", "", "Kan: Anti-T4=?  ; T4 : 8   "},
    {"NameEndingAnotherWithinATextIsNotFilled", "Kan: FT4=?", "T4", "8", "", "Kan: FT4=?  ; T4 : 8   "},
};
// clang-format on

class WriteBackTable : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBackTable, TextAfterTheResult)
{
    const WriteBackCase& c = GetParam();
    EXPECT_EQ(laboratory::withResult(QString::fromUtf8(c.text), QString::fromUtf8(c.test),
                                     QString::fromUtf8(c.result), QString::fromUtf8(c.unit)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Requests, WriteBackTable, ::testing::ValuesIn(writeBackCases),
                         [](const ::testing::TestParamInfo<WriteBackCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

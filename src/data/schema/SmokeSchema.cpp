#include "data/schema/SmokeSchema.h"

// The smoking clinic's database: the cards of cessation attempts and their control visits,
// the catalogues of tests, drugs and side effects with what a visit recorded of each, and
// the control calendar. Each table's first field is its auto-numbered record number. Every
// Text field but the card's `name` accepts the empty text. No index is primary or unique:
// duplicates are stored in every index, also in those named "PrimaryKey".
namespace schema {
namespace {

// One row per field, in column order.
// clang-format off
constexpr FieldLayout smokeFields[] = {
    counter(u"sm_num"),
    integer(u"relapse"),
    textNotEmpty(u"name", 40),
    date(u"createtime"),
    date(u"edittime"),
    text(u"date0", 4),
    date(u"date1"),
    text(u"Cigaret", 4),
    text(u"FTT", 2),
    text(u"FTTnum", 20),
    boolean(u"Gravid"),
    boolean(u"MI"),
    boolean(u"Hipotyroidi"),
    boolean(u"Ulcus"),
    boolean(u"DM"),
    boolean(u"Feokroma"),
    boolean(u"Epilepsi"),
    boolean(u"Anoroksi"),
    boolean(u"MAO"),
    text(u"Pastillness", 200),
    text(u"height", 8),
    text(u"final", 2),
    date(u"finaldate"),
};
// The follow-up lists read the open attempts by their quit dates.
constexpr IndexLayout smokeIndexes[] = {
    plainIndex(u"PrimaryKey", u"sm_num"),
    plainIndex(u"PrimaryKey1", u"name"),
    plainIndex(u"final", u"final;date1"),
};

constexpr FieldLayout smokeControlFields[] = {
    counter(u"smc_num"),
    longInteger(u"sm_num"),
    date(u"createtime"),
    date(u"edittime"),
    date(u"date"),
    text(u"FVC", 20),
    text(u"FEV1", 20),
    text(u"PEF", 20),
    text(u"CO", 20),
    text(u"complain", 250),
    text(u"exam", 250),
    text(u"systol", 4),
    text(u"diastol", 4),
    text(u"pulse", 4),
    text(u"weight", 8),
    text(u"note", 200),
};
// The visit window, the values window and the follow-up lists read the visits of an attempt
// in the order of their dates (the date kept in the index spares reading the rows for it); the
// outcome statistics read the CO of each attempt's first visit from "firstco" alone.
constexpr IndexLayout smokeControlIndexes[] = {
    plainIndex(u"PrimaryKey", u"smc_num"),
    plainIndex(u"sm_num", u"sm_num;date"),
    plainIndex(u"firstco", u"sm_num;date;smc_num;CO"),
};

constexpr FieldLayout testFields[] = {
    counter(u"test_num"),
    text(u"Test", 50),
    text(u"Unit", 15),
    text(u"Min", 10),
    text(u"Max", 10),
    integer(u"number"),
};
constexpr IndexLayout testIndexes[] = {
    plainIndex(u"PrimaryKey", u"test_num"),
    plainIndex(u"PrimaryKey1", u"Test"),
    plainIndex(u"PrimaryKey2", u"number"),
};

constexpr FieldLayout resuldFields[] = {
    counter(u"res_num"),
    longInteger(u"sm_num"),
    longInteger(u"smc_num"),
    longInteger(u"test_num"),
    text(u"Resuld", 30),
    date(u"createtime"),
    date(u"edittime"),
    date(u"date"),
};
// A visit's test results, drugs and side effects are read and replaced by the visit's number.
constexpr IndexLayout resuldIndexes[] = {
    plainIndex(u"PrimaryKey", u"res_num"),
    plainIndex(u"PrimaryKey1", u"test_num"),
    plainIndex(u"smc_num", u"smc_num"),
};

constexpr FieldLayout drugFields[] = {
    counter(u"drug_num"),
    text(u"drug", 50),
    text(u"dosage", 100),
    text(u"number", 10),
    text(u"note", 250),
};
constexpr IndexLayout drugIndexes[] = {
    plainIndex(u"PrimaryKey", u"drug"),
    plainIndex(u"PrimaryKey1", u"drug_num"),
};

constexpr FieldLayout prescriptionFields[] = {
    counter(u"presc_num"),
    longInteger(u"sm_num"),
    longInteger(u"smc_num"),
    longInteger(u"drug_num"),
    text(u"dosage", 100),
    text(u"number", 10),
};
constexpr IndexLayout prescriptionIndexes[] = {
    plainIndex(u"PrimaryKey", u"presc_num"),
    plainIndex(u"PrimaryKey1", u"drug_num"),
    plainIndex(u"smc_num", u"smc_num"),
};

constexpr FieldLayout sideEffectFields[] = {
    counter(u"se_num"),
    text(u"se", 50),
    text(u"therapy", 100),
    text(u"note", 250),
};
constexpr IndexLayout sideEffectIndexes[] = {
    plainIndex(u"PrimaryKey", u"se"),
    plainIndex(u"PrimaryKey1", u"se_num"),
};

constexpr FieldLayout secFields[] = {
    counter(u"sec_num"),
    longInteger(u"sm_num"),
    longInteger(u"smc_num"),
    longInteger(u"se_num"),
    text(u"therapy", 100),
};
constexpr IndexLayout secIndexes[] = {
    plainIndex(u"PrimaryKey", u"sec_num"),
    plainIndex(u"PrimaryKey1", u"se_num"),
    plainIndex(u"smc_num", u"smc_num"),
};

constexpr FieldLayout intervalFields[] = {
    counter(u"inter_num"),
    integer(u"count"),
    longInteger(u"day"),
};
constexpr IndexLayout intervalIndexes[] = {
    plainIndex(u"PrimaryKey", u"inter_num"),
};

// The tally of the attempts, derived from the cards and visits and kept by the file's triggers
// below in each write's own transaction, whoever writes: for each attempt a card or visit was
// ever stored under, its visits' count, last date and first CO (marked as the follow-up lists
// read it: "n" for no value, "t" and the text, Null without a visit), and the change number of
// the last write that touched it, one more than the highest in the table. A reader that kept
// what it read up to one change number reads again only the attempts of higher numbers; an
// attempt whose card is gone keeps its row, so that its going is read too. Nothing of it is a
// clinic's record: the merge and its report pass it over, and a file that lacks the triggers
// gets it counted anew when they are made.
constexpr FieldLayout smokeTallyFields[] = {
    counter(u"sm_num"),
    longInteger(u"change_num"),
    longInteger(u"visits"),
    date(u"last_visit"),
    text(u"first_co", 21),
};
constexpr IndexLayout smokeTallyIndexes[] = {
    plainIndex(u"PrimaryKey", u"sm_num"),
    plainIndex(u"change_num", u"change_num"),
};
// clang-format on

// The tables in creation order.
constexpr TableLayout tables[] = {
    {u"Smoke", smokeFields, smokeIndexes},
    {u"Smoke_Control", smokeControlFields, smokeControlIndexes},
    {u"Test", testFields, testIndexes},
    {u"Resuld", resuldFields, resuldIndexes},
    {u"Drug", drugFields, drugIndexes},
    {u"prescription", prescriptionFields, prescriptionIndexes},
    {u"Side_Effect", sideEffectFields, sideEffectIndexes},
    {u"sec", secFields, secIndexes},
    {u"interval", intervalFields, intervalIndexes},
    {u"Smoke_Tally", smokeTallyFields, smokeTallyIndexes, true},
};


// The visit fields of the attempt numbered WHO, and the next change number.
#define CORVANE_TALLY_VALUES(WHO)                                                                          \
    "COALESCE((SELECT MAX(\"change_num\") FROM \"Smoke_Tally\"), 0) + 1, "                                 \
    "(SELECT COUNT(*) FROM \"Smoke_Control\" WHERE \"sm_num\" = " WHO "), "                                \
    "(SELECT MAX(\"date\") FROM \"Smoke_Control\" WHERE \"sm_num\" = " WHO "), "                           \
    "(SELECT CASE WHEN \"CO\" IS NULL THEN 'n' ELSE 't' || \"CO\" END FROM \"Smoke_Control\" "             \
    "WHERE \"sm_num\" = " WHO " ORDER BY \"date\", \"smc_num\" LIMIT 1)"
// The attempt numbered WHO counted again under the next change number, when WHEN holds.
#define CORVANE_TALLY_TOUCH(WHO, WHEN)                                                                     \
    "INSERT OR REPLACE INTO \"Smoke_Tally\" (\"sm_num\", \"change_num\", \"visits\", \"last_visit\", "      \
    "\"first_co\") SELECT " WHO ", " CORVANE_TALLY_VALUES(WHO) " WHERE " WHO " IS NOT NULL" WHEN ";"
#define CORVANE_TALLY_MOVED " AND NEW.\"sm_num\" IS NOT OLD.\"sm_num\""

// Only the fields the follow-up lists read of a card and of a visit are watched: a change of
// another (a complaint, a note) leaves the tally as it was.
constexpr TriggerLayout smokeTriggers[] = {
    {"Smoke_Tally_card_added", "AFTER INSERT ON \"Smoke\" BEGIN " CORVANE_TALLY_TOUCH("NEW.\"sm_num\"", "") " END"},
    {"Smoke_Tally_card_changed",
     "AFTER UPDATE OF \"sm_num\", \"name\", \"date0\", \"date1\", \"FTT\", \"FTTnum\", \"final\" ON \"Smoke\" "
     "BEGIN " CORVANE_TALLY_TOUCH("OLD.\"sm_num\"", "") " " CORVANE_TALLY_TOUCH(
         "NEW.\"sm_num\"", CORVANE_TALLY_MOVED) " END"},
    {"Smoke_Tally_card_deleted", "AFTER DELETE ON \"Smoke\" BEGIN " CORVANE_TALLY_TOUCH("OLD.\"sm_num\"", "") " END"},
    {"Smoke_Tally_visit_added",
     "AFTER INSERT ON \"Smoke_Control\" BEGIN " CORVANE_TALLY_TOUCH("NEW.\"sm_num\"", "") " END"},
    {"Smoke_Tally_visit_changed",
     "AFTER UPDATE OF \"smc_num\", \"sm_num\", \"date\", \"CO\" ON \"Smoke_Control\" "
     "BEGIN " CORVANE_TALLY_TOUCH("OLD.\"sm_num\"", "") " " CORVANE_TALLY_TOUCH(
         "NEW.\"sm_num\"", CORVANE_TALLY_MOVED) " END"},
    {"Smoke_Tally_visit_deleted",
     "AFTER DELETE ON \"Smoke_Control\" BEGIN " CORVANE_TALLY_TOUCH("OLD.\"sm_num\"", "") " END"},
};

// Writes made before the triggers were not counted: every attempt is counted again under one
// new change number, above every number a reader may have kept, and a row whose attempt is gone
// is left as a row of no visits under that number. A file without attempts is left unchanged.
constexpr const char* smokeTriggersMade[] = {
    "INSERT OR REPLACE INTO \"Smoke_Tally\" (\"sm_num\", \"change_num\", \"visits\", \"last_visit\", \"first_co\") "
    "SELECT a.\"sm_num\", " CORVANE_TALLY_VALUES("a.\"sm_num\"") " FROM (SELECT \"sm_num\" FROM \"Smoke\" UNION "
    "SELECT \"sm_num\" FROM \"Smoke_Control\" WHERE \"sm_num\" IS NOT NULL) AS a",
    "UPDATE \"Smoke_Tally\" SET \"visits\" = 0, \"last_visit\" = NULL, \"first_co\" = NULL, "
    "\"change_num\" = (SELECT MAX(\"change_num\") FROM \"Smoke_Tally\") "
    "WHERE \"change_num\" < (SELECT MAX(\"change_num\") FROM \"Smoke_Tally\")",
};

#undef CORVANE_TALLY_VALUES
#undef CORVANE_TALLY_TOUCH
#undef CORVANE_TALLY_MOVED

} // namespace

const DatabaseLayout& smokeSchema()
{
    // The Turkish collating order, code page 1254.
    static constexpr DatabaseLayout layout{u"Smoke.mdb", u";LANGID=0x041F;CP=1254;COUNTRY=0", tables, smokeTriggers,
                                           smokeTriggersMade};
    return layout;
}

} // namespace schema

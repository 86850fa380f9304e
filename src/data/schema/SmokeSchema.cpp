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
};

} // namespace

const DatabaseLayout& smokeSchema()
{
    // The Turkish collating order, code page 1254.
    static constexpr DatabaseLayout layout{u"Smoke.mdb", u";LANGID=0x041F;CP=1254;COUNTRY=0", tables};
    return layout;
}

} // namespace schema

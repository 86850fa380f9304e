#include "data/schema/MainSchema.h"

// The main clinical database: examinations, the per-person visit index, value lists,
// catalogues and the record tables of the speciality modules. Every Text field accepts the
// empty text; every table has one index, "PrimaryKey", primary and unique, on its key.
namespace schema {
namespace {

// One row per field, in column order.
// clang-format off

constexpr FieldLayout physicalExamFields[] = {
    longBinary(u"Complain"),
    longBinary(u"History"),
    longBinary(u"Past Illness"),
    longBinary(u"Family History"),
    longBinary(u"Physical Exam1"),
    longBinary(u"Physical Exam2"),
    longBinary(u"Physical Exam3"),
    longBinary(u"Physical Exam4"),
    longBinary(u"Physical Exam5"),
    longBinary(u"Physical Exam6"),
    longBinary(u"Test"),
    longBinary(u"Diagnosis"),
    longBinary(u"Therapy"),
    longBinary(u"Advice"),
    longBinary(u"Control"),
    longBinary(u"Option1"),
    numberText(u"Pulse", 8),
    numberText(u"Systol", 8),
    numberText(u"Diastol", 8),
    numberText(u"Fever", 8),
    numberText(u"Weight", 8),
    numberText(u"Height", 8),
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Fee", 20),
    text(u"Picture1", 255),
    text(u"Picture2", 255),
    text(u"Picture3", 255),
    text(u"Picture4", 255),
    text(u"Picture5", 255),
    text(u"Picture6", 255),
    text(u"Mov", 255),
    text(u"Eye1", 20),
    text(u"Eye2", 20),
    text(u"Eye3", 20),
    text(u"Eye4", 20),
    text(u"Eye5", 20),
    text(u"Eye6", 20),
    text(u"Eye7", 20),
    text(u"Eye8", 20),
    text(u"Eye9", 20),
    text(u"Eye10", 20),
    integer(u"Marital status"),
    text(u"Menarche", 10),
    text(u"LMD", 10),
    text(u"Menstrual period", 20),
    text(u"Dismenore", 20),
    text(u"Discharge", 20),
    text(u"P", 2),
    text(u"G", 2),
    text(u"Y", 2),
    text(u"A", 2),
    text(u"C", 2),
    text(u"Other", 250),
    text(u"HT", 1),
    text(u"DM", 1),
    text(u"HL", 1),
    text(u"Smoke", 1),
    text(u"Stress", 1),
    text(u"ECG", 250),
    text(u"Tele", 250),
};
// Beside its key, the examination table has indexes on the date and on the name, which the
// original file format lacked: the daily lists and date-range searches then read one day's
// rows, and the examination window reads a person's visits after each save, instead of
// walking a million examinations. The index on the speciality and the diagnosis serves the
// examination search by a diagnosis over all years: SQLite tests the diagnosis on the index's
// entries of the speciality and reads only the rows that pass. It leaves out the records
// without a diagnosis, so only a statement that asks for a diagnosis (the search's) can be
// planned through it: the statements that look up a speciality's day or a person's visits
// keep their date and name indexes.
constexpr IndexLayout physicalExamIndexes[] = {primaryKey(u"Count"),
                                               {u"Date", u"Date"},
                                               {u"Name", u"Name"},
                                               {u"SpecialityDiagnosis", u"Speciality;Diagnosis", false, false, true}};

constexpr FieldLayout doctorsFields[] = {
    text(u"Key", 2),
    text(u"Doctor", 40),
};
constexpr IndexLayout doctorsIndexes[] = {primaryKey(u"Doctor")};

constexpr FieldLayout drugFields[] = {
    longBinary(u"Prospectus"),
    text(u"Drog", 100),
    text(u"Dosage", 100),
    text(u"number", 30),
};
constexpr IndexLayout drugIndexes[] = {primaryKey(u"Drog")};

constexpr FieldLayout testsFields[] = {
    text(u"Test", 100),
    text(u"Min", 10),
    text(u"Max", 10),
    text(u"Unit", 10),
    text(u"Information", 200),
};
constexpr IndexLayout testsIndexes[] = {primaryKey(u"Test")};

constexpr FieldLayout visitFields[] = {
    longBinary(u"Visit Numbers"),
    // The key: speciality key, kind prefix and the person's name. Wide enough for the longest
    // key the program writes (a 17-character speciality key, a 6-character prefix and a
    // 40-character name), so that no visit is ever left out of the index.
    text(u"spname", 64),
    longInteger(u"Visit Count"),
    date(u"Last Visit Date"),
};
constexpr IndexLayout visitIndexes[] = {primaryKey(u"spname")};

constexpr FieldLayout operationFields[] = {
    longBinary(u"OpNot"),
    longBinary(u"Operation"),
    longBinary(u"Diagnosis"),
    longBinary(u"HP Diagnosis"),
    longBinary(u"Complication"),
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Picture1", 255),
    text(u"Picture2", 255),
    text(u"Picture3", 255),
    text(u"Picture4", 255),
    text(u"Picture5", 255),
    text(u"Picture6", 255),
    text(u"Assistant1", 40),
    text(u"Assistant2", 40),
    text(u"Assistant3", 40),
    text(u"anes'thetist1", 40),
    text(u"anes'thetist2", 40),
    text(u"Nurse1", 40),
    text(u"Nurse2", 40),
    text(u"Nurse3", 40),
    text(u"Hospital", 100),
    text(u"Anesthetize", 200),
    text(u"Prodiagnosis", 100),
    text(u"Fee", 20),
    text(u"Mov", 255),
};
// The person's records are read by name after every save and delete.
constexpr IndexLayout operationIndexes[] = {primaryKey(u"Count"), {u"Name", u"Name"}};

constexpr FieldLayout persantilFields[] = {
    longBinary(u"Physical Exam"),
    longBinary(u"Advice"),
    text(u"Name", 40),
    date(u"Date"),
    longInteger(u"Count"),
    integer(u"Speciality"),
    numberText(u"Weight", 8),
    numberText(u"Height", 8),
    numberText(u"Head", 8),
    numberText(u"Chest", 8),
    numberText(u"Abdomen", 8),
};
// The person's visits are read by name when the growth record window opens and after every
// save and delete.
constexpr IndexLayout persantilIndexes[] = {primaryKey(u"Count"), {u"Name", u"Name"}};

constexpr FieldLayout vaccineFields[] = {
    text(u"Name", 40),
    date(u"Date"),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Vaccin", 50),
    text(u"Firm", 50),
    text(u"Note", 150),
};
constexpr IndexLayout vaccineIndexes[] = {primaryKey(u"Count")};

constexpr FieldLayout gravidFields[] = {
    text(u"Name", 40),
    date(u"Date"),
    date(u"LM Date"),
    text(u"Date of Married", 10),
    date(u"Date of Operation"),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"H Blood Group", 10),
    text(u"G", 2),
    text(u"P", 2),
    text(u"Y", 2),
    text(u"A", 2),
    text(u"C", 2),
    text(u"Alchol", 20),
    text(u"Smoke", 20),
    text(u"Drug", 20),
    text(u"XR", 20),
    text(u"Inter Marriage", 30),
    text(u"Past Illness", 250),
    text(u"Family History", 250),
    text(u"Operation Note", 255),
    text(u"operation", 3),
    text(u"Baby's name", 20),
    text(u"Address", 100),
};
// The pregnancies and their control visits are indexed by name too: a save reads the person's
// rows again, and deleting a pregnancy looks for the person's later one.
constexpr IndexLayout gravidIndexes[] = {primaryKey(u"Count"), {u"Name", u"Name"}};

constexpr FieldLayout gravidControlFields[] = {
    longBinary(u"Complain"),
    longBinary(u"Physical Exam"),
    longBinary(u"Test"),
    longBinary(u"Advice"),
    text(u"Name", 40),
    date(u"Date"),
    text(u"Fee", 20),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"operation", 15),
};
constexpr IndexLayout gravidControlIndexes[] = {primaryKey(u"Count"), {u"Name", u"Name"}};

constexpr FieldLayout lensFields[] = {
    text(u"Eye", 10),
    text(u"number", 10),
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    text(u"Fee", 20),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Firm", 50),
    text(u"Lens", 50),
    text(u"Dioptr", 10),
    text(u"Diameter", 10),
    text(u"Color", 20),
    text(u"Cost price", 30),
    text(u"Price", 30),
    // The record number of the stock item the sale's lenses were taken from (Null: none), so
    // that a change or delete gives them back to that item whatever its fields say.
    addedLongInteger(u"Stock Item"),
};
// The lens sale search reads a speciality's sales by date: it walks this index in the order it
// lists them, never the whole table. A file made before gains it at its opening; a build before
// it reads and writes the file as ever, the engine keeping the index for it.
constexpr IndexLayout lensIndexes[] = {primaryKey(u"Count"), plainIndex(u"SpecialityDate", u"Speciality;Date;Count")};

constexpr FieldLayout lensStockFields[] = {
    text(u"Firm", 50),
    text(u"Lens", 50),
    text(u"Dioptr", 10),
    text(u"Diameter", 10),
    text(u"Color", 20),
    text(u"Cost price", 30),
    text(u"Price", 30),
    text(u"Stock", 20),
    longInteger(u"Count"),
};
constexpr IndexLayout lensStockIndexes[] = {primaryKey(u"Count")};

constexpr FieldLayout hospitalsFields[] = {
    text(u"Hospital", 100),
};
constexpr IndexLayout hospitalsIndexes[] = {primaryKey(u"Hospital")};

constexpr FieldLayout motorFields[] = {
    longBinary(u"motortxt"),
    text(u"Name", 40),
};
constexpr IndexLayout motorIndexes[] = {primaryKey(u"Name")};

constexpr FieldLayout echoFields[] = {
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Fee", 20),
    numberText(u"Height", 4),
    numberText(u"Weight", 4),
    text(u"File Number", 10),
    text(u"Method", 60),
    text(u"Windows", 40),
    text(u"Aorta", 10),
    text(u"Left V çıkış Yolu", 10),
    text(u"Left Atrium", 10),
    text(u"Left ventricle(systole)", 10),
    text(u"Left ventricle(diastole)", 10),
    text(u"Right ventricle(sırtüstü)", 10),
    text(u"Right ventricle(Left)", 10),
    text(u"Mitral annulus", 10),
    text(u"Aorta annulus", 10),
    text(u"Right Atrium", 10),
    text(u"Saptum basal(diastole)", 10),
    text(u"Saptum basal(systole)", 10),
    text(u"Posterior(diastole)", 10),
    text(u"Posterior(systole)", 10),
    text(u"Pulmonary arter", 10),
    text(u"Oransal Kısalma", 10),
    text(u"Atım Oranı", 10),
    text(u"End Diastolic Volum", 10),
    text(u"End Systolic Volum", 10),
    text(u"Cardiac Output", 10),
    text(u"Atım indeksi", 10),
    text(u"Kalp çıktısı", 10),
    text(u"Heart beat", 10),
    text(u"MVP", 10),
    text(u"MDZ", 10),
    text(u"IVRZ", 10),
    text(u"MBYZ", 10),
    text(u"E/A", 10),
    text(u"AY Eğimi", 10),
    text(u"AYBYZ", 10),
    text(u"Pulmoner V max", 10),
    text(u"Triküspit V max", 10),
    text(u"Aort V max", 10),
    text(u"Mitral E", 10),
    text(u"Mitral A", 10),
    text(u"Diagnosis", 100),
    text(u"Explanation", 200),
    text(u"Picture1", 255),
    text(u"Picture2", 255),
    text(u"Picture3", 255),
    text(u"Picture4", 255),
    text(u"Picture5", 255),
    text(u"Picture6", 255),
    text(u"Mov", 255),
};
// The person's records are read by name after every save and delete.
constexpr IndexLayout echoIndexes[] = {primaryKey(u"Count"), {u"Name", u"Name"}};

constexpr FieldLayout angioFields[] = {
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Fee", 20),
    text(u"Picture1", 255),
    text(u"Picture2", 255),
    text(u"Picture3", 255),
    text(u"Picture4", 255),
    text(u"Picture5", 255),
    text(u"Picture6", 255),
    text(u"Sex", 15),
    numberText(u"Weight", 8),
    numberText(u"Height", 8),
    text(u"Vicut Yüzeyi", 20),
    text(u"Kayıt no", 20),
    text(u"Test no", 20),
    text(u"Assistant1", 40),
    text(u"Assistant2", 40),
    text(u"Referance", 40),
    text(u"Hospital", 100),
    text(u"Indication", 100),
    text(u"Giriş Yeri", 100),
    text(u"Contrast material", 100),
    text(u"drug", 100),
    text(u"Left Ventricle Press(0)", 20),
    text(u"Left Ventricle Press(1)", 20),
    text(u"Left Atrium", 20),
    text(u"Aorta", 20),
    text(u"Pulmonary capillary", 20),
    text(u"Pulmonary artery", 20),
    text(u"Right Atrium", 20),
    text(u"Right Ventricle", 20),
    text(u"Stroke volume", 20),
    text(u"Other", 20),
    text(u"Left Ventricle", 250),
    text(u"Coronary arteries", 250),
    text(u"Diagnosis", 250),
    text(u"Decision", 250),
    text(u"Picture7", 255),
    text(u"Picture8", 255),
    text(u"Mov", 255),
};
constexpr IndexLayout angioIndexes[] = {primaryKey(u"Count"), {u"Name", u"Name"}};

constexpr FieldLayout eforFields[] = {
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Fee", 20),
    text(u"Picture1", 255),
    text(u"Picture2", 255),
    text(u"Picture3", 255),
    text(u"Picture4", 255),
    text(u"Picture5", 255),
    text(u"Picture6", 255),
    text(u"drug", 80),
    text(u"procedure", 30),
    numberText(u"Heart rate", 3),
    text(u"End the exercise", 80),
    text(u"ECG", 80),
    text(u"Chest pain", 30),
    text(u"Arrhythmia type", 30),
    text(u"Arrhythmia time", 30),
    numberText(u"Systol(0)", 3),
    numberText(u"Diastol(0)", 3),
    numberText(u"Systol(max)", 3),
    numberText(u"Diastol(max)", 3),
    text(u"MET", 80),
    text(u"Exercise time", 80),
    text(u"Other", 80),
    text(u"ST depression type", 30),
    text(u"ST depression time", 30),
    text(u"ST segment elevation", 30),
    text(u"Explaination", 250),
};
constexpr IndexLayout eforIndexes[] = {primaryKey(u"Count")};

constexpr FieldLayout analyzeFields[] = {
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Test", 100),
    text(u"result", 100),
    text(u"Unit", 10),
    text(u"Min", 10),
    text(u"Max", 10),
    text(u"Fee", 20),
};
// The index on the name finds a person's results when their visit-index row is written. The
// index on the test serves the laboratory-test search of one test across all persons: it holds
// the speciality, the date, the result, the number and the name too, so the search reads a
// test's results of a speciality (within a period) from the index alone, never the rows.
constexpr IndexLayout analyzeIndexes[] = {
    primaryKey(u"Count"), {u"Name", u"Name"}, {u"Test", u"Test;Speciality;Date;result;Count;Name"}};

constexpr FieldLayout pathologyFields[] = {
    longBinary(u"Makroscopi"),
    longBinary(u"Microscopi"),
    longBinary(u"Diagnosis"),
    longBinary(u"Yorum"),
    text(u"Name", 40),
    date(u"Date"),
    text(u"Doctor", 40),
    longInteger(u"Count"),
    integer(u"Speciality"),
    text(u"Fee", 20),
    text(u"Alınma Yeri", 100),
    text(u"Alınma Şekli", 100),
    text(u"klinik tanı", 100),
    text(u"klinik bulgu", 100),
    text(u"Referance", 50),
    text(u"Corvane Center", 100),
    date(u"Biopsi Date"),
    text(u"Picture1", 255),
    text(u"Picture2", 255),
    text(u"Picture3", 255),
    text(u"Picture4", 255),
    text(u"Picture5", 255),
    text(u"Picture6", 255),
};
// The person's records are read by name after every save and delete.
constexpr IndexLayout pathologyIndexes[] = {primaryKey(u"Count"), {u"Name", u"Name"}};

constexpr FieldLayout referanceFields[] = {
    text(u"Referance", 40),
};
constexpr IndexLayout referanceIndexes[] = {primaryKey(u"Referance")};

constexpr FieldLayout corvaneCenterFields[] = {
    text(u"Corvane Center", 100),
};
constexpr IndexLayout corvaneCenterIndexes[] = {primaryKey(u"Corvane Center")};

constexpr FieldLayout tblWarnFields[] = {
    text(u"name", 50),
    text(u"warn", 250),
};
constexpr IndexLayout tblWarnIndexes[] = {primaryKey(u"name")};

constexpr FieldLayout tblRemFields[] = {
    counter(u"id"),
    text(u"name", 50),
    date(u"rem_date"),
    text(u"subject", 100),
    text(u"explanation", 250),
    text(u"outcome", 250),
};
// The call list reads the reminders of a day, and a person's reminders are read by name.
constexpr IndexLayout tblRemIndexes[] = {primaryKey(u"id"), plainIndex(u"rem_date", u"rem_date"),
                                         plainIndex(u"name", u"name")};

// The highest record number ever given in a table whose numbers are never given again (the
// biopsy numbers of `Pathology`), kept so that deleting the highest record frees no number.
constexpr FieldLayout givenNumbersFields[] = {
    text(u"Table Name", 64),
    longInteger(u"Highest"),
};
constexpr IndexLayout givenNumbersIndexes[] = {primaryKey(u"Table Name")};

// clang-format on

// The tables in creation order.
constexpr TableLayout tables[] = {
    {u"Physical Exam", physicalExamFields, physicalExamIndexes},
    {u"Doctors", doctorsFields, doctorsIndexes},
    {u"drug", drugFields, drugIndexes},
    {u"Tests", testsFields, testsIndexes},
    {u"Visit", visitFields, visitIndexes},
    {u"Operation", operationFields, operationIndexes},
    {u"Persantil", persantilFields, persantilIndexes},
    {u"Vaccine", vaccineFields, vaccineIndexes},
    {u"Gravid", gravidFields, gravidIndexes},
    {u"Gravid Control", gravidControlFields, gravidControlIndexes},
    {u"Lens", lensFields, lensIndexes},
    {u"Lens Stock", lensStockFields, lensStockIndexes},
    {u"Hospitals", hospitalsFields, hospitalsIndexes},
    {u"Motor", motorFields, motorIndexes},
    {u"Echo", echoFields, echoIndexes},
    {u"Angio", angioFields, angioIndexes},
    {u"Efor", eforFields, eforIndexes},
    {u"Analyze", analyzeFields, analyzeIndexes},
    {u"Pathology", pathologyFields, pathologyIndexes},
    {u"Referance", referanceFields, referanceIndexes},
    {u"Corvane Center", corvaneCenterFields, corvaneCenterIndexes},
    {u"tblWarn", tblWarnFields, tblWarnIndexes},
    {u"tblRem", tblRemFields, tblRemIndexes},
    {u"Given Numbers", givenNumbersFields, givenNumbersIndexes},
};

} // namespace

const DatabaseLayout& mainSchema()
{
    static constexpr DatabaseLayout layout{u"Corvane.mdb", u";LANGID=0x0409;CP=1252;COUNTRY=0", tables};
    return layout;
}

} // namespace schema

// The examination window's binding table and menus.

#include "core/ProgramVariables.h"
#include "exam/ExamReport.h"
#include "exam/ExamTables.h"
#include "exam/FrmExam.h"
#include "recordkit/FeeText.h"
#include "recordkit/MediaPaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using recordkit::FieldBinding;
using recordkit::FieldRules;
using recordkit::Pattern;
using recordkit::PrintRole;

namespace {

// Rules of the table: the complaint and the history are shown trimmed; the eye values, the
// ECG and the chest film are written as typed; every other text is written trimmed.
constexpr FieldRules shownTrimmed{.trimOnLoad = true};
// The default rules under a name. Rows that write {} or leave the rules out get the same.
constexpr FieldRules plain{};
// Marks values that tend to outlast one visit, such as past and family history, height, weight and
// marital status. Complaint, diagnosis and therapy do not have it.
constexpr FieldRules carried{.carriedOver = true};
// The same rule as `asTyped` under its own name, so a change meant for the eye values leaves the
// ECG and the chest film alone.
constexpr FieldRules eye{.trimOnSave = false};
// Spaces at the ends of the ECG and chest film texts are kept when the visit is saved.
constexpr FieldRules asTyped{.trimOnSave = false};

// Adds a length limit to a set of rules. The rules come in by value, so the shared constants stay
// unchanged: limited(3, carried) has a limit of 3 and is carried over, while `carried` itself
// still has no limit from here.
constexpr FieldRules limited(int characters, FieldRules rules = {})
{
    // Replaces a limit the given rules may already hold; the other rules pass through untouched.
    rules.boxLimit = characters;
    return rules;
}

// The heading is the name of a caption, as in "lsikayet", not the text to print. The block
// defaults to the core of the report, where the rows using this helper belong.
constexpr PrintRole titled(const char* heading, int block = examreport::core)
{
    return {Pattern::Titled, heading, block};
}

// Takes no default block, so each row names its own, even the control row, which belongs to the
// core.
constexpr PrintRole titledAsIs(const char* heading, int block)
{
    return {Pattern::TitledAsIs, heading, block};
}

// These rows share the gynaecology block, so only the rank tells them apart. The table lists P, G,
// Y, A, C, but their ranks 2, 1, 3, 4, 5 put them in the order G, P, Y, A, C. A new row of this
// kind needs a rank not yet taken.
constexpr PrintRole inLine(const char* heading, int rank)
{
    return {Pattern::InLine, heading, examreport::gynaecology, rank};
}

// Used for the physical examination alone. The heading is null here and in inBlock, so code that
// reads a heading has to look at the pattern first.
constexpr PrintRole custom(int block)
{
    return {Pattern::Custom, nullptr, block};
}

// Places a value in a block without a heading of its own; the eye values and the risk factor check
// boxes use it.
constexpr PrintRole inBlock(int block)
{
    return {Pattern::InBlock, nullptr, block};
}

// The otoscopy caption followed by the side word.
constexpr PrintRole otoscopy(const char* side)
{
    // Both ears share one caption and differ only in the side word, "sag" or "Sol". The 0 is the
    // rank, which plays no part here but has to be given to reach the side in the positional list.
    return {Pattern::TitledAsIs, "LOtoskopi", examreport::earNoseThroat, 0, side};
}

} // namespace

// Each row joins a control, its name, its database field, its place and container, its rules and
// its print role. Places are relative to the container: the ECG and chest film boxes have equal
// coordinates yet lie in different frames. Control names must be unique, because the steps after
// the table find rows by name; field names need not be, as "Physical Exam6" serves two boxes. Rows
// without a role, such as pulse, fee or date, keep the default one. Moving a row changes the
// snapshot order.
std::vector<FieldBinding> FrmExam::bindingTable()
{
    using namespace examreport;
    // In the order of the change snapshot. The film path takes no part in the snapshot.
    // clang-format off
    std::vector<FieldBinding> table{
        {txtşikayet, "txtşikayet", "Complain", {1320, 60, 3080, 600, "PGenel"}, shownTrimmed, titled("lsikayet")},
        {Txthikaye, "Txthikaye", "History", {5720, 60, 3080, 600, "PGenel"}, shownTrimmed, titled("LHikaye")},
        {txtözgeçmiş, "txtözgeçmiş", "Past Illness", {1320, 720, 3080, 600, "PGenel"}, carried, titled("lozgecmis")},
        {txtsoygeçmiş, "txtsoygeçmiş", "Family History", {5720, 720, 3080, 600, "PGenel"}, carried,
         titled("lsoygecmis")},
        {txtnabız, "txtnabız", "Pulse", {660, 1350, 450, 285, "PGenel"}, limited(3)},
        {txtsistol, "txtsistol", "Systol", {1920, 1350, 450, 285, "PGenel"}, limited(3)},
        {txtdiastol, "txtdiastol", "Diastol", {2400, 1350, 450, 285, "PGenel"}, limited(3)},
        {txtateş, "txtateş", "Fever", {3480, 1350, 500, 285, "PGenel"}, limited(4)},
        {txtboy, "txtboy", "Height", {4560, 1350, 450, 285, "PGenel"}, limited(3, carried)},
        {txtkilo, "txtkilo", "Weight", {5640, 1350, 450, 285, "PGenel"}, limited(3, carried)},
        {txtfizikmuayene, "txtfizikmuayene", "Physical Exam1", {1320, 1740, 7480, 600, "PGenel"}, {},
         custom(core)},
        {txttahlil, "txttahlil", "Test", {1320, 2400, 3080, 600, "PGenel"}, {}, titled("LTetkik")},
        {txtteşhis, "txtteşhis", "Diagnosis", {5720, 2400, 3080, 600, "PGenel"}, {}, titled("lteshis")},
        {txttedavi, "txttedavi", "Therapy", {1320, 3060, 3080, 600, "PGenel"}, {}, titled("LTedavi")},
        {txtöneri, "txtöneri", "Advice", {5720, 3060, 3080, 600, "PGenel"}, {}, titled("loneri")},
        {txtkontrol, "txtkontrol", "Control", {1320, 3720, 3080, 480, "PGenel"}, plain,
         titledAsIs("LKontrol", core)},
        {comdoktor, "comdoktor", "Doctor", {3720, 345, 2300, 315, "Picture1"}},
        {txtücret, "txtücret", "Fee", {5460, 660, 700, 285, "Picture1"}},
        {txttarih, "txttarih", "Date", {3720, 30, 1400, 315, "Picture1"}},
        {txtoralkavite, "txtoralkavite", "Physical Exam2", {1680, 120, 6900, 600, "FKBB"}, {},
         titledAsIs("LOralkavite", earNoseThroat)},
        {Txtnazalkavite, "Txtnazalkavite", "Physical Exam3", {1680, 780, 6900, 600, "FKBB"}, {},
         titledAsIs("LNazalkavite", earNoseThroat)},
        {txtSağotoskopi, "txtSağotoskopi", "Physical Exam4", {1680, 1440, 3000, 600, "FKBB"}, {}, otoscopy("sag")},
        {txtSolotoskopi, "txtSolotoskopi", "Physical Exam5", {5580, 1440, 3000, 600, "FKBB"}, {}, otoscopy("Sol")},
        {TxtBoyun, "TxtBoyun", "Physical Exam6", {1680, 2100, 6900, 600, "FKBB"}, {},
         titledAsIs("LBoyun", earNoseThroat)},
        {ComMedeniDurum, "ComMedeniDurum", "Marital status", {1680, 90, 2000, 315, "FKado"}, carried,
         titledAsIs("LMedenidurum", gynaecology)},
        {TxtİAT, "TxtİAT", "Menarche", {1680, 450, 1200, 285, "FKado"}, limited(10, carried),
         titledAsIs("LİAT", gynaecology)},
        {TxtSAT, "TxtSAT", "LMD", {1680, 810, 1200, 285, "FKado"}, limited(10),
         titledAsIs("LSAT", gynaecology)},
        {TxtAdedleri, "TxtAdedleri", "Menstrual period", {1680, 1170, 2000, 285, "FKado"}, limited(20, carried),
         titledAsIs("LAdedleri", gynaecology)},
        {txtDismenore, "txtDismenore", "Dismenore", {1680, 1530, 2000, 285, "FKado"}, limited(20, carried),
         titledAsIs("LDismenore", gynaecology)},
        {txtvaginalakıntı, "txtvaginalakıntı", "Discharge", {1680, 1890, 2000, 285, "FKado"},
         limited(20, carried), titledAsIs("LVaginalAkıntı", gynaecology)},
        // In the gynaecology layout the contraception takes the field of the neck finding.
        {txtkorunma, "txtkorunma", "Physical Exam6", {4000, 420, 4600, 900, "FKado"}},
        {txtdiğer, "txtdiğer", "Other", {4000, 1740, 4600, 285, "FKado"}, limited(250),
         titledAsIs("LDiğer", gynaecology)},
        {txtp, "txtp", "P", {4920, 2400, 360, 285, "FKado"}, limited(2, carried), inLine("LP", 2)},
        {txtg, "txtg", "G", {4220, 2400, 360, 285, "FKado"}, limited(2, carried), inLine("LG", 1)},
        {txty, "txty", "Y", {5620, 2400, 360, 285, "FKado"}, limited(2, carried), inLine("LY", 3)},
        {txta, "txta", "A", {6320, 2400, 360, 285, "FKado"}, limited(2, carried), inLine("LA", 4)},
        {txtc, "txtc", "C", {7020, 2400, 360, 285, "FKado"}, limited(2, carried), inLine("LC", 5)},
        {txtgörmesağ, "txtgörmesağ", "Eye1", {2000, 450, 2200, 285, "FGoz"}, limited(20, eye), inBlock(eyes)},
        {txtgörmesol, "txtgörmesol", "Eye2", {4400, 450, 2200, 285, "FGoz"}, limited(20, eye), inBlock(eyes)},
        {txttasgörsağ, "txttasgörsağ", "Eye3", {2000, 810, 2200, 285, "FGoz"}, limited(20, eye), inBlock(eyes)},
        {txttasgörsol, "txttasgörsol", "Eye4", {4400, 810, 2200, 285, "FGoz"}, limited(20, eye), inBlock(eyes)},
        {txtgözlüksağ, "txtgözlüksağ", "Eye5", {2000, 1170, 2200, 285, "FGoz"}, limited(20, eye), inBlock(eyes)},
        {txtgözlüksol, "txtgözlüksol", "Eye6", {4400, 1170, 2200, 285, "FGoz"}, limited(20, eye), inBlock(eyes)},
        {txthorizontalsağ, "txthorizontalsağ", "Eye7", {2000, 1950, 2200, 285, "FGoz"}, limited(20, eye),
         inBlock(eyes)},
        {txthorizontalsol, "txthorizontalsol", "Eye8", {4400, 1950, 2200, 285, "FGoz"}, limited(20, eye),
         inBlock(eyes)},
        {txtverticalsağ, "txtverticalsağ", "Eye9", {2000, 2310, 2200, 285, "FGoz"}, limited(20, eye),
         inBlock(eyes)},
        {txtverticalsol, "txtverticalsol", "Eye10", {4400, 2310, 2200, 285, "FGoz"}, limited(20, eye),
         inBlock(eyes)},
        {txtekg, "txtekg", "ECG", {120, 300, 3960, 285, "LEKG"}, limited(250, asTyped), titledAsIs("LEKG", heart)},
        {txttele, "txttele", "Tele", {120, 300, 3960, 285, "LTele"}, limited(250, asTyped),
         titledAsIs("LTele", heart)},
        {ChkHT, "ChkHT", "HT", {240, 360, 1500, 255, "LRiskFaktörleri"}, plain, inBlock(heart)},
        {ChkDM, "ChkDM", "DM", {1800, 360, 1500, 255, "LRiskFaktörleri"}, plain, inBlock(heart)},
        {ChkHiperlipemi, "ChkHiperlipemi", "HL", {3360, 360, 1700, 255, "LRiskFaktörleri"}, plain, inBlock(heart)},
        {Chksigara, "Chksigara", "Smoke", {5160, 360, 1500, 255, "LRiskFaktörleri"}, plain, inBlock(heart)},
        {Chkstres, "Chkstres", "Stress", {6840, 360, 1600, 255, "LRiskFaktörleri"}, plain, inBlock(heart)},
    };
    // clang-format on
    // The picture and film paths after the date.
    const auto date = std::find_if(table.begin(), table.end(),
                                   [](const FieldBinding& row) { return row.control == QLatin1String("txttarih"); });
    // Built as a separate vector first, so the table is not touched while the position of the date
    // row is still needed. The addresses of the path members are passed here, not their present
    // values.
    std::vector<FieldBinding> paths = recordkit::mediaPathBindings({&txtp1, &txtp2, &txtp3, &txtp4, &txtp5, &txtp6},
                                                                   txtmov, "Frame1");
    // The row named "txttarih" has to exist: without it the search gives end(), and one past that
    // is no valid position. The insertion may move the table's storage, so `date` must not be used
    // after this line, nor the moved rows in `paths`.
    table.insert(date + 1, std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));

    // Runs after the insertion, when rows no longer move. The two conditions are opposites, so one
    // and only one of the two boxes serves the shared field at a time. They are evaluated when
    // asked, not now, so a later change of layout counts. isHidden looks at the frame's own hidden
    // state, whereas isVisible would also be false while the window itself is not yet shown, and
    // the wrong box would then be chosen during loading.
    for (FieldBinding& row : table) {
        // Physical Exam6 is the contraception while the gynaecology frame is shown, the neck
        // finding otherwise: only the box of the frame the layout shows loads and writes it, so
        // a reopened visit never shows (nor prints) the contraception as a neck finding.
        if (row.control == QLatin1String("txtkorunma"))
            row.applies = [this] { return !FKado->isHidden(); };
        else if (row.control == QLatin1String("TxtBoyun"))
            row.applies = [this] { return FKado->isHidden(); };
    }
    // Two rows hold lambdas with `this`, so the table must not be used after the window is gone.
    return table;
}

namespace {

using M = controls::MenuEntry;

// clang-format off
const controls::MenuEntry examMenus[] = {
    {M::Menu, "MnuDosya", nullptr},
    {M::Item, "mnuyeni", "MnuDosya", "F2"},
    {M::Item, "mnukaydet", "MnuDosya", "F3"},
    {M::Item, "mnusil", "MnuDosya"},
    {M::Separator, "cizgi1", "MnuDosya"},
    {M::Item, "mnuyazıtipi", "MnuDosya"},
    {M::Item, "mnuyazıcıayarları", "MnuDosya"},
    {M::Item, "mnuşablon", "MnuDosya"},
    {M::Item, "mnuonizleme", "MnuDosya"},
    {M::Item, "mnuyazdır", "MnuDosya"},
    {M::Separator, "cizgi2", "MnuDosya"},
    {M::Item, "mnuçık", "MnuDosya"},
    {M::Menu, "mnudüzen", nullptr},
    {M::Item, "mnugerial", "mnudüzen"},
    {M::Separator, "mnucizgi3", "mnudüzen"},
    {M::Item, "mnukes", "mnudüzen"},
    {M::Item, "mnukopyala", "mnudüzen"},
    {M::Item, "mnuyapıştır", "mnudüzen"},
    {M::Separator, "cizgi9", "mnudüzen"},
    {M::Item, "mnulistedüzenle", "mnudüzen"},
    {M::Menu, "mnupencere", nullptr},
    {M::Item, "mnumuayenedökümü", "mnupencere"},
    {M::Separator, "mnucizgi5", "mnupencere"},
    {M::Item, "mnureçete", "mnupencere"},
    {M::Item, "mnugözlükreçetesi", "mnupencere"},
    {M::Item, "mnuistem", "mnupencere"},
    {M::Item, "mnuresim", "mnupencere"},
    {M::Item, "mnufilm", "mnupencere"},
    {M::Separator, "cizgi7", "mnupencere"},
    {M::Item, "mnuasi", "mnupencere"},
    {M::Item, "mnufizikgelişme", "mnupencere"},
    {M::Item, "mnumotmengelişme", "mnupencere"},
    {M::Item, "mnugebetakip", "mnupencere"},
    {M::Item, "mnuameliyat", "mnupencere"},
    {M::Item, "mnulens", "mnupencere"},
    {M::Item, "mnulensstok", "mnupencere"},
    {M::Item, "mnueko", "mnupencere"},
    {M::Item, "mnuefor", "mnupencere"},
    {M::Item, "mnuanjiyo", "mnupencere"},
    {M::Item, "mnutest", "mnupencere"},
    {M::Item, "mnusigara", "mnupencere"},
    {M::Separator, "mnucizgi8", "mnupencere"},
    {M::Menu, "mnuhastalıklar", "mnupencere"},
    {M::Item, "smnuyeni", "mnuhastalıklar"},
    {M::Item, "smnuaç", "mnuhastalıklar"},
    {M::Item, "mnuwarn", "mnupencere"},
    {M::Menu, "mnureminding", "mnupencere"},
    {M::Item, "mnuekle", "mnureminding"},
    {M::Item, "mnufind", "mnureminding"},
    {M::Menu, "mnuyardım", nullptr},
    {M::Item, "mnuyardım1", "mnuyardım", "F1"},
    {M::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

} // namespace

// Each entry gives its kind, its name, the name of its parent menu and, for a few, a shortcut key.
// A null parent marks a menu of the bar itself; "mnuhastalıklar" and "mnureminding" name
// "mnupencere" instead and so open as submenus inside it. Every parent stands before its children,
// and entries of one menu follow the order in which they are listed. Separators have names too.
std::span<const controls::MenuEntry> examMenuEntries()
{
    // The span only points at the array, which lives as long as the program, so callers may keep
    // it. Its length comes from the array type, so a new entry needs no count to be changed.
    return examMenus;
}

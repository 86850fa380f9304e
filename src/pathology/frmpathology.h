#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/TabStrip.h"
#include "platform/ui/CommonDialog.h"
#include "recordkit/RecordWindow.h"

#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace controls {
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace recordkit {
class LookupBoxes;
}
namespace richtext {
class RichTextBox;
}

// The pathology report window: the pathology reports of the current person, one row of
// `Pathology` each, its record number `Count` the biopsy number. The report date, doctor and
// fee stand in the top band; the biopsy tab holds the biopsy date and number and the request
// (where and how the specimen was taken, the clinical diagnosis and finding, the referring
// doctor and department), the report tab the macroscopic and microscopic findings, the
// pathological diagnosis and a comment. It is built as the operation window is, with three
// lookup boxes, a biopsy number that is never given twice, a header block of the person on
// its printed page and the disease documents of the document editor.
//
// The window keeps record 18 of Data/setting.dat (template, report font, signature), its size
// and state under "<speciality>Pathology Width", "Pathology Height" and "Pathology
// WindowState", and its last tab under "TS" of the speciality's section.
class frmpathology : public RecordWindow {
    Q_OBJECT

public:
    frmpathology();
    ~frmpathology() override;

    void onLoad() override;
    void onUnload() override;

    void menuikon();
    void TabStrip1_Click();
    void tbToolBar_ButtonClick(const QString& key);
    void mnuresim_Click();
    void mnudöküm_Click();
    void smnuyeni_Click();
    void smnuaç_Click();
    // The lookup lists of the referring doctors and of the referring departments (the rows of
    // `Corvane Center` that begin with "#" belong to other windows and are left out).
    void ListGönönderendok();
    void ListGönderenböl();
    // The report body printed under the header block: the findings that hold text, each
    // captioned two points above the report font.
    void YazıPrint();
    // The window's age text, of the birth entry in `dogumbilgisi` at the date in `hesaptarihi`:
    // whole months, parts of nought left out (WholeMonthsAge.h), the empty text on the birth
    // day itself; none without a readable birth entry.
    static std::optional<QString> YHYaş();

    // --- Controls -------------------------------------------------------------------------
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    QFrame* Picture1 = nullptr; // the top band
    controls::ElidedLabel* lblisim = nullptr;
    QLabel* lbltarih = nullptr;
    QLabel* Lblyaş = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* Ldoktor = nullptr;
    QComboBox* comdoktor = nullptr;
    QLabel* LÜcret = nullptr;
    QLineEdit* txtücret = nullptr;
    QListWidget* Lsttarihler = nullptr;
    controls::TabStrip* TabStrip1 = nullptr;

    QFrame* PBiyopsi = nullptr; // the biopsy tab's panel
    QLabel* LGelTar = nullptr;
    controls::DateBox* txtGelTar = nullptr;
    QLabel* Lblbiyopsino = nullptr;
    QLabel* LAlınmayeri = nullptr;
    QLineEdit* txtAlınmayeri = nullptr;
    QLabel* LAlınmaşekli = nullptr;
    QLineEdit* txtAlınmaşekli = nullptr;
    QLabel* LKliniktanı = nullptr;
    QLineEdit* txtKliniktanı = nullptr;
    QLabel* LKlinikbulgu = nullptr;
    QLineEdit* txtKlinikbulgu = nullptr;
    QLabel* LGönderendoktor = nullptr;
    QComboBox* comgönderendoktor = nullptr;
    QLabel* LGönderenbölüm = nullptr;
    QComboBox* comgönderenbölüm = nullptr;

    QFrame* PRapor = nullptr; // the report tab's panel
    QLabel* Lmakroskopikbulgu = nullptr;
    QPlainTextEdit* txtmakroskopi = nullptr;
    QLabel* Lmikroskopikbulgu = nullptr;
    QPlainTextEdit* txtmikroskopi = nullptr;
    QLabel* LPatolojiktanı = nullptr;
    QPlainTextEdit* txttanı = nullptr;
    QLabel* LYorum = nullptr;
    QPlainTextEdit* txtyorum = nullptr;

    QFrame* Frame1 = nullptr; // hidden: the window's working controls
    QLineEdit* txtnumara = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* Lstönlist = nullptr;
    QLabel* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    QLineEdit* txtp1 = nullptr;
    QLineEdit* txtp2 = nullptr;
    QLineEdit* txtp3 = nullptr;
    QLineEdit* txtp4 = nullptr;
    QLineEdit* txtp5 = nullptr;
    QLineEdit* txtp6 = nullptr;

    ui::CommonDialog dlgCommonDialog;

    // --- Page --------------------------------------------------------------------------
    // The page's margin is the pathology page's own, 700 twips, whatever other printouts use.
    ReportPageOptions pageOptions() const override;
    // The template's heading with the name line at Y 1200 and the header block from Y 1650
    // (300 on templates 0 and 5); template 9 is the letterhead with the signature, without
    // the name line.
    void heading(ReportPage& page) override;
    // The header block under the template's heading: the person, the age at the biopsy date
    // and the sex, the clinical diagnosis and finding, the report date and the referring
    // doctor, ruled apart.
    void beforeBody(ReportPage& page) override;
    void body(ReportPage& page) override;
    using RecordWindow::body; // the window's area below its menu bar

protected:
    // The summary of a report: its request, a separator, all four findings.
    std::vector<recordkit::ReportBlock> reportBlocks() const override;
    void beforeRecordWritten() override;
    void numberShown() override;
    void newRecordPrepared() override;
    void refreshAge() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    void personTakingUp() override;

private:
    void placeControls();
    std::vector<recordkit::FieldBinding> bindingTable();
    void connectEvents();
    void writeSummary(recordkit::ReportWriter& writer) const;
    void showBiopsyNumber();
    // Moves the composed report body so that its lines start at `left`, breaking where they
    // did.
    void moveBodyTo(int left);
    QString selectedTab() const;

    recordkit::LookupBoxes* lookups_ = nullptr;
};

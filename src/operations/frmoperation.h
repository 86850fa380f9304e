#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/ui/CommonDialog.h"
#include "recordkit/RecordWindow.h"

#include <span>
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

// The operation window: the operations of the current person in the current speciality, one
// row of `Operation` each: the date, operating doctor and fee in the top band; the surgical
// team (three assistants, two anaesthetists, three nurses), the hospital, the diagnoses, the
// anaesthesia, the operation, its note and its complications below. Its report is eight
// captioned lines of findings and the team in three groups, printed on the page template and
// summarised for all of a person's operations in the document editor.
//
// The window keeps record 10 of Data/setting.dat (template, report font, signature) and its
// size and state under "<speciality>Op Width", "Op Height" and "Op WindowState".
class frmoperation : public RecordWindow {
    Q_OBJECT

public:
    frmoperation();
    ~frmoperation() override;

    void onLoad() override;

    void menuikon();
    // The list editor on the lookup combo box that had the focus last.
    void mnulistedüzenle_Click();
    void mnuresim_Click();
    void mnuameliyatdökümü_Click();
    void tbToolBar_ButtonClick(const QString& key);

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
    QListWidget* Lstmuayeneler = nullptr;

    QFrame* Picture2 = nullptr; // the main area
    QLabel* LAsistan = nullptr;
    QLineEdit* txtasistan1 = nullptr;
    QLineEdit* Txtasistan2 = nullptr;
    QLineEdit* txtasistan3 = nullptr;
    QLabel* LAnastezist = nullptr;
    QLineEdit* txtanastezi1 = nullptr;
    QLineEdit* txtanastezi2 = nullptr;
    QLabel* LHemşire = nullptr;
    QLineEdit* txtHemşire1 = nullptr;
    QLineEdit* txtHemşire2 = nullptr;
    QLineEdit* txtHemşire3 = nullptr;
    QLabel* LHastane = nullptr;
    QComboBox* comhastane = nullptr;
    QLabel* Löntanı = nullptr;
    QLineEdit* txtöntanı = nullptr;
    QLabel* Lanastezişekli = nullptr;
    QLineEdit* txtanastezişekli = nullptr;
    QLabel* LAmeliyat = nullptr;
    QPlainTextEdit* txtameliyat = nullptr;
    QLabel* Lameliyatnotu = nullptr;
    QPlainTextEdit* txtameliyatnotu = nullptr;
    QLabel* lteshis = nullptr;
    QPlainTextEdit* txttanı = nullptr;
    QLabel* LHPTanı = nullptr;
    QPlainTextEdit* txtHPtanı = nullptr;
    QLabel* Lkomplikasyon = nullptr;
    QPlainTextEdit* txtkomplikasyon = nullptr;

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
    QLineEdit* txtmov = nullptr;

    ui::CommonDialog dlgCommonDialog;

protected:
    // The report: the eight findings, each captioned, then the team in three groups.
    std::vector<recordkit::ReportBlock> reportBlocks() const override;
    void beforeRecordWritten() override;
    void refreshAge() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    void personTakingUp() override;

private:
    void placeControls();
    std::vector<recordkit::FieldBinding> bindingTable();
    void connectEvents();
    void writeReport(recordkit::ReportWriter& writer) const;

    recordkit::LookupBoxes* lookups_ = nullptr; // the doctor and hospital boxes
};

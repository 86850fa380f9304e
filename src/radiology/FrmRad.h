#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/ui/CommonDialog.h"
#include "recordkit/RecordWindow.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace controls {
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace richtext {
class RichTextBox;
}
namespace formatting {
struct Controls;
}

// The radiology report window: the radiology reports of the current person, one row of
// `Physical Exam` each (several on one day allowed), written and formatted in a rich-text
// editor. A report may start from a sample document of Documents/Simples, carries up to six
// pictures and a film, and prints on the page template with letterhead, name line and
// signature over as many pages as it needs; the preview shows the same pages. The report's
// rich text and its plain text (which the radiology search reads) are stored; the sample's
// name travels with it.
//
// The window keeps the editor record 2 of Data/setting.dat with the document editor (size,
// state, typing format, template, signature) and record 9 (template, report font, signature)
// under its own name.
class FrmRad : public RecordWindow {
    Q_OBJECT

public:
    FrmRad();
    ~FrmRad() override;

    void onLoad() override;
    void onUnload() override;

    // --- Procedures -----------------------------------------------------------------------
    // The report box wraps its lines at 9300 twips, whatever the window's width.
    void textayarlari();
    // The editor's initial state: font lists, disabled commands, the typing indents.
    void YazıNormaller();
    void menuikon();
    // The sample chooser at start-up: offered when Documents/Simples holds anything.
    void ornekac();
    // The sample folder, Documents/Simples of the program folder.
    static QString sampleFolder();
    // The name of the sample the report was started from (`lblornek`).
    void setSampleName(const QString& name);

    // --- Commands -------------------------------------------------------------------------
    void mnuaç_Click();
    void mnumektup_Click();
    // The e-mail wizard with the report's text, under the name of its sample as the subject.
    void mnuemail_Click();
    void mnukaydet1_Click();
    void mnugerial_Click();
    void mnukes_Click();
    void mnukopyala_Click();
    void mnuyapıştır_Click();
    void mnusil_Click();
    void mnutümünüseç_Click();
    void mnubul_Click();
    void mnusonrakinibul_Click();
    void mnuyazıtipi_Click();
    void mnuresim_Click();
    void mnufilm_Click();
    void mnudöküm_Click();
    void tbToolbar1_ButtonClick(const QString& key);
    void tbToolbar2_ButtonClick(const QString& key);
    void rtfText_Change();
    void rtfText_SelChange();

    // A page of the text alone (template 0) starts its body at the margin's depth, Y 1150,
    // where the signed page without heading (template 5) starts at 300; every line of the
    // report at the margin.
    ReportPageOptions pageOptions() const override;
    // The name line names the day the report is printed, not the report's own date.
    QDate reportDate() const override;

    // --- Controls -------------------------------------------------------------------------
    controls::Toolbar* tbToolbar2 = nullptr; // the record toolbar
    controls::ImageList* imlToolbarIcons = nullptr;
    QFrame* Picture1 = nullptr; // the editing strip
    controls::Toolbar* tbToolbar1 = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    QFrame* picyazıtipi = nullptr;
    QComboBox* ComFontName = nullptr;
    QComboBox* ComFontSize = nullptr;
    QPushButton* cbrenk = nullptr;
    QFrame* PicRenk = nullptr;
    controls::ImageList* imlIcons = nullptr;
    QFrame* Picture2 = nullptr; // the header band
    controls::ElidedLabel* lblisim = nullptr;
    QLabel* Lblyaş = nullptr;
    QLabel* lbltarih = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* Ldoktor = nullptr;
    QComboBox* comdoktor = nullptr;
    QLabel* LÜcret = nullptr;
    QLineEdit* txtücret = nullptr;
    QListWidget* Lsttarihler = nullptr;
    richtext::RichTextBox* rtfText = nullptr;

    QFrame* Frame1 = nullptr; // hidden: the window's state
    QLineEdit* txtnumara = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* Lstönlist = nullptr;
    QLabel* lblsablonno = nullptr;
    QLabel* lblornek = nullptr;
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
    QString& snapshotStore() override;
    bool newAllowed() const override;
    bool outputAllowed() const override;
    // The delete question names the sample the report was started from.
    QString deleteQuestionTail() const override;
    void newRecordPrepared() override;
    void recordLoaded() override;
    void refreshAge() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    void personTakingUp() override;
    void personTakenUp() override;
    void beforeRecordDeleted() override;
    void recordDeleted() override;
    void afterResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    std::vector<recordkit::FieldBinding> bindingTable();
    static std::span<const controls::MenuEntry> menuEntries();
    void buildEditingStrip();
    void connectEvents();
    formatting::Controls formattingControls();
    // Loads a sample file into the report; false (the report as it was) when it cannot be read.
    bool loadSample(const QString& path);
    // The window's file dialog set for the sample folder, titled with the text of `titleKey`.
    void prepareSampleDialog(const QString& titleKey);
    // The open dialog on the sample folder; the chosen sample loaded into the report.
    void openChosenSample();

    QString sampleName_; // what `lblornek` shows: kept when a loaded report names no sample
    QString undoBaseline_; // `gerialmetni`: the report when the box last got the focus
    // The sample chosen at opening, kept while the person is taken up.
    std::optional<std::pair<QString, QString>> openingSample_;
    QString sampleBeforeDelete_;
};

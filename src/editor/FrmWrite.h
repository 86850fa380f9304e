#pragma once

#include "platform/controls/MenuTable.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportWindow.h"

#include <QDialog>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenuBar;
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

// The document editor: a rich-text word processor for letters and other correspondence, and
// for the report dumps the record windows hand it. Documents are rich-text files, normally in
// Documents or Documents/Diseases. It prints the document on the page template chosen for it,
// with letterhead, name line and signature, over as many pages as the document needs, and
// previews the same pages.
//
// The window keeps its size, the format of the text typed next, its page template and the
// signature in record 2 of Data/setting.dat, which the radiology report window shares.
// Callers open it through DocumentEditor.h.
class FrmWrite : public QDialog, public ui::WindowEvents, public ReportWindow {
    Q_OBJECT

public:
    FrmWrite();
    ~FrmWrite() override;

    void onLoad() override;
    // Closing: the unsaved-change question, never refused.
    bool onQueryUnload() override;
    void onUnload() override;

    // --- Controls -------------------------------------------------------------------------
    QFrame* Picture1 = nullptr; // the tool strip
    controls::Toolbar* tbToolbar1 = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    QFrame* picyazıtipi = nullptr;
    QComboBox* ComFontName = nullptr;
    QComboBox* ComFontSize = nullptr;
    QPushButton* cbrenk = nullptr;
    QFrame* PicRenk = nullptr;
    richtext::RichTextBox* rtfText = nullptr;
    // Hidden parts.
    QFrame* fraGizli = nullptr;
    QLabel* Labkonubaşlığı = nullptr;
    QLabel* dosyaadı = nullptr;
    controls::Label* lblsablonno = nullptr;
    richtext::RichTextBox* yazı = nullptr;
    controls::ImageList* imlIcons = nullptr;
    ui::CommonDialog dlgCommonDialog;

    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    // --- Procedures -----------------------------------------------------------------------
    // The document box wraps its lines at 9300 twips.
    void textayarlari();
    void ayarlarioku();
    void ayarlariyaz();
    // The name on the main window's card without the "*" that tell same names apart.
    QString sisim() const override;
    // The formatting set-up and the menu pictures, run once at load.
    void YazıNormaller();
    void menuikon();

    // The folder the file dialogs start in (Documents or Documents/Diseases); the opening
    // window sets it.
    void setDocumentFolder(const QString& folder) { documentFolder_ = folder; }
    // The callers' Open: the file dialog, then title, path, loading, the snapshot. False when
    // no file was chosen or it could not be read (told to the user).
    bool openChosenFile();
    // Opens a file as the chosen one: title, path, loading, the snapshot. False when it
    // cannot be read (told to the user); the document then stays as it was.
    bool openFile(const QString& path);
    // A caller's document (a dump): the whole rich text; title and path stay as they are.
    void setDocumentRtf(const QString& rtf);
    // Whether the document differs from its snapshot `eskimetin` (the Save item's state),
    // answered from the document box's change mark without reading the document: the document
    // is compared with the snapshot as rich text once, when either is taken anew, and is changed
    // from then on while it differed then or has been edited since (see
    // RichTextBox::MarkUnchanged). So typing a letter and erasing it leaves it changed, Undo back
    // to the saved state unchanged. Where another window has taken a snapshot of its own since
    // (the radiology report shares it), the document is compared with that one.
    bool documentChanged() const;

    // --- Menu commands --------------------------------------------------------------------
    void mnuyeni_Click();
    void mnuaç_Click();
    void mnukaydet_Click();
    void mnufarklıkaydet_Click();
    void mnuyazıcıayarları_Click();
    void mnuşablon_Click();
    void mnuonizleme_Click();
    void mnuyazdır_Click();
    void mnugerial_Click();
    void mnukes_Click();
    void mnukopyala_Click();
    void mnuyapıştır_Click();
    void mnusil_Click();
    void mnutümünüseç_Click();
    void mnubul_Click();
    void mnusonrakinibul_Click();
    void mnuyazıtipi_Click();
    // The e-mail wizard with this document: its title as the subject, its text as the body.
    void mnuemail_Click();
    void mnumektup_Click();
    void mnuyardım1_Click();
    void mnuhakkında_Click();

    // --- Formatting events ----------------------------------------------------------------
    void ComFontName_Click();
    void ComFontName_KeyUp(int keyCode);
    void ComFontSize_Click();
    void cbrenk_Click();
    void rtfText_SelChange();
    void tbToolBar_ButtonClick(const QString& key);
    void tbToolbar1_ButtonClick(const QString& key);

    // --- Report page ----------------------------------------------------------------------
    QWidget& reportWindow() override { return *this; }
    richtext::RichTextBox& reportBox() override { return *yazı; }
    QLabel& templateLabel() override;
    QDate reportDate() const override;
    // The work copy: the document laid out again at the print line width.
    void Yazılar() override;
    ReportPageOptions pageOptions() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    void connectEvents();
    void rtfText_Change();
    void setSaved();
    // Compares the document with the snapshot and marks the document box there.
    void markAgainstSnapshot();
    bool snapshotStillCompared() const;
    // The unsaved-change question; Yes saves.
    bool askToSave();
    bool loadFile(const QString& path);
    bool writeFile(const QString& path);
    void showFormatButtons();
    formatting::Controls formattingControls();

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    QString documentFolder_;
    // The snapshot as this window last compared the document with it (when the box's change
    // mark was set), and whether the document differed from it then.
    QString comparedSnapshot_;
    bool snapshotCompared_ = false;
    bool differedAtMark_ = false;
    bool loading_ = false;
};

#pragma once

#include "platform/controls/DateBox.h"
#include "recordkit/RecordWindow.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/CommonDialog.h"

#include <span>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabBar;

namespace controls {
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace richtext {
class RichTextBox;
}

// What the angiography window `frmangio` and the echocardiography window `frmecho` share on
// the record-window kit: the header band (person, date, doctor, fee, visit list, age), the
// toolbar, the tab strip over the panels of fields, the File, Edit, Window and Help menus,
// the hidden frame of working controls (record number, lists, picture and film paths,
// template label, report box), the doctor list, the fee of the old currency, the age at the
// examination date and the examination window's module button.
//
// The windows it opens that do not exist yet (the picture window and film player, the fee
// dialog, the value-list editor, the document editor) leave their commands disabled; the
// record listing writes its document to a file meanwhile (docs/ARCHITECTURE.md).
class CardiologyWindow : public RecordWindow {
    Q_OBJECT

public:
    // The names under which a window calls its menu items (they differ between the two).
    struct MenuNames {
        const char* edit;
        const char* paste;
        const char* help;
        const char* helpItem;
        const char* about;
        const char* exit;
        const char* font;
        const char* printer;
        const char* templateItem;
        const char* print;
        const char* dump;
    };
    // A tab of the strip: its key, the panel it shows and the control that takes the focus.
    struct Tab {
        const char* key;
        QFrame* panel;
        QWidget* focus;
    };

    void onLoad() override;

    // --- Commands --------------------------------------------------------------------------
    void tbToolBar_ButtonClick(const QString& key);
    void TabStrip1_Click();
    void selectTab(const QString& key);
    QString selectedTab() const;
    // The record listing: every visit's report into one document (Documents/Diseases).
    void dokumCommand();
    // The picture slots of the record (`mnuresim`), its paths taken back when confirmed.
    void picturesCommand();
    // Leaving the doctor box (the hospital box) adds a name its list lacks, at its end.
    static void addTypedName(QComboBox* box);
    // The age at the examination date in `lblyaş`.
    void yasgoster();

    // --- Controls both windows have ----------------------------------------------------------
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    QFrame* Picture1 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* Ldoktor = nullptr;
    QComboBox* comdoktor = nullptr;
    QLabel* LÜcret = nullptr;
    QLineEdit* txtücret = nullptr;
    QListWidget* Lsttarihler = nullptr;
    QLabel* lblyaş = nullptr; // placed by the window, on its general panel
    QTabBar* TabStrip1 = nullptr;
    QFrame* PGenel = nullptr;
    QFrame* PYorum = nullptr;
    QLabel* LBoy = nullptr;
    QLineEdit* txtboy = nullptr; // bound by the window
    QLabel* Lkilo = nullptr;
    QLineEdit* txtkilo = nullptr; // bound by the window

    QFrame* Frame1 = nullptr;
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
    // What differs between the two windows.
    struct Kind {
        const char* windowName;   // "frmangio"
        const char* table;        // "Angio"
        dao::Recordset* recordset;
        const char* prefix;       // "Angio\\"
        int settingRecord;        // record of Data/setting.dat
        const char* moduleButton; // the examination window's button: "angio"
        const char* helpKeyword;  // language key of the help keyword
        const char* geometryName; // the word of its size and state settings: "Angio"
    };

    explicit CardiologyWindow(const Kind& kind);

    // Places the header, the toolbar, the tab strip and the hidden frame (before the bindings).
    void placeFrame(int tabs);
    // The parts, menus and events, once the window's own controls and bindings are placed.
    void finishFrame(const MenuNames& names, std::span<const controls::MenuEntry> menus, std::vector<Tab> tabs);
    // The menus both windows have, with the window's names; `extra` appended.
    static std::vector<controls::MenuEntry> menuEntries(const MenuNames& names,
                                                        std::span<const controls::MenuEntry> extra = {});
    // Bindings both windows have: the header's and the paths.
    std::vector<recordkit::FieldBinding> commonBindings();

    // --- Hooks of the kit ------------------------------------------------------------------
    void newRecordPrepared() override;
    void refreshAge() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    void personTakingUp() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void connectCommands();
    void menuikon();

    Kind kind_;
    MenuNames names_{};
    std::vector<Tab> tabs_;
};

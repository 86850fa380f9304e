#pragma once

#include "platform/controls/DateBox.h"
#include "growth/ChartMeasurements.h"
#include "growth/ReferencePanel.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "recordkit/EntryCommands.h"
#include "recordkit/EntryFields.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportWindow.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;

namespace controls {
class Grid;
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace dao {
class Recordset;
}
namespace printing {
class PictureBox;
}
namespace recordkit {
class EntryVisitStore;
class VisitList;
class WindowGeometry;
} // namespace recordkit
namespace richtext {
class RichTextBox;
}

// The growth record of the person on the main window's card: one visit at a time entered,
// changed, saved or deleted (weight in grams, height, head, chest and abdominal circumference,
// physical-examination notes and advice), the person's visits listed in a grid with the age
// and the measurements of each, and the growth reference values for the child's age and sex
// beside them. The person's growth row of the visit index follows every save and deletion.
// The grid prints and previews on the window's page template.
class frmpersantil : public QDialog, public ui::WindowEvents, public ReportWindow {
    Q_OBJECT

public:
    frmpersantil();
    ~frmpersantil() override;

    void onLoad() override;
    // A visit Save takes is saved (Yes), given up (No) or kept with the window (Cancel, or a
    // save refused) before the window closes.
    bool onQueryUnload() override;
    void onUnload() override;

    // --- Visits and the grid ------------------------------------------------------------------
    // The visit list read from the table (the person's visits of the current speciality, in
    // date order), then the grid and the commands that need a visit.
    void GelişimTarihleri();
    // The grid filled with the visits of the list, each read from the table.
    void Gridleriyaz();
    void gridkontrol();

    // --- The entry fields -----------------------------------------------------------------------
    void alanlaribosalt();
    void formizisakla();
    QString YeniAlanlar() const;
    void tuskontrol();
    bool kayitkontrol();
    void Yeni();
    // Saves the visit in the fields; false (told) when nothing was saved.
    bool Kaydet();
    void Sil();
    // Whether the date box's date is wrong for the person; when it is, says so and puts the
    // date back as it was when the box got the focus.
    bool hatalitarih();
    // The visit of a record number into the fields; false (told) when it is no longer stored.
    bool chooseVisit(qint64 count);
    // The date box left: the listed visit of that date shown, then the age at the date.
    void dateLeft();
    // The grid's current row made the visit shown, without a pick.
    void followShownVisit();
    // The age at the date box's date into `Lblyaş`; the reference values follow a change of
    // the label or of the bracket of the age in months.
    void setAgeLabel();
    QString sisim() const override;
    QAction* menuItem(const QString& name) const { return menus_.item(name); }
    void tbToolBar_ButtonClick(const QString& key);
    // Opens the growth chart of the person on the visits of the grid.
    void mnugrafik_Click();
    // The grid's visits: the date, weight, height and head circumference of each row.
    std::vector<growth::MeasurementRow> gridMeasurements() const;
    // The entry boxes and the fields of `Persantil` they show, as the window loads and saves them.
    const recordkit::EntryFields& entryFields() const { return entryFields_; }

    // --- Printing ---------------------------------------------------------------------------------
    QWidget& reportWindow() override { return *this; }
    richtext::RichTextBox& reportBox() override { return *Yazı; }
    QLabel& templateLabel() override;
    QDate reportDate() const override;
    void Yazılar() override {}
    ReportPageOptions pageOptions() const override;
    void body(ReportPage& page) override;

    // --- Controls ---------------------------------------------------------------------------------
    QWidget* Picture1 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    controls::Label* lbldtcins = nullptr;
    QWidget* Frame1 = nullptr;
    QLineEdit* txtnumara = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* Lstönlist = nullptr;
    controls::Label* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    controls::Label* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    controls::Label* Lblyaş = nullptr;
    controls::Label* LKilo = nullptr;
    QLineEdit* txtkilo = nullptr;
    controls::Label* Lboy = nullptr;
    QLineEdit* txtboy = nullptr;
    controls::Label* Lbascevresi = nullptr;
    QLineEdit* txtbaşçevresi = nullptr;
    controls::Label* Lgoguscevresi = nullptr;
    QLineEdit* txtgöğüsçevresi = nullptr;
    controls::Label* Lkarincevresi = nullptr;
    QLineEdit* txtkarınçevresi = nullptr;
    controls::Label* Lfizikmuayene = nullptr;
    QPlainTextEdit* txtfizikmuayene = nullptr;
    controls::Label* Loneri = nullptr;
    QPlainTextEdit* txtöneri = nullptr;
    printing::PictureBox* Normal = nullptr;
    controls::Grid* msgrid1 = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every resize lays the controls out in proportion; the window is never smaller than
    // 7000 x 6000 twips and stands centred on the screen.
    void resizeEvent(QResizeEvent* event) override;

private:
    void keepHeaderRow();
    void buildMenus();
    void buildToolbar();
    void connectEvents();
    void reportVanished();
    void drawReferenceValues();
    QString ageAt(QDate day) const;
    // The commands that need a visit, set for the list as it stands.
    void visitCommands();
    // The grid filled with the visits of the list; with `saved`, the visit just saved is read
    // from the table and the others keep the cells they showed.
    void fillGrid(std::optional<qint64> saved);

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    recordkit::EntryCommands commands_{{}};
    QListWidget* visitDates_ = nullptr;
    std::unique_ptr<recordkit::VisitList> visits_;
    // The cells of each visit the grid shows, by its number, as the last fill read them.
    QHash<qint64, QStringList> shownRows_;
    std::unique_ptr<recordkit::EntryVisitStore> store_;
    recordkit::EntryFields entryFields_;
    // While a stored visit is put into the boxes, their changes check nothing: the snapshot
    // taken after it settles the commands.
    bool loadingVisit_ = false;
    growth::ReferencePanelDrawing referencePanel_;
    qint32 reportColor_ = 0;
    recordkit::WindowGeometry* geometry_ = nullptr; // owned by the window
    controls::ProportionalLayout layout_{controls::ProportionalLayout::Rules{9720, 6900, 7000, 6000, false}};
};

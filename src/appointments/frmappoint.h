#pragma once

#include "platform/controls/DateBox.h"
#include "appointments/AppointmentPrinting.h"
#include "platform/ui/WindowEvents.h"
#include "print/ListPrintout.h"
#include "services/AppointmentBook.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
namespace controls {
class Grid;
class ImageList;
class Toolbar;
} // namespace controls

// The appointment book: the appointments of the day chosen on the month calendar, sorted by
// time, an entry that proposes the next free time, loads a listed appointment by a click or by
// its typed name, saves, deletes and marks whether the person came, and tells the other
// workstations to rebuild their books. An entry loaded from the list keeps the row it came
// from, so two appointments of one person on one day are each changed on their own.
class frmappoint : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmappoint();

    void onLoad() override;
    // An entry typed without the person's name cannot be saved: the close box, Esc and OK give
    // it up only after the user agrees to clear it. Cancel gives it up as it says.
    bool onQueryUnload() override;
    void onUnload() override;

    // Who opens an appointment's person in the main window; the main window sets it.
    static void setPersonOpener(std::function<void(const QString& name)> opener);

    // The day shown; setting it rebuilds the list and proposes a time, as a click on the
    // calendar does.
    QDate chosenDay() const;
    void chooseDay(QDate day);

    void randevularilistele();
    void alanlaribosalt();
    void saatayari();
    void Listekontrol();
    void tuskontrol();
    // Saves the entry; false when the save was refused (the entry then stays as typed).
    bool Kaydet();
    void Sil();
    void kimlikac();
    // Loads the list's row into the entry, as a click on it does.
    void loadRow(int row);
    // The day list as the list printout prints it.
    ListPrintout listPrintout() const;
    // The appointment the entry was loaded from, if any.
    const std::optional<BookedAppointment>& loadedAppointment() const { return loaded_; }

    QMenuBar* menuBar = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    QCalendarWidget* mwtarih = nullptr;
    QLabel* lbltarih = nullptr;
    QLabel* LSaat = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QLabel* lblSaat = nullptr;
    QLabel* lblisim = nullptr;
    QLabel* lblaciklama = nullptr;
    QLabel* lbltelefon = nullptr;
    controls::TimeBox* txtsaat = nullptr;
    QLineEdit* txtisim = nullptr;
    QLineEdit* txtaçıklama = nullptr;
    QLineEdit* txttelefon = nullptr;
    QPushButton* ButPhone = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;
    QPushButton* butyardim = nullptr;
    QAction* mnuyeni = nullptr;
    QAction* mnukaydet = nullptr;
    QAction* mnusil = nullptr;
    QAction* mnuacildioi = nullptr;
    QAction* mnuacilmadioi = nullptr;
    QMenu* mnuduzen = nullptr;
    QTimer* Timer1 = nullptr;
    bool came = false; // `lblok`: the entry is marked as came
    // The page template, print font and settings record 24 of the day list.
    AppointmentPrinting printing;

private:
    void buildMenus();
    void placeControls();
    void connectControls();
    QString entrySnapshot() const;
    void eskiler();
    void setEntry(const BookedAppointment& appointment);
    void showPopupStates();
    void lookAtRefreshFlag();
    // The rows of the day now listed become the ones this clerk has had before them.
    void noteListedRows();
    // The first change of a cleared entry begins it.
    void entryEdited();
    void buttamam_Click();
    void msgrid1_DblClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    controls::ImageList* imlIcons = nullptr;
    QList<BookedAppointment> list_;
    std::optional<BookedAppointment> loaded_; // `txtbazisim`: the row the entry came from
    QString txtbazsaat;                       // the proposal of the last clearing
    QString formizi;                          // the entry's change snapshot
    bool filling_ = false;                    // the entry is being filled: no lookups
    // The rows of the chosen day that the list showed when the entry began (or that a refused
    // save has since shown): a row of the entry's time that is not among them was booked by
    // another workstation meanwhile, whatever the list has shown since.
    QSet<qint64> known_;
    QDate knownDay_;
    bool entryBegun_ = false;
};

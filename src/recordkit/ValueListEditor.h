#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the two value-list editors share: a text box for a new or changed entry with its add
// and remove buttons, the list in sorted order, OK and Cancel. Entries are added, replaced and
// removed in the list only; OK hands the list to the editor's own write, which replaces the
// table's rows in one transaction. A write the database refuses (an entry too long for its
// field, the same entry twice as the key compares) is told to the user, the table keeps its
// old rows and the editor stays open with its list, to be corrected or cancelled.
class ValueListEditor : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    void onLoad() override;

    QLabel* Label1 = nullptr; // the heading; only `frmlist` shows it
    QLineEdit* Text1 = nullptr;
    QPushButton* butartı = nullptr;
    QPushButton* Buteksi = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;
    // The index of the chosen entry as text, empty while none is chosen.
    QLabel* Listno = nullptr;

    // Adds an entry at its place in the sorted list (letter case ignored).
    void addEntry(const QString& text);
    // The entries from the first to the last.
    QStringList entries() const;

    void List1_Click();
    void butartı_Click();
    void Buteksi_Click();
    void ButTamam_Click();

protected:
    // `refuseHeld`: adding a text that the list holds in the same letter case adds nothing.
    ValueListEditor(const char* name, bool refuseHeld);
    // Writes the list to its table; a refusal reaches the caller as dao::DaoError.
    virtual void writeList() = 0;

private:
    int chosenEntry() const;
    void forgetChoice();

    bool refuseHeld_;
};

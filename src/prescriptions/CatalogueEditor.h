#pragma once

#include "platform/dao/Recordset.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace controls {
class ListView;
class Toolbar;
} // namespace controls

// One catalogue box and its field: loaded trimmed or as stored, written trimmed on save
// (a box not written leaves the stored value as it is).
struct CatalogueField {
    QWidget* box = nullptr; // a QLineEdit or a QPlainTextEdit
    QString field;
    bool trimmedOnLoad = true;
    bool written = true;
};

// The catalogue half of the prescription and test-request writers: a one-column list of the
// catalogue's names with find-as-you-type, the boxes of the chosen entry, and the toolbar
// buttons "New", "Save" and "Delete". The list is read in key order; every change is compared
// with a snapshot of the window's texts (taken when an entry is loaded and after a delete) to
// offer Save.
//
// Edits are never lost or overwritten in silence: loading another entry from the list, by
// click or by the arrow keys, asks the save question first; Delete asks before it deletes;
// saving a new entry under a name the catalogue already holds asks whether to replace it.
// A save or delete the database refuses is reported, and the catalogue stays as it was.
class CatalogueEditor : public QObject {
    Q_OBJECT

public:
    struct Setup {
        dao::Recordset* table = nullptr; // held open with the key index "PrimaryKey"
        QString keyField;
        QString listHeaderKey; // language key of the list's column header
        QLineEdit* nameBox = nullptr;
        QLineEdit* oldNameBox = nullptr; // hidden: the name of the loaded entry
        controls::ListView* list = nullptr;
        controls::Toolbar* toolbar = nullptr;
        std::vector<CatalogueField> fields;  // the boxes besides the name
        std::vector<QWidget*> snapshotOrder; // the window's text boxes in control order
        // Called after every change of the name box, after the type-ahead selection.
        std::function<void()> nameChanged;
        // Entering a text box of the catalogue selects its whole text.
        bool selectTextOnEntry = false;
    };

    CatalogueEditor(QWidget& window, Setup setup);

    // Refills the list from the catalogue, in key order (or the list's own sort once on).
    void listRows();
    // Loads the entry of a name (found without regard to letter case) into the boxes and takes
    // the snapshot; a name the catalogue lacks changes nothing. True when loaded.
    bool loadEntry(const QString& name);
    // The window's texts joined in control order.
    QString formText() const;
    // Enables Save and New by the change rules.
    void tuskontrol();
    // Asks whether to save pending changes and saves on any answer but No. False when the
    // save was refused, so the caller keeps the typed entry.
    bool kayitkontrol();
    // Saves the boxes as a catalogue entry (rename and replace questions first). True when
    // stored.
    bool Kaydet();
    // Deletes the loaded entry after asking.
    void Sil();
    // New: the save question, then empty boxes.
    void alanlaribosalt();
    bool saveEnabled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameBoxChanged();
    void completeName(int keyCode);
    void nameBoxLeft();
    void listClicked();
    void listKeyUp(int keyCode);
    void takeSnapshot();
    QString boxText(QWidget* box) const;
    void setBoxText(QWidget* box, const QString& text);
    void setButton(const QString& key, bool on);
    bool ask(const QString& text) const;
    void tell(const QString& key) const;

    QWidget& window_;
    Setup setup_;
};

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CatalogueNameIndex;

class QLineEdit;
class QWidget;

namespace dao {
class Recordset;
} // namespace dao

namespace controls {
class ListView;
class Toolbar;
} // namespace controls

// One catalogue box and its field: loaded without its blanks at both ends or as stored, and
// written on save without its blanks at both ends.
struct CatalogueField {
    QWidget* box = nullptr; // a QLineEdit or a QPlainTextEdit
    QString field;
    bool trimmedOnLoad = true;
};

// The catalogue editor of the test catalogue and of the drug catalogue: a one-column list of
// the catalogue's names with find-as-you-type, the boxes of the chosen entry, a hidden box
// with the name of the entry loaded, and the toolbar buttons "New", "Save" and "Delete". The
// laboratory's editor `frmtestedit` and the prescription and test-request writers are built on
// it; each window gives its own boxes, fields and hooks.
//
// The list is read in key order. Save is offered while the window's texts differ from the
// snapshot in `formizi`, taken when an entry is loaded and after a delete (not after a save).
// Edits are never lost or overwritten in silence: a click on the list, the arrow keys in the
// list and New ask whether to save pending changes first (leaving the name box loads without
// asking); Delete asks before it deletes; saving a new entry under a name the catalogue
// already holds asks whether to replace it. A save or delete the database refuses is
// reported, the catalogue stays as it was and the typed entry stays on screen; a toolbar
// command that fails otherwise ends without a message (and is logged).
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
        std::vector<CatalogueField> fields; // the boxes besides the name, loaded and stored
        // Boxes whose change runs the change test though the catalogue neither fills nor
        // stores them.
        std::vector<QWidget*> otherBoxes;
        // Fields every save writes as the empty text.
        QStringList emptiedOnSave;
        // Called after every change of the name box, after the type-ahead selection and
        // before the Save rules.
        std::function<void()> nameChanged;
        // Entering the name box or a one-line box of the catalogue selects its whole text.
        bool selectTextOnEntry = false;
    };

    CatalogueEditor(QWidget& window, Setup setup);
    ~CatalogueEditor() override;

    // The opening state: the list filled, "New", "Save" and "Delete" off, nothing loaded.
    void open();
    // Refills the list from the catalogue, in key order (or the list's own sort once on).
    void listRows();
    // Loads the entry of a name (found without regard to letter case) into the boxes and takes
    // the snapshot; a name the catalogue lacks changes nothing. True when loaded.
    bool loadEntry(const QString& name);
    // The window's texts joined in control order.
    QString formText() const;
    // Enables Save and New by the change rules.
    void tuskontrol();
    // Asks the window kit's save question (Yes and No, `mayLeaveEntries`) about pending
    // changes and saves on any answer but No. False when the save was refused, so the caller
    // keeps the typed entry.
    bool kayitkontrol();
    // Whether Save would ask a further question (the rename, the overwrite of an entry of the
    // name typed).
    bool saveAsksFurther() const;
    // Texts typed into the catalogue's boxes that cannot be stored yet (an entry without its
    // name) are given up only after the user agrees to clear them; whether the caller may go on.
    bool unsavableEntriesMayGo() const;
    // Saves the boxes as a catalogue entry (the rename or replace question first). True when
    // stored.
    bool Kaydet();
    // Deletes the loaded entry after asking, then New.
    void Sil();
    // New: the save question, then empty boxes.
    void alanlaribosalt();
    bool saveEnabled() const;

    // The window's events, also run by the windows' own handlers of the same controls.
    void listClicked();
    void listKeyUp(int keyCode);
    void completeName(int keyCode);
    void nameBoxLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameBoxChanged();
    void Formalanlaritasi();
    void takeSnapshot();
    // Whether the name box, a field's box or another box of the catalogue holds a text.
    bool catalogueBoxesHoldText() const;
    void setButton(const QString& key, bool on);
    bool ask(const QString& text) const;
    void tell(const QString& key) const;
    // The list's names sorted for find-as-you-type, built again after any change of the list.
    const CatalogueNameIndex& nameIndex();

    QWidget& window_;
    Setup setup_;
    std::unique_ptr<CatalogueNameIndex> nameIndex_;
};

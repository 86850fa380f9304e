#pragma once

#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowEvents.h"
#include "platform/ui/Windows.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// Small windows written the way the program's windows are written, for the tests.

// Counts its events; its load looks itself up, as a window's load may do.
class FrmCounter : public QWidget, public ui::WindowEvents {
    Q_OBJECT
public:
    static inline int loads = 0;
    static inline int unloads = 0;
    static inline FrmCounter* seenDuringLoad = nullptr;
    bool refuseUnload = false;
    int activations = 0;

    void onLoad() override
    {
        ++loads;
        seenDuringLoad = &ui::Windows::get<FrmCounter>();
    }
    bool onQueryUnload() override { return !refuseUnload; }
    void onUnload() override { ++unloads; }
    void onActivate() override { ++activations; }
};

// A note editor: typing changes the note; closing a changed note asks whether to save it
// (Yes saves into the file, No drops it, Cancel keeps the window open).
class FrmNote : public QDialog, public ui::WindowEvents {
    Q_OBJECT
public:
    QLineEdit* txtNot = new QLineEdit(this);
    QPushButton* butKaydet = new QPushButton(QStringLiteral("Save"), this);
    QString path;
    QString snapshot;

    FrmNote()
    {
        txtNot->setObjectName(QStringLiteral("txtNot"));
        butKaydet->setObjectName(QStringLiteral("butKaydet"));
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(txtNot);
        layout->addWidget(butKaydet);
        connect(butKaydet, &QPushButton::clicked, this, &FrmNote::Kaydet);
    }

    void Kaydet()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(txtNot->text().toUtf8());
        snapshot = txtNot->text();
    }

    bool onQueryUnload() override
    {
        if (txtNot->text() == snapshot)
            return true;
        switch (ui::MsgBox(QStringLiteral("Do you want to save?"), ui::vbYesNoCancel + ui::vbQuestion)) {
        case ui::vbYes:
            Kaydet();
            return true;
        case ui::vbNo:
            return true;
        default:
            return false;
        }
    }
};

// The window that opens the note editor.
class FrmOwner : public QWidget, public ui::WindowEvents {
    Q_OBJECT
public:
    int activations = 0;
    void onActivate() override { ++activations; }

    void openNote(const QString& path)
    {
        FrmNote& note = ui::Windows::get<FrmNote>();
        note.path = path;
        ui::showModal(&note, this);
    }
};

class FrmOther : public QWidget {
    Q_OBJECT
};

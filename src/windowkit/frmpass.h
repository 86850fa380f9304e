#pragma once

#include "core/MainSettings.h"
#include "platform/controls/Label.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The password dialog of the named passwords. The caller puts the settings key into
// `lblpass` and the value stored under it into `lblsifre`, may hide the change button,
// shows the dialog modally and reads `sifreonayi`: 1 when the password was confirmed or newly
// set (and its protected form written under the key), 0 otherwise. The dialog unloads itself
// before control returns to the caller. `askPassword` does all of that in one call.
class frmpass : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmpass();

    void onLoad() override;
    // Esc is the OK button of the password dialog.
    bool closesOnEscape() const override { return false; }

    QLabel* Picture2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LŞifbilgi = nullptr;
    QLineEdit* txtsifre = nullptr;
    QPushButton* ButŞifreDeğiştir = nullptr;
    QPushButton* ButTamam = nullptr;
    // Hidden inputs: the settings key, and the reference the typed text must match (the
    // stored value, or during the repeat step the first entry).
    controls::Label* lblpass = nullptr;
    controls::Label* lblsifre = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The close box: the dialog unloads with nothing confirmed and nothing written.
    void reject() override;

private:
    void referenceChanged();
    void ButTamam_Click();
    void ButŞifreDeğiştir_Click();
    void closeDialog();
};

// The caller protocol in one call: the dialog for the password stored under `key`,
// with or without its change button, shown modally over `owner`; returns `sifreonayi`.
int askPassword(const MainSettingKey& key, bool changeAllowed = true, QWidget* owner = nullptr);

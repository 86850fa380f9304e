#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The message composer: writes one message into the message file and adds its sender and
// recipient to the shared address list, whose names both drop-down lists offer, completing a
// typed beginning. It starts with this workstation's address as sender and with the recipient
// of the last message in the file. The hidden button over the sender's label changes this
// workstation's address.
class Frmmsggon : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    Frmmsggon();

    void onLoad() override;

    QLabel* LKimden = nullptr;
    QComboBox* ComKimden = nullptr;
    QPushButton* ButLKimden = nullptr;
    QLabel* LKime = nullptr;
    QComboBox* ComKime = nullptr;
    QLabel* LKonu = nullptr;
    QLineEdit* txtkonu = nullptr;
    QLabel* LMesaj = nullptr;
    QPlainTextEdit* txtmesaj = nullptr;
    QPushButton* Butİptal = nullptr;
    QPushButton* Butgönder = nullptr;

    // Fills both lists from the address list.
    void Listeleriyaz();
    // Adds the sender, then the recipient, to the address list.
    void ListeleriKimden();
    void ListeleriKime();
    // Offers Send while sender, recipient and subject are filled in.
    void tuskontrol();
    void ButLKimden_Click();
    void Butgönder_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void keepTypedName(QComboBox* box);
    void limitMessageText();
};

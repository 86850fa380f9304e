#pragma once

#include "platform/ui/WindowEvents.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// Repair tool: gives a person card back to every examined person whom the person database
// has lost, and lists the names it added.
class frmtamir : public QWidget, public ui::WindowEvents {
    Q_OBJECT
public:
    explicit frmtamir(QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;

    // Walks the examinations and adds a card for each name that has none. A card that cannot
    // be written is passed over; when the databases cannot be read or written the user is told
    // why, and the cards written so far stay.
    void Command1_Click();

private:
    void addMissingCards();
};

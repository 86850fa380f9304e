#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QPushButton;
class QTreeWidget;

// The system's facts, opened from the about box: operating system, machine, the versions of
// Qt and of the database engine, the program and data folders, and the size of each
// database file.
class SystemInfoWindow : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    SystemInfoWindow();

    void onLoad() override;

    QTreeWidget* factList = nullptr;
    QPushButton* buttamam = nullptr;
};

// The facts as (label, value) lines, in the current language.
QList<QPair<QString, QString>> systemFacts();

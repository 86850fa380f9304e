#pragma once

#include "finder/ClinicalRecordSearch.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;

// What the finder windows hand to the main window, which registers itself as their host while
// it exists (the windows lie below it).
class FinderHost {
public:
    virtual ~FinderHost() = default;
    // Makes a listed person current on the card and takes the card's snapshot. False when the
    // card does not then hold that person; the user has been told why.
    virtual bool takeUpListedPerson(const QString& name) = 0;
    // Replaces the hidden list of found names `LstBulunan`, which the mail-merge wizards read.
    virtual void replaceFoundNames(const QStringList& names) = 0;
    // Opens the examination window of the current speciality on the card's person, at the
    // examination with record number `count` (held on `day`).
    virtual void openFoundExamination(qint64 count, QDate day) = 0;
    // Opens the radiology report window on the card's person, at the report with record
    // number `count`.
    virtual void openFoundRadiologyReport(qint64 count) = 0;
    // Opens the pathology report window on the card's person, at the report with record
    // number `count`.
    virtual void openFoundPathologyReport(qint64 count) = 0;
    // Opens the record window of the kind on the card's person, modally over `owner`, at the
    // record with record number `count`.
    virtual void openFoundSpecialRecord(QWidget& owner, SpecialKind kind, qint64 count) = 0;
};

void setFinderHost(FinderHost* host);
// nullptr while no main window is registered.
FinderHost* finderHost();

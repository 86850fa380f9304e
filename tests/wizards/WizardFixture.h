#pragma once

#include "platform/print/RecordingSurface.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace wizardtest {

// Every test runs on freshly opened databases.
class WizardTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// A person card with a salutation and address lines (empty texts are stored empty).
void addAddressee(const QString& name, const QString& salutation, const QStringList& lines);

// A recording printer in the printer's place for the rest of the test.
printing::RecordingSurface& recordingPrinter();

// The texts drawn, and the number of print documents ended.
const printing::RecordingSurface::Operation* drawnText(const printing::RecordingSurface& printer,
                                                       const QString& text, int occurrence = 0);
int endedDocuments(const printing::RecordingSurface& printer);

inline constexpr double twipsPerMillimetre = 1440.0 / 25.4;

// Millimetres in twips.
inline double twipsOf(double mm)
{
    return mm * twipsPerMillimetre;
}

} // namespace wizardtest

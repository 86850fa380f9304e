#pragma once

#include "prescriptions/LayoutWizard.h"

#include <QIcon>

namespace controls {
class Label;
}
namespace richtext {
class RichTextBox;
}

// The layout wizard of prescriptions (settings record 6) and test requests (record 7): the
// body handed in by the writer in its rich-text box, printed line by line where the box
// breaks its lines, under the letterhead, the patient's name and today's date.
class frmwizarddrug : public LayoutWizard {
    Q_OBJECT

public:
    frmwizarddrug();

    // The body's display lines, as the rich-text box breaks them.
    QStringList bodyLines() const;

    controls::Label* WizardNo = nullptr;
    richtext::RichTextBox* rtfText = nullptr;

protected:
    LayoutContent layoutContent() override;
};

// Hands a prescription (record 6, with an italic heading "Rp") or a test request (record 7,
// no heading) to the wizard and shows it over the writer.
void layOutAndPrint(QWidget& owner, int record, const QString& caption, const QIcon& icon,
                    const QString& heading, const QString& body, const QString& patientName);

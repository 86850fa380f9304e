/*
 * Gives the wizard tests their databases, their address cards and a printer that records instead
 * of printing. A test adds people, installs the recorder and prints, then looks through the
 * recorded operations for drawn texts and ended documents. The recorder stays owned by the
 * installed printer, so its reference is valid only until another printer is installed.
 */
#include "WizardFixture.h"

#include "platform/print/Printer.h"
#include "support/services/ServicesFixture.h"

namespace wizardtest {

void WizardTest::SetUp()
{
    servicestest::openDatabases();
}

void addAddressee(const QString& name, const QString& salutation, const QStringList& lines)
{
    // Cards may give fewer than four lines; an index past the end yields an empty text.
    const auto line = [&lines](int index) { return dao::Value(index < lines.size() ? lines[index] : QString()); };
    servicestest::addPerson(name, {{"Adressing", dao::Value(salutation)},
                                   {"Address1", line(0)},
                                   {"Address2", line(1)},
                                   {"Address3", line(2)},
                                   {"Address4", line(3)}});
}

printing::RecordingSurface& recordingPrinter()
{
    auto surface = std::make_unique<printing::RecordingSurface>();
    // Taken before the move: ownership passes on, but the object stays at its address.
    printing::RecordingSurface& recording = *surface;
    printing::InstallPrinter(std::move(surface));
    return recording;
}

const printing::RecordingSurface::Operation* drawnText(const printing::RecordingSurface& printer,
                                                       const QString& text, int occurrence)
{
    // The count drops only on a matching text, so occurrence 0 is the first match and 1 the
    // second.
    for (const auto& operation : printer.operations())
        if (operation.kind == printing::RecordingSurface::Kind::Text && operation.text == text && occurrence-- == 0)
            return &operation;
    return nullptr;
}

int endedDocuments(const printing::RecordingSurface& printer)
{
    int ended = 0;
    for (const auto& operation : printer.operations())
        if (operation.kind == printing::RecordingSurface::Kind::EndDoc)
            ++ended;
    return ended;
}

} // namespace wizardtest

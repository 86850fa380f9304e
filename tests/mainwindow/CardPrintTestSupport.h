#pragma once

#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"

#include <QString>
#include <memory>

namespace mainwindowtest {

// Installs a printer that records what is drawn on it, and returns it.
inline printing::RecordingSurface& recordingPrinter()
{
    auto surface = std::make_unique<printing::RecordingSurface>();
    printing::RecordingSurface& recording = *surface;
    printing::InstallPrinter(std::move(surface));
    return recording;
}

// The text drawn on the printer, on one page or (page 0) on all of them.
inline QString drawn(const printing::RecordingSurface& surface, int page = 0)
{
    QString text;
    for (const printing::RecordingSurface::Operation& op : surface.operations())
        if (op.kind == printing::RecordingSurface::Kind::Text && (page == 0 || op.page == page))
            text += op.text;
    return text;
}

} // namespace mainwindowtest

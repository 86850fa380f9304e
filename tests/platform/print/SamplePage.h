#pragma once

#include "platform/print/Surface.h"

// A small report page drawn the same way on every kind of surface: a name and date line,
// two body lines and a two-line signature at 8000 less its width.
namespace samplepage {

inline const QString nameLabel = QStringLiteral("Name");
inline const QString patient = QStringLiteral(": Ayşe Yılmaz");
inline const QString date = QStringLiteral("17.12.2026");
inline const QString firstLine = QStringLiteral("Blood pressure normal");
inline const QString secondLine = QStringLiteral("Echocardiography unremarkable");
inline const QString signature = QStringLiteral("Dr. Kemal Öztürk\r\nCardiology");

inline printing::FontStyle reportFont()
{
    printing::FontStyle font;
    font.name = QStringLiteral("Arial");
    font.size = 10;
    return font;
}

inline void draw(printing::Surface& page)
{
    using printing::PrintEnd;
    page.SetScaleMode(printing::ScaleMode::Twips);
    page.SetFont(reportFont());
    page.SetCurrentX(1200);
    page.SetCurrentY(2100);
    page.Print(nameLabel, PrintEnd::NextZone);
    page.Print(patient, PrintEnd::Stay);
    page.SetCurrentX(7000);
    page.Print(date);
    page.Print();
    page.Print();
    page.SetCurrentX(1200);
    page.Print(firstLine);
    page.SetCurrentX(1200);
    page.Print(secondLine);
    printing::FontStyle signatureFont = reportFont();
    signatureFont.name = QStringLiteral("Times New Roman");
    signatureFont.size = 12;
    signatureFont.bold = true;
    page.SetFont(signatureFont);
    page.SetCurrentY(page.CurrentY() + 200);
    page.SetCurrentX(8000 - page.TextWidth(signature));
    page.Print(signature);
}

} // namespace samplepage

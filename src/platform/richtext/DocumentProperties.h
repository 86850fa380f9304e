#pragma once

#include <QByteArray>
#include <QByteArrayList>

class QTextDocument;

// What a rich-text document says of itself beside its text: the page it is laid out for, and
// the parts this box does not show but keeps (the page headers and footers), each as the
// rich text it was read from, written back unchanged.
namespace richtext {

// The paper and its margins, in twips. A document read without them has none (all 0).
struct PageSetup {
    int paperWidth = 0;
    int paperHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool landscape = false;

    bool isSet() const { return paperWidth > 0 && paperHeight > 0; }
    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

PageSetup pageSetup(const QTextDocument& document);
void setPageSetup(QTextDocument& document, const PageSetup& setup);
bool hasPageSetup(const QTextDocument& document);

// Groups of the document kept as read (a header's "{\header ...}"), in their order.
QByteArrayList keptGroups(const QTextDocument& document);
void setKeptGroups(QTextDocument& document, const QByteArrayList& groups);

// Copies the page and the kept groups from one document to another.
void copyDocumentProperties(const QTextDocument& from, QTextDocument& to);

} // namespace richtext

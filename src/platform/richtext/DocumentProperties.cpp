/*
 * Keeps a document's page measures and kept groups as dynamic properties of the QTextDocument
 * object and reads them back. The getters turn a missing property into an empty value, and the
 * setters turn an empty value into a removed property, so "none" has one stored form. Copying runs
 * through both, so a source without values clears those of the target.
 */
#include "platform/richtext/DocumentProperties.h"

#include <QTextDocument>
#include <QVariant>

namespace richtext {

namespace {

// The values live on the document object, so they travel with it and not with its text.
constexpr const char* pageProperty = "richtextPageSetup";
constexpr const char* keptProperty = "richtextKeptGroups";

} // namespace

PageSetup pageSetup(const QTextDocument& document)
{
    const QVariantList values = document.property(pageProperty).toList();
    PageSetup setup;
    // The values are read by position, so order and count must match the list setPageSetup writes;
    // a missing property gives an empty list and so an unset page.
    if (values.size() != 7)
        return setup;
    setup.paperWidth = values[0].toInt();
    setup.paperHeight = values[1].toInt();
    setup.marginLeft = values[2].toInt();
    setup.marginRight = values[3].toInt();
    setup.marginTop = values[4].toInt();
    setup.marginBottom = values[5].toInt();
    setup.landscape = values[6].toBool();
    return setup;
}

void setPageSetup(QTextDocument& document, const PageSetup& setup)
{
    // An invalid QVariant removes the property. Margins without both paper sides are dropped too.
    if (!setup.isSet()) {
        document.setProperty(pageProperty, QVariant());
        return;
    }
    document.setProperty(pageProperty, QVariantList{setup.paperWidth, setup.paperHeight, setup.marginLeft,
                                                    setup.marginRight, setup.marginTop, setup.marginBottom,
                                                    setup.landscape});
}

bool hasPageSetup(const QTextDocument& document)
{
    return pageSetup(document).isSet();
}

QByteArrayList keptGroups(const QTextDocument& document)
{
    return document.property(keptProperty).value<QByteArrayList>();
}

void setKeptGroups(QTextDocument& document, const QByteArrayList& groups)
{
    document.setProperty(keptProperty, groups.isEmpty() ? QVariant() : QVariant::fromValue(groups));
}

void copyDocumentProperties(const QTextDocument& from, QTextDocument& to)
{
    setPageSetup(to, pageSetup(from));
    setKeptGroups(to, keptGroups(from));
}

} // namespace richtext

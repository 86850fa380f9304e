/*
 * Packs a hidden run into an object format, recognises it by its object type, and gives the layout
 * a handler that reports zero size and paints nothing. The text lives in the format alone, so the
 * handler holds no state and one serves all runs of a layout.
 */
#include "platform/richtext/HiddenText.h"

#include <QAbstractTextDocumentLayout>
#include <QObject>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace richtext {

namespace {

class HiddenTextHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {0, 0}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

} // namespace

QTextCharFormat hiddenTextFormat(const QTextCharFormat& look, const QString& text)
{
    QTextCharFormat format = look;
    format.setObjectType(kHiddenTextObject);
    format.setProperty(kHiddenTextProperty, text);
    return format;
}

bool isHiddenText(const QTextFormat& format)
{
    return format.objectType() == kHiddenTextObject;
}

QString hiddenText(const QTextFormat& format)
{
    return isHiddenText(format) ? format.stringProperty(kHiddenTextProperty) : QString();
}

void showHiddenTextAsNothing(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // The handler is the layout's child and is destroyed with it, so a document that gets another
    // layout needs this call again. The check keeps repeated calls from adding handlers.
    if (!layout->handlerForObject(kHiddenTextObject))
        layout->registerHandler(kHiddenTextObject, new HiddenTextHandler(layout));
}

} // namespace richtext

#include "HiddenText.moc"

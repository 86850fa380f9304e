#include "platform/controls/WidgetFonts.h"

#include "platform/print/ProgramFonts.h"
#include "platform/print/TextMeasure.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPointer>

namespace controls {
namespace {

QFont designFont()
{
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    return design;
}

void applyDesignFont()
{
    const QFont design = designFont();
    if (QApplication::font() != design)
        QApplication::setFont(design);
}

// A desktop theme sets its own font as the application's once the program runs (and again
// whenever the desktop's settings change): the design font is put back at once, before any
// window is laid out in the theme's font.
class DesignFontKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationFontChange && watched == QCoreApplication::instance())
            applyDesignFont();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void useStandInFonts()
{
    printing::useProgramFonts();
    const QHash<QString, QString>& standIns = printing::windowsFamilyStandIns();
    for (auto it = standIns.constBegin(); it != standIns.constEnd(); ++it)
        if (!QFont::substitutes(it.key()).contains(it.value()))
            QFont::insertSubstitution(it.key(), it.value());
    applyDesignFont();
    static QPointer<QObject> keeper; // one for the application, gone with it
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && keeper.isNull()) {
        keeper = new DesignFontKeeper(application);
        application->installEventFilter(keeper);
    }
}

} // namespace controls

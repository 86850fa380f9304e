// A desktop theme's own style, as the platform themes bring one (qt6ct's "qt6ct-style"): a proxy
// over the style the theme's settings name, made by the style factory under a name of its own,
// so that whatever makes the application's style again by its name gets the proxy too. Built
// into the tests as a static style plugin of the keys "corvane-theme-fusion" and
// "corvane-theme-windows".

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStylePlugin>

namespace {

class ThemeStylePlugin : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "ThemeStyle.json")

public:
    QStyle* create(const QString& key) override
    {
        static const QString prefix = QStringLiteral("corvane-theme-");
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            return nullptr;
        QStyle* named = QStyleFactory::create(key.mid(prefix.size()));
        return named == nullptr ? nullptr : new QProxyStyle(named);
    }
};

} // namespace

Q_IMPORT_PLUGIN(ThemeStylePlugin)

#include "ThemeStyle.moc"

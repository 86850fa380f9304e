#include "data/AnaPencereBaglantisi.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& registered()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void anapencereyibagla(QWidget* window)
{
    registered() = window;
}

QWidget* anapencere()
{
    return registered().data();
}

QString anapencerebasligi()
{
    QWidget* window = anapencere();
    return window ? window->windowTitle() : QString();
}

#pragma once

#include <QString>
#include <functional>

class QWidget;

// How the follow-up lists reach the smoking clinic's visit window, which lies beside them in
// this layer: the visit window registers its opener (show it modally over `owner` for the
// person `name` with the caption `caption`). Until one is registered the lists open nothing.
using SmokeControlOpener = std::function<void(QWidget* owner, const QString& name, const QString& caption)>;

void setSmokeControlOpener(SmokeControlOpener opener);
// Opens the visit window through the registered opener; false when none is registered.
bool openSmokeControl(QWidget* owner, const QString& name, const QString& caption);

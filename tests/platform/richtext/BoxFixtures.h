#pragma once

#include <QByteArray>
#include <QString>

namespace richtexttest {

// The bytes of a file in the fixtures folder.
QByteArray fixture(const QString& name);

} // namespace richtexttest

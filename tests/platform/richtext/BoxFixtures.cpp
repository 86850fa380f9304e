/*
 * Reads a fixture's bytes whole; a file that cannot be opened fails the running test without
 * stopping it and gives empty bytes.
 */
#include "BoxFixtures.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace richtexttest {

QByteArray fixture(const QString& name)
{
    QFile file(testsupport::testSourceFolder() + QStringLiteral("/platform/richtext/fixtures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

} // namespace richtexttest

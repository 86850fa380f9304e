#pragma once

#include "platform/settings/Registry.h"

#include <QString>
#include <gtest/gtest.h>

// Every test starts with an empty settings store (the shared test main gives each test a
// fresh settings folder) and a system locale whose language is German, so a test that does
// not choose a language gets English.
class LanguageFixture : public ::testing::Test {
protected:
    void SetUp() override { registry::setSystemLanguageForTest(QStringLiteral("de")); }
    void TearDown() override { registry::setSystemLanguageForTest(QString()); }

    static void setLanguage(const QString& value)
    {
        registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                              value);
    }

    static QString storedLanguage()
    {
        return registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                    QStringLiteral("Language"), QStringLiteral("<absent>"));
    }
};

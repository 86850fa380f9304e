#pragma once

#include "options/FrmOption.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

// The options window's tests open the databases and load the window as its openers do, on a
// fixed day.
namespace optionstest {

inline const QDate today(2024, 6, 15);

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        basic::setClockForTest(QDateTime(today, QTime(10, 30)));
        servicestest::openDatabases();
    }

    static FrmOption& load() { return ui::Windows::get<FrmOption>(); }
};

} // namespace optionstest

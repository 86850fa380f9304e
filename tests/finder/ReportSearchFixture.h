#pragma once

#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/clock/Clock.h"
#include "platform/ui/DialogAnswers.h"
#include "services/ExecutableName.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QDate>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace findertest {

// A report search as the user opens it: the main window of the edition `edition` started on
// 20 March 2026 in Turkish, with the speciality `speciality` under the section `section`, and
// two persons on the register, Ayşe Kaya and Mehmet Demir.
template <class Search> class ReportSearchFixture : public ::testing::Test {
protected:
    ReportSearchFixture(QString edition, qint16 speciality, QString section)
        : edition_(std::move(edition)), speciality_(speciality), section_(std::move(section))
    {
    }

    void SetUp() override
    {
        basic::setClockForTest(QDateTime(today, QTime(10, 0)));
        setStartedAsForTest(QStringLiteral("/opt/corvane/") + edition_);
        main = &mainwindowtest::startMainWindow();
        servicestest::useLanguage(QStringLiteral("tr"));
        bransturu = speciality_;
        aktifbrans = section_;
        servicestest::addPerson(QStringLiteral("Ayşe Kaya"),
                                {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
        servicestest::addPerson(QStringLiteral("Mehmet Demir"),
                                {{"Year of Birth", dao::Value(QStringLiteral("1965"))}});
    }

    // Opens the search through the main window's report-search menu and acts on it while it
    // is shown.
    void withSearch(const std::function<void(Search&)>& act)
    {
        ui::testing::answerModal<Search>([act](Search& search) { act(search); });
        main->findChild<QAction*>(QStringLiteral("mnuraporara"))->trigger();
    }

    inline static const QDate today{2026, 3, 20};
    // The day the reports are found on.
    inline static const QDate day{2026, 3, 10};

    FrmMain* main = nullptr;

private:
    QString edition_;
    qint16 speciality_;
    QString section_;
};

} // namespace findertest

// The header band of the echocardiography, exercise-ECG and angiography windows on screen: a
// name that fills its 40 characters stands whole in its own column, clear of the date's
// caption beside it and inside the band.

#include "MainWindowTestSupport.h"
#include "platform/controls/Label.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/Overprint.h"
#include "support/windows/ProgramWindows.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(HeaderBandName, AFortyCharacterNameStandsWholeBesideTheDate)
{
    mainwindowtest::startMainWindow();
    const QString name = windowtest::fortyCharacterName();
    servicestest::ensureCard(name);
    int checked = 0;
    for (const windowtest::ProgramWindow& row : windowtest::programWindows()) {
        const QString window = QString::fromLatin1(row.name);
        if (window != u"frmecho" && window != u"frmefor" && window != u"frmangio")
            continue;
        ++checked;
        QWidget& shown = row.open();
        auto* person = shown.findChild<controls::Label*>(QStringLiteral("lblisim"));
        auto* date = shown.findChild<QLabel*>(QStringLiteral("LTarih"));
        ASSERT_TRUE(person && date) << row.name;
        person->setText(name);
        shown.show();
        QApplication::processEvents();
        const QRect place = person->geometry();
        EXPECT_LE(place.right(), date->geometry().left()) << row.name << ": the name runs under the date";
        EXPECT_GE(place.height(), person->heightForWidth(place.width())) << row.name << ": the name is cut";
        EXPECT_LE(place.bottom(), person->parentWidget()->height())
            << row.name << ": the name leaves its band";
        EXPECT_EQ(person->text(), name) << row.name;
        ui::unload(&shown);
    }
    EXPECT_EQ(checked, 3);
}

} // namespace

// The header band of the examination, echocardiography, exercise-ECG and angiography windows
// on screen: a name that fills its 40 characters stands in its own column, clear of the date's
// caption beside it and inside the band, whole on two lines in the cardiology windows and
// shortened on its one line in the examination window, whose tool tip then shows it whole.

#include "MainWindowTestSupport.h"
#include "platform/controls/ElidedLabel.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/Overprint.h"
#include "support/windows/ProgramWindows.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The tool tip the label shows where the user rests the pointer on it.
QString toolTipShownBy(QWidget& label)
{
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&label, &tip);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}

TEST(HeaderBandName, AFortyCharacterNameStandsBesideTheDateWholeOrShortenedWithItsTip)
{
    mainwindowtest::startMainWindow();
    const QString name = windowtest::fortyCharacterName();
    servicestest::ensureCard(name);
    int checked = 0;
    for (const windowtest::ProgramWindow& row : windowtest::programWindows()) {
        const QString window = QString::fromLatin1(row.name);
        if (window != u"frmecho" && window != u"frmefor" && window != u"frmangio" && window != u"FrmExam")
            continue;
        ++checked;
        QWidget& shown = row.open();
        auto* person = shown.findChild<controls::ElidedLabel*>(QStringLiteral("lblisim"));
        auto* date = shown.findChild<QLabel*>(QStringLiteral("LTarih"));
        ASSERT_TRUE(person && date) << row.name;
        person->setText(name);
        // Shown twice, as the user opens the window again: the name keeps its place.
        for (int opening = 1; opening <= 2; ++opening) {
            shown.show();
            QApplication::processEvents();
            const QRect place = person->geometry();
            EXPECT_LE(place.right(), date->geometry().left())
                << row.name << " opening " << opening << ": the name runs under the date";
            EXPECT_LE(place.bottom(), person->parentWidget()->height())
                << row.name << " opening " << opening << ": the name leaves its band";
            EXPECT_EQ(person->text(), name) << row.name;
            if (person->wordWrap()) {
                EXPECT_GE(place.height(), person->heightForWidth(place.width()))
                    << row.name << " opening " << opening << ": the name is cut";
            } else {
                EXPECT_TRUE(person->elides()) << row.name << ": the 40 characters fit the designed caption";
                EXPECT_EQ(toolTipShownBy(*person), name) << row.name;
            }
            shown.hide();
        }
        ui::unload(&shown);
    }
    EXPECT_EQ(checked, 4);
}

// A name of one word of 40 characters cannot break into lines: the cardiology windows show it
// shortened with "…" on the name's first line, and whole as its tool tip.
TEST(HeaderBandName, AFortyCharacterWordShowsShortenedWithItsTip)
{
    mainwindowtest::startMainWindow();
    const QString name = QStringLiteral("KahramanmaraşlıoğullarındançağlayanGülşe");
    ASSERT_EQ(name.size(), 40);
    servicestest::ensureCard(name);
    int checked = 0;
    for (const windowtest::ProgramWindow& row : windowtest::programWindows()) {
        const QString window = QString::fromLatin1(row.name);
        if (window != u"frmecho" && window != u"frmefor" && window != u"frmangio")
            continue;
        ++checked;
        QWidget& shown = row.open();
        auto* person = shown.findChild<controls::ElidedLabel*>(QStringLiteral("lblisim"));
        ASSERT_TRUE(person) << row.name;
        person->setText(windowtest::fortyCharacterName());
        shown.show();
        QApplication::processEvents();
        EXPECT_FALSE(person->elides()) << row.name << ": a name of several words shows whole on its lines";
        person->setText(name);
        QApplication::processEvents();
        EXPECT_TRUE(person->elides()) << row.name << ": the word is cut at the caption's edge";
        EXPECT_EQ(toolTipShownBy(*person), name) << row.name;
        EXPECT_EQ(person->text(), name) << row.name;
        shown.hide();
        ui::unload(&shown);
    }
    EXPECT_EQ(checked, 3);
}

} // namespace

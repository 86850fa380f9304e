// Every preview command of every window (its Preview menu item), run in a process whose screen
// is 1600 x 1000 pixels at 1x, opens its preview at a readable size: the page at no less than its
// size on paper, so a body text of 9 points or more stands at least 9 pixels high, and its whole
// width in sight; + and - change the zoom, and a click enlarges the page about the point clicked.
// The table of every window holds every window class of the sources, so a new window's Preview
// comes under the same check.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PrintCommands.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "print/PreviewReading.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "support/ChildProcess.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using mainwindowtest::previewCommands;
using windowtest::ProgramWindow;

namespace {

QByteArray shownNumber(double value)
{
    return QByteArray::number(value, 'f', 3);
}

// The one-page preview: page twips a view twip (1 at the page's size on paper), the share of
// the page's width in sight, the keys and a click about a point of the page's upper part.
QList<QByteArray> measure(frmprewive& shown)
{
    QList<QByteArray> told;
    const double f = shown.factor();
    told << "scale " + shownNumber(1 / f);
    told << "width " + shownNumber(previewtest::shownWidthShare(*shown.inner, *shown.picgor, shown.SclDüşey));
    QTest::keyClick(&shown, Qt::Key_Plus);
    const bool larger = shown.factor() < f;
    QTest::keyClick(&shown, Qt::Key_Minus);
    told << "keys " + QByteArray::number(larger && std::abs(shown.factor() - f) < 1e-9);
    // A point of the page in sight as the preview opens: its width filling the view, its top shown.
    const QPointF point(6000, 3000);
    // The point in the room the view is shown in, before and after the click on it.
    const QPointF before = shown.innerPointOf(point);
    const QPoint at = ((before - shown.viewTwips().topLeft()) / 15).toPoint();
    QTest::mouseMove(shown.picgor, at);
    QTest::mouseClick(shown.picgor, Qt::LeftButton, Qt::NoModifier, at);
    const QPointF after = shown.innerPointOf(point);
    told << "click " + QByteArray::number(shown.factor() < f) + " moved " +
                shownNumber(std::max(std::abs(after.x() - before.x()), std::abs(after.y() - before.y())) / 15);
    shown.mnucik->trigger();
    return told;
}

// The multi-page preview: view twips a page twip, the share in sight, the keys and a click on
// the page's middle.
QList<QByteArray> measure(frmpreview1& shown)
{
    QList<QByteArray> told;
    if (shown.pageCount() == 0) {
        shown.Toolbar1->Button(QStringLiteral("exitt"))->trigger();
        return {"no page"};
    }
    const double scale = shown.Picture1->sizeTwips().width() / shown.page(1).Width();
    told << "scale " + shownNumber(scale);
    told << "width " + shownNumber(previewtest::shownWidthShare(shown, *shown.Picture1, shown.SV1));
    const double zoom = shown.zoom();
    QTest::keyClick(&shown, Qt::Key_Plus);
    const bool larger = shown.zoom() > zoom;
    QTest::keyClick(&shown, Qt::Key_Minus);
    told << "keys " + QByteArray::number(larger && shown.zoom() == zoom);
    const QPointF middle(shown.page(1).Width() / 2, shown.page(1).Height() / 4);
    const auto inWindow = [&shown, middle]() {
        const double s = shown.Picture1->sizeTwips().width() / shown.page(1).Width();
        return QPointF(shown.Picture1->pos()) + middle * s / 15;
    };
    const QPointF before = inWindow();
    QTest::mouseClick(shown.Picture1, Qt::LeftButton, Qt::NoModifier, (middle * scale / 15).toPoint());
    const QPointF after = inWindow();
    told << "click " + QByteArray::number(shown.zoom() > zoom) + " moved " +
                shownNumber(std::max(std::abs(after.x() - before.x()), std::abs(after.y() - before.y())));
    shown.Toolbar1->Button(QStringLiteral("exitt"))->trigger();
    return told;
}

class EveryPreviewCommand : public ::testing::TestWithParam<ProgramWindow> {};

TEST_P(EveryPreviewCommand, DISABLED_OpensReadable)
{
    if (testsupport::childWork().isEmpty())
        GTEST_SKIP() << "run by the preview commands' check";
    servicestest::useLanguage(QStringLiteral("tr"));
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
    mainwindowtest::loadPerson(main, windowtest::shownPerson());
    main.findChild<QComboBox*>(QStringLiteral("ComCinsiyet"))->setCurrentIndex(1);
    main.findChild<QLineEdit*>(QStringLiteral("TxtDTarihi"))->setText(QStringLiteral("01.01.1971"));
    QWidget& shown = GetParam().open();
    shown.show();
    QApplication::processEvents();
    for (QAction* command : previewCommands(shown)) {
        const QByteArray name = QByteArray(GetParam().name) + "." + command->objectName().toUtf8() + " ";
        QList<QByteArray> told;
        ui::testing::answerModal([&told](QWidget& preview) {
            told << "screen " + QByteArray::number(preview.screen()->geometry().width()) + "x" +
                        QByteArray::number(preview.screen()->geometry().height());
            if (auto* onePage = qobject_cast<frmprewive*>(&preview))
                told << measure(*onePage);
            else if (auto* pages = qobject_cast<frmpreview1*>(&preview))
                told << measure(*pages);
            else {
                told << "other " + QByteArray(preview.metaObject()->className());
                preview.close();
            }
        });
        command->trigger();
        QApplication::processEvents();
        if (told.isEmpty())
            told << "none";
        for (const QByteArray& line : told)
            testsupport::tellParent(name + line);
    }
    ui::testing::takeUnansweredFailures();
}

INSTANTIATE_TEST_SUITE_P(Program, EveryPreviewCommand, ::testing::ValuesIn(windowtest::programWindows()),
                         [](const ::testing::TestParamInfo<ProgramWindow>& info) {
                             return std::string(info.param.name);
                         });

TEST(PreviewCommands, EveryPreviewOpensReadableAndZoomsAboutThePointOnA1600By1000Screen)
{
    const auto child = previewtest::childOnA1600By1000Screen(
        QStringLiteral("*EveryPreviewCommand.DISABLED_OpensReadable/*"), QStringLiteral("measure"));
    ASSERT_TRUE(child->waitForEnd(600000));
    // Each command's lines, by the window and command that told them.
    QMap<QByteArray, QList<QByteArray>> commands;
    for (const QByteArray& line : child->lines()) {
        const qsizetype space = line.indexOf(' ');
        commands[line.left(space)] << line.mid(space + 1);
    }
    ASSERT_GE(commands.size(), 10) << "the record windows' previews at least";
    for (auto it = commands.cbegin(); it != commands.cend(); ++it) {
        const QList<QByteArray>& lines = it.value();
        const QByteArray all = it.key() + ":\n" + lines.join('\n');
        const auto value = [&lines](const QByteArray& prefix) {
            for (const QByteArray& line : lines)
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            return QByteArray("<not told>");
        };
        SCOPED_TRACE(all.toStdString());
        EXPECT_EQ(value("screen "), "1600x1000");
        EXPECT_GE(value("scale ").toDouble(), 0.999) << "the page at no less than its size on paper";
        EXPECT_GE(value("width ").toDouble(), 1);
        EXPECT_EQ(value("keys "), "1");
        const QByteArray click = value("click ");
        EXPECT_TRUE(click.startsWith("1 "));
        EXPECT_LE(click.split(' ').last().toDouble(), 2) << "the point clicked stays under the pointer";
    }
}

} // namespace

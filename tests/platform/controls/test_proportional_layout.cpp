#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/Label.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// A window that records its layout at load and scales it on every resize, as the record
// windows do.
struct ScalingWindow : QWidget {
    QFrame* Picture1 = nullptr;
    QLineEdit* txtnot = nullptr;
    QComboBox* comtest = nullptr;
    controls::Label* lbltarih = nullptr;
    QToolBar* tbToolBar = nullptr;
    controls::ProportionalLayout layout;
    int resizes = 0;

    explicit ScalingWindow(controls::ProportionalLayout::Rules rules) : layout(rules)
    {
        controls::placeControls(this, {
                                          {Picture1, "Picture1", 300, 600, 4800, 3000},
                                          {txtnot, "txtnot", 150, 300, 2400, 285, "Picture1"},
                                          {comtest, "comtest", 6000, 600, 1500, 315},
                                          {lbltarih, "lbltarih", 6000, 1200, 1500, 255},
                                          {tbToolBar, "tbToolBar", 0, 0, 9600, 420},
                                      });
        QFont font = txtnot->font();
        font.setPointSizeF(8.25);
        txtnot->setFont(font);
        resize(648, 460); // 9720 x 6900 twips
        layout.record(this);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        ++resizes;
        layout.apply(this);
    }

    // Gives the window an outer size (frame included) in twips, as the user's dragging does.
    void resizeInTwips(int width, int height)
    {
        const QSize frame = frameGeometry().size() - size();
        resize(controls::twipsToPixels(width) - frame.width(),
               controls::twipsToPixels(height) - frame.height());
    }
};

QRect twips(int left, int top, int width, int height)
{
    return controls::twipsToPixels(left, top, width, height);
}

} // namespace

TEST(ProportionalLayout, RecordsEveryControlInOrderWithWholePoints)
{
    ScalingWindow window({});
    const auto& entries = window.layout.entries();
    ASSERT_EQ(entries.size(), 5u); // the combo box's own line edit is no control of the window
    EXPECT_EQ(entries[0].control, window.Picture1);
    EXPECT_EQ(entries[1].control, window.txtnot);
    EXPECT_EQ(entries[1].left, 150);
    EXPECT_EQ(entries[1].width, 2400);
    EXPECT_EQ(entries[1].top, 300);
    EXPECT_EQ(entries[1].height, 285);
    EXPECT_EQ(entries[1].fontSize, 8); // 8.25 points is recorded as 8
}

TEST(ProportionalLayout, ScalesEveryControlWithTheWindow)
{
    ScalingWindow window({.scaleFonts = true});
    window.show();
    window.resizeInTwips(19440, 13800); // twice the reference size
    EXPECT_EQ(window.Picture1->geometry(), twips(600, 1200, 9600, 6000));
    EXPECT_EQ(window.txtnot->geometry(), twips(300, 600, 4800, 570)); // inside its frame
    EXPECT_EQ(window.comtest->geometry(), twips(12000, 1200, 3000, 630));
    EXPECT_DOUBLE_EQ(window.txtnot->font().pointSizeF(), 16.0);       // twice the recorded 8
    EXPECT_EQ(window.tbToolBar->geometry(), twips(0, 0, 19200, 420)); // a toolbar keeps its height

    // Width and height scale apart; every resize starts from the record again.
    window.resizeInTwips(14580, 6900);
    EXPECT_EQ(window.Picture1->geometry(), twips(450, 600, 7200, 3000));
    window.resizeInTwips(9720, 6900);
    EXPECT_EQ(window.Picture1->geometry(), twips(300, 600, 4800, 3000));
    EXPECT_DOUBLE_EQ(window.txtnot->font().pointSizeF(), 8.0);
}

TEST(ProportionalLayout, LabelsFitTheirCaptionAfterScaling)
{
    ScalingWindow window({});
    window.lbltarih->setText(QStringLiteral("17.12.2026 06:00"));
    window.show();
    window.resizeInTwips(19440, 13800);
    EXPECT_EQ(window.lbltarih->pos(), twips(12000, 2400, 0, 0).topLeft());
    EXPECT_EQ(window.lbltarih->size(), window.lbltarih->sizeHint());
}

// A name caption that shortens a longer name keeps its scaled place and size, so the name
// never runs over the caption beside it; one its window makes fit its text goes on fitting it.
TEST(ProportionalLayout, ACaptionThatShortensItsTextKeepsItsScaledSize)
{
    ScalingWindow window({});
    auto* name = new controls::ElidedLabel(&window);
    name->setObjectName(QStringLiteral("lblisim"));
    name->setGeometry(twips(120, 60, 2760, 285));
    auto* fitted = new controls::ElidedLabel(&window);
    fitted->setObjectName(QStringLiteral("lbltoplam"));
    fitted->setGeometry(twips(120, 600, 0, 0));
    fitted->setAutoSize(true);
    window.layout.record(&window);
    const QString longName = QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu");
    name->setText(longName);
    fitted->setText(longName);
    window.show();

    for (const QSize outer : {QSize(9720, 6900), QSize(19440, 13800), QSize(9720, 6900)}) {
        window.resizeInTwips(outer.width(), outer.height());
        const double ratio = outer.width() / 9720.0;
        EXPECT_EQ(name->geometry(),
                  twips(int(120 * ratio), int(60 * ratio), int(2760 * ratio), int(285 * ratio)))
            << outer.width();
        EXPECT_FALSE(name->autoSize());
        // The name wider than the designed caption shows shortened there, whole at twice its width.
        EXPECT_EQ(name->elides(), outer.width() == 9720) << outer.width();
        EXPECT_EQ(name->text(), longName);
        EXPECT_EQ(fitted->size(), fitted->sizeHint()) << outer.width();
        EXPECT_FALSE(fitted->elides());
    }
}

TEST(ProportionalLayout, ASmallerWindowSnapsBackToItsMinimum)
{
    const struct {
        controls::ProportionalLayout::Rules rules;
        int width, height; // twips asked for
        int expectedWidth, expectedHeight;
    } cases[] = {
        {{}, 4500, 3000, 9720, 6900},
        {{}, 4500, 9000, 9720, 9000},
        {{.minimumWidth = 7000, .minimumHeight = 6000}, 4500, 3000, 7005, 6000}, // 7000 twips is 466.7 pixels
    };
    for (const auto& c : cases) {
        ScalingWindow window(c.rules);
        window.show();
        window.resizeInTwips(c.width, c.height);
        EXPECT_EQ(controls::ProportionalLayout::outerSizeInTwips(&window),
                  QSize(c.expectedWidth, c.expectedHeight));
        const double widthRatio = static_cast<float>(c.expectedWidth) / 9720.0f;
        const double heightRatio = static_cast<float>(c.expectedHeight) / 6900.0f;
        EXPECT_EQ(window.Picture1->geometry(),
                  QRect(controls::twipsToPixels(widthRatio * 300), controls::twipsToPixels(heightRatio * 600),
                        controls::twipsToPixels(widthRatio * 4800),
                        controls::twipsToPixels(heightRatio * 3000)));
    }
}

TEST(ProportionalLayout, AMinimisedWindowIsLeftAlone)
{
    ScalingWindow window({});
    window.show();
    window.Picture1->setGeometry(1, 2, 3, 4);
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(window.layout.apply(&window));
    EXPECT_EQ(window.Picture1->geometry(), QRect(1, 2, 3, 4));
}

TEST(ProportionalLayout, ValuesBeyondSixteenBitsAreRecordedAsZero)
{
    QWidget window;
    auto* wide = new QFrame(&window);
    wide->setObjectName(QStringLiteral("wide"));
    wide->setGeometry(10, 10, 2200, 20); // 33000 twips wide
    controls::ProportionalLayout layout;
    layout.record(&window);
    ASSERT_EQ(layout.entries().size(), 1u);
    EXPECT_EQ(layout.entries()[0].width, 0);
    EXPECT_EQ(layout.entries()[0].left, 150);
}

// A window measured in millimetres records whole millimetres and scales them back.
TEST(ProportionalLayout, AWindowMeasuredInMillimetresRecordsWholeMillimetres)
{
    constexpr double millimetre = 1440.0 / 25.4;
    QWidget window;
    auto* surface = new QFrame(&window);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setGeometry(48, 32, 545, 393); // 720, 480, 8175 and 5895 twips
    controls::ProportionalLayout layout({.unitTwips = millimetre});
    layout.record(&window);
    ASSERT_EQ(layout.entries().size(), 1u);
    const auto& entry = layout.entries()[0];
    // 12.7, 8.47, 144.2 and 104.0 millimetres.
    EXPECT_EQ(std::vector<int>({entry.left, entry.top, entry.width, entry.height}),
              std::vector<int>({13, 8, 144, 104}));
    layout.scale(1.5, 2);
    EXPECT_EQ(surface->geometry(),
              QRect(controls::twipsToPixels(1.5 * 13 * millimetre), controls::twipsToPixels(2 * 8 * millimetre),
                    controls::twipsToPixels(1.5 * 144 * millimetre), controls::twipsToPixels(2 * 104 * millimetre)));
}

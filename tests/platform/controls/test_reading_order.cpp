// The reading order of a window's controls and the Tab order set from it: a form's captioned
// columns down one then the next, else rows from the top, left to right in a row, a frame's
// controls together where the frame stands.

#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ReadingOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A form of two columns of label and box, placed out of reading order, a frame holding two
// boxes of its own, a date box whose inner editor takes the focus for it, and buttons below.
struct Form : QWidget {
    QLabel* LName = nullptr;
    QLineEdit* TxtName = nullptr;
    QLineEdit* TxtMother = nullptr;
    QPlainTextEdit* TxtJob = nullptr;
    QLineEdit* TxtFather = nullptr;
    QFrame* Frame1 = nullptr;
    QLineEdit* TxtStreet = nullptr;
    QCheckBox* ChkMail = nullptr;
    QComboBox* ComCity = nullptr;
    QDateEdit* txttarih = nullptr;
    QPushButton* ButOk = nullptr;
    QPushButton* ButCancel = nullptr;
    QLabel* Unnamed = nullptr;

    Form()
    {
        // clang-format off
        controls::placeControls(this, {
            {ButCancel, "ButCancel", 2400, 3000, 1000, 375},
            {TxtFather, "TxtFather", 4000, 540, 1500, 285},
            {LName, "LName", 120, 150, 900, 255},
            {TxtName, "TxtName", 1080, 120, 1500, 285},
            {TxtJob, "TxtJob", 1080, 540, 1500, 285},
            {Frame1, "Frame1", 120, 1200, 5000, 1200},
            {ChkMail, "ChkMail", 2400, 240, 1500, 255, "Frame1"},
            {TxtStreet, "TxtStreet", 120, 240, 2000, 285, "Frame1"},
            {ComCity, "ComCity", 120, 600, 2000, 315, "Frame1"},
            {txttarih, "txttarih", 120, 2520, 1500, 285},
            {TxtMother, "TxtMother", 4000, 150, 1500, 285},
            {ButOk, "ButOk", 1200, 3000, 1000, 375},
        });
        // clang-format on
        ComCity->setEditable(true);
    }
};

QStringList names(const QList<QWidget*>& controls)
{
    QStringList result;
    for (const QWidget* control : controls)
        result << control->objectName();
    return result;
}

const QStringList expected{QStringLiteral("TxtName"),  QStringLiteral("TxtMother"), QStringLiteral("TxtJob"),
                           QStringLiteral("TxtFather"), QStringLiteral("TxtStreet"), QStringLiteral("ChkMail"), QStringLiteral("ComCity"),
                           QStringLiteral("txttarih"), QStringLiteral("ButOk"),     QStringLiteral("ButCancel")};

TEST(ReadingOrder, RowsFromTheTopLeftToRightAFramesControlsTogether)
{
    Form form;
    // A box placed a few twips lower than its neighbour still stands in its row.
    EXPECT_EQ(names(controls::tabStopsInReadingOrder(&form)), expected);
}

TEST(ReadingOrder, TabFollowsItOnceSet)
{
    Form form;
    controls::orderTabByReading(&form);
    // The widgets Tab stops at from the first box, each as the control it belongs to.
    QStringList visited;
    QWidget* at = form.TxtName;
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && at->focusProxy() == nullptr) {
            const QWidget* control = at;
            while (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
                control = control->parentWidget();
            if (visited.isEmpty() || visited.last() != control->objectName())
                visited << control->objectName();
        }
        at = at->nextInFocusChain();
    } while (at != form.TxtName && visited.size() < 20);
    EXPECT_EQ(visited, expected);
}

// A combo box made editable after the controls after it were made: its line editor joins the
// focus chain at the end, far from the box, and Tab still visits every control once, in order.
TEST(ReadingOrder, TabKeepsALateLineEditorWithItsComboBox)
{
    QWidget form;
    QComboBox* doctor = nullptr;
    QLineEdit* date = nullptr;
    QLineEdit* complaint = nullptr;
    controls::placeControls(&form, {
                                       {doctor, "ComDoctor", 120, 600, 1500, 315},
                                       {date, "TxtDate", 120, 120, 1500, 285},
                                       {complaint, "TxtComplaint", 120, 1000, 1500, 285},
                                   });
    doctor->setEditable(true);
    controls::orderTabByReading(&form);
    QStringList visited;
    QWidget* first = date;
    QWidget* at = first;
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && at->focusProxy() == nullptr) {
            const QWidget* control = at->objectName().isEmpty() ? at->parentWidget() : at;
            if (visited.isEmpty() || visited.last() != control->objectName())
                visited << control->objectName();
        }
        at = at->nextInFocusChain();
    } while (at != first && visited.size() < 10);
    EXPECT_EQ(visited, (QStringList{QStringLiteral("TxtDate"), QStringLiteral("ComDoctor"),
                                    QStringLiteral("TxtComplaint")}));
}

// A page of two columns of captioned boxes, as the card's address page: its captions beside its
// boxes make each a column of a form, read down before the next. A list hidden until a box
// opens it stands over the left column and parts nothing.
struct TwoColumnPage : QWidget {
    QLabel* LHitap = nullptr;
    QComboBox* ComHitap = nullptr;
    QLabel* LAdres = nullptr;
    QLineEdit* TxtAdres1 = nullptr;
    QLineEdit* TxtAdres2 = nullptr;
    QLabel* Lmail = nullptr;
    QLineEdit* TxtMail = nullptr;
    QLabel* LTelefon = nullptr;
    QLineEdit* TxtTelefon1 = nullptr;
    QPushButton* ButPhone1 = nullptr;
    QPlainTextEdit* List1 = nullptr;

    TwoColumnPage()
    {
        // clang-format off
        controls::placeControls(this, {
            {LHitap, "LHitap", 120, 150, 1020, 255},
            {ComHitap, "ComHitap", 1200, 120, 1500, 315},
            {LAdres, "LAdres", 120, 570, 1020, 255},
            {TxtAdres1, "TxtAdres1", 1200, 540, 3600, 285},
            {TxtAdres2, "TxtAdres2", 1200, 840, 3600, 285},
            {Lmail, "Lmail", 5040, 150, 900, 255},
            {TxtMail, "TxtMail", 6000, 120, 3480, 315},
            {LTelefon, "LTelefon", 5040, 510, 900, 255},
            {TxtTelefon1, "TxtTelefon1", 6000, 480, 1500, 315},
            {ButPhone1, "ButPhone1", 7560, 480, 360, 315},
            {List1, "List1", 1200, 700, 7000, 900},
        });
        // clang-format on
        List1->hide();
    }
};

// A table of boxes under their column captions, a row caption at the left of each row.
struct BoxTable : QWidget {
    QLabel* LSph = nullptr;
    QLabel* LCyl = nullptr;
    QLabel* LFar = nullptr;
    QLabel* LNear = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;

    BoxTable()
    {
        // clang-format off
        controls::placeControls(this, {
            {LSph, "LSph", 1200, 120, 600, 255},
            {LCyl, "LCyl", 1900, 120, 600, 255},
            {LFar, "LFar", 120, 420, 900, 255},
            {Text1, "Text1", 1200, 420, 600, 285},
            {Text2, "Text2", 1900, 420, 600, 285},
            {LNear, "LNear", 120, 780, 900, 255},
            {Text3, "Text3", 1200, 780, 600, 285},
            {Text4, "Text4", 1900, 780, 600, 285},
        });
        // clang-format on
    }
};

TEST(ReadingOrder, AFormsCaptionedColumnsAreReadDownOneThenTheNextATableRowByRow)
{
    TwoColumnPage page;
    EXPECT_EQ(names(controls::tabStopsInReadingOrder(&page)),
              (QStringList{QStringLiteral("ComHitap"), QStringLiteral("TxtAdres1"), QStringLiteral("List1"),
                           QStringLiteral("TxtAdres2"), QStringLiteral("TxtMail"), QStringLiteral("TxtTelefon1"),
                           QStringLiteral("ButPhone1")}));
    BoxTable table;
    EXPECT_EQ(names(controls::tabStopsInReadingOrder(&table)),
              (QStringList{QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                           QStringLiteral("Text4")}));
}

// A column of telephone boxes, each with its dial button beside it, a box with "..." beside it,
// and a list below: Tab visits the boxes one after another, then the buttons; the list (no entry
// box) ends the run of boxes, so the buttons come before it.
struct PhoneColumn : QWidget {
    QLabel* LTelefon = nullptr;
    QLineEdit* TxtTelefon1 = nullptr;
    QPushButton* ButPhone1 = nullptr;
    QLineEdit* TxtTelefon2 = nullptr;
    QPushButton* ButPhone2 = nullptr;
    QLabel* LFoto = nullptr;
    QLineEdit* TxtFoto = nullptr;
    QPushButton* ButFoto = nullptr;
    QPlainTextEdit* TxtNote = nullptr;
    QPushButton* ButOk = nullptr;

    PhoneColumn()
    {
        // clang-format off
        controls::placeControls(this, {
            {ButPhone2, "ButPhone2", 2760, 480, 360, 315},
            {LTelefon, "LTelefon", 120, 150, 900, 255},
            {TxtTelefon1, "TxtTelefon1", 1200, 120, 1500, 315},
            {ButPhone1, "ButPhone1", 2760, 120, 360, 315},
            {TxtTelefon2, "TxtTelefon2", 1200, 480, 1500, 315},
            {LFoto, "LFoto", 120, 870, 900, 255},
            {ButFoto, "ButFoto", 2760, 840, 360, 315},
            {TxtFoto, "TxtFoto", 1200, 840, 1500, 315},
            {TxtNote, "TxtNote", 120, 1320, 3000, 900},
            {ButOk, "ButOk", 120, 2400, 1000, 375},
        });
        // clang-format on
        TxtNote->setReadOnly(true);
    }
};

TEST(ReadingOrder, ButtonsBesideEntryBoxesFollowTheBoxesTheyStandAmong)
{
    PhoneColumn column;
    EXPECT_EQ(
        names(controls::tabStopsInReadingOrder(&column)),
        (QStringList{QStringLiteral("TxtTelefon1"), QStringLiteral("TxtTelefon2"), QStringLiteral("TxtFoto"),
                     QStringLiteral("ButPhone1"), QStringLiteral("ButPhone2"), QStringLiteral("ButFoto"),
                     QStringLiteral("TxtNote"), QStringLiteral("ButOk")}));
    // A box made read-only takes nothing typed: the button beside it is a stop of its own.
    column.TxtTelefon2->setReadOnly(true);
    EXPECT_EQ(
        names(controls::tabStopsInReadingOrder(&column)),
        (QStringList{QStringLiteral("TxtTelefon1"), QStringLiteral("ButPhone1"),
                     QStringLiteral("TxtTelefon2"), QStringLiteral("ButPhone2"), QStringLiteral("TxtFoto"),
                     QStringLiteral("ButFoto"), QStringLiteral("TxtNote"), QStringLiteral("ButOk")}));
}

// Two boxes no clean line parts, the right one higher: the left one joins its row while it starts
// above the right one's middle line, and begins a row of its own from that line on.
TEST(ReadingOrder, AControlStartingAtARowsMiddleLineBeginsTheNextRow)
{
    for (const int offset : {-1, 0, 1}) {
        QWidget form;
        auto* first = new QLineEdit(&form);
        first->setObjectName(QStringLiteral("TxtFirst"));
        auto* second = new QLineEdit(&form);
        second->setObjectName(QStringLiteral("TxtSecond"));
        first->setGeometry(200, 10, 100, 24);
        const int middle = 10 + std::min(24, 2 * first->fontMetrics().height()) / 2;
        second->setGeometry(20, middle + offset, 100, 24);
        const QStringList expected =
            offset < 0 ? QStringList{QStringLiteral("TxtSecond"), QStringLiteral("TxtFirst")}
                       : QStringList{QStringLiteral("TxtFirst"), QStringLiteral("TxtSecond")};
        EXPECT_EQ(names(controls::tabStopsInReadingOrder(&form)), expected) << "offset " << offset;
    }
}

// Two columns of captioned boxes whose captions stand anywhere left of their boxes (close to
// them, or far apart at the column's left edge): each column is read down before the next.
TEST(ReadingOrder, ACaptionAnywhereLeftOfItsBoxMakesAFormColumn)
{
    for (const int gap : {60, 400, 1500}) {
        QWidget form;
        QLabel* LA = nullptr;
        QLabel* LB = nullptr;
        QLabel* LC = nullptr;
        QLabel* LD = nullptr;
        QLineEdit* TxtA = nullptr;
        QLineEdit* TxtB = nullptr;
        QLineEdit* TxtC = nullptr;
        QLineEdit* TxtD = nullptr;
        const int right = 4000;
        // clang-format off
        controls::placeControls(&form, {
            {TxtC, "TxtC", right + 600 + gap, 120, 1500, 285},
            {TxtB, "TxtB", 1200, 540, 1500, 285},
            {LD, "LD", right, 570, 600, 255},
            {LA, "LA", 120, 150, 900, 255},
            {TxtD, "TxtD", right + 600 + gap, 540, 1500, 285},
            {TxtA, "TxtA", 1200, 120, 1500, 285},
            {LC, "LC", right, 150, 600, 255},
            {LB, "LB", 120, 570, 900, 255},
        });
        // clang-format on
        EXPECT_EQ(names(controls::tabStopsInReadingOrder(&form)),
                  (QStringList{QStringLiteral("TxtA"), QStringLiteral("TxtB"), QStringLiteral("TxtC"),
                               QStringLiteral("TxtD")}))
            << "gap " << gap;
    }
}

// Columns of boxes side by side, each under its own caption and no caption at the rows' left
// (an operation's team): Tab runs down each column, then the next, whether the boxes stand in
// rows or not; a wide box below follows them. A table with captions at its rows' left is still
// read row by row (above).
TEST(ReadingOrder, ColumnsOfBoxesUnderTheirCaptionsAreReadDownEachColumn)
{
    QWidget form;
    QLabel* LAsistan = nullptr;
    QLabel* LHemsire = nullptr;
    QLabel* LHastane = nullptr;
    QLineEdit* TxtAsistan1 = nullptr;
    QLineEdit* TxtAsistan2 = nullptr;
    QLineEdit* TxtHemsire1 = nullptr;
    QLineEdit* TxtHemsire2 = nullptr;
    QLineEdit* TxtHemsire3 = nullptr;
    QComboBox* ComHastane = nullptr;
    // clang-format off
    controls::placeControls(&form, {
        {TxtHemsire1, "TxtHemsire1", 3600, 240, 1935, 240},
        {LAsistan, "LAsistan", 960, 0, 1935, 240},
        {TxtAsistan2, "TxtAsistan2", 960, 480, 1935, 240},
        {LHemsire, "LHemsire", 3600, 0, 1935, 240},
        {TxtHemsire3, "TxtHemsire3", 3600, 720, 1935, 240},
        {TxtAsistan1, "TxtAsistan1", 960, 240, 1935, 240},
        {TxtHemsire2, "TxtHemsire2", 3600, 480, 1935, 240},
        {LHastane, "LHastane", 120, 1080, 800, 255},
        {ComHastane, "ComHastane", 960, 1080, 4575, 315},
    });
    // clang-format on
    EXPECT_EQ(names(controls::tabStopsInReadingOrder(&form)),
              (QStringList{QStringLiteral("TxtAsistan1"), QStringLiteral("TxtAsistan2"),
                           QStringLiteral("TxtHemsire1"), QStringLiteral("TxtHemsire2"),
                           QStringLiteral("TxtHemsire3"), QStringLiteral("ComHastane")}));
}

// Two columns of a form, each its captions beside its boxes (the right one a tick with its boxes
// indented under it), over a box below them: over a comment as wide as both columns, the
// columns are read down one and then the next (an exercise test's findings); over a row that
// reaches into part of them (a pregnancy form's row of G, P, Y, A and C), the form is read row
// by row.
TEST(ReadingOrder, FormColumnsOverABoxAsWideAsAllOfThemAreReadDownEachColumn)
{
    struct Case {
        const char* below;
        int left;
        int width;
        QStringList expected;
    };
    const QStringList downColumns{QStringLiteral("TxtDrug"), QStringLiteral("TxtEcg"),
                                  QStringLiteral("ChkPain"), QStringLiteral("TxtPain"),
                                  QStringLiteral("TxtBelow")};
    const QStringList inRows{QStringLiteral("TxtDrug"), QStringLiteral("ChkPain"), QStringLiteral("TxtEcg"),
                             QStringLiteral("TxtPain"), QStringLiteral("TxtBelow")};
    const Case cases[] = {
        {"a comment under both columns", 2000, 7100, downColumns},
        {"a comment from the captions to the right edge", 60, 9040, downColumns},
        {"a row into part of the right column", 280, 4720, inRows},
        {"a comment short of the right column's end", 2000, 6000, inRows},
    };
    for (const Case& c : cases) {
        QWidget form;
        QLabel* LDrug = nullptr;
        QLabel* LEcg = nullptr;
        QLabel* LTime = nullptr;
        QLineEdit* TxtDrug = nullptr;
        QLineEdit* TxtEcg = nullptr;
        QCheckBox* ChkPain = nullptr;
        QLineEdit* TxtPain = nullptr;
        QLineEdit* TxtBelow = nullptr;
        // clang-format off
        controls::placeControls(&form, {
            {TxtBelow, "TxtBelow", c.left, 1020, c.width, 500},
            {TxtPain, "TxtPain", 5900, 350, 3200, 285},
            {LEcg, "LEcg", 60, 380, 1900, 255},
            {ChkPain, "ChkPain", 4700, 60, 2400, 255},
            {TxtDrug, "TxtDrug", 2000, 30, 2600, 285},
            {LTime, "LTime", 4900, 380, 900, 255},
            {TxtEcg, "TxtEcg", 2000, 350, 2600, 285},
            {LDrug, "LDrug", 60, 60, 1900, 255},
        });
        // clang-format on
        EXPECT_EQ(names(controls::tabStopsInReadingOrder(&form)), c.expected) << c.below;
    }
}

// The window opens with the focus in the first entry box of its order, not on a button before it.
TEST(ReadingOrder, TheFirstEntryBoxOfTheOrderTakesTheFocus)
{
    TwoColumnPage page;
    controls::orderTabByReading(&page, {page.ButPhone1});
    EXPECT_TRUE(page.focusWidget() == page.ComHitap || page.ComHitap->isAncestorOf(page.focusWidget()));
    // A read-only box takes nothing typed: the focus goes to the first box after it that does.
    PhoneColumn column;
    column.TxtTelefon1->setReadOnly(true);
    controls::orderTabByReading(&column);
    EXPECT_EQ(column.focusWidget(), column.TxtTelefon2);
}

} // namespace

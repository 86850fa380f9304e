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

// The window opens with the focus in the first entry box of its order, not on a button before it.
TEST(ReadingOrder, TheFirstEntryBoxOfTheOrderTakesTheFocus)
{
    TwoColumnPage page;
    controls::orderTabByReading(&page, {page.ButPhone1});
    EXPECT_TRUE(page.focusWidget() == page.ComHitap || page.ComHitap->isAncestorOf(page.focusWidget()));
}

} // namespace

// The reading order of a window's controls and the Tab order set from it: rows from the top,
// left to right in a row, a frame's controls together where the frame stands.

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

} // namespace

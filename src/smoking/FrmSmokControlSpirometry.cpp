// The visit window's age label, the predicted spirometry values, the colours of the measured
// values, the carbon-monoxide lamps, FER, and the panels painted in the patient's sex colours.

#include "smoking/FrmSmokControl.h"

#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/runtime/DateText.h"
#include "recordkit/MainWindowParts.h"
#include "smoking/SpirometryPredicted.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/TextContrast.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void setTextColour(QLineEdit& box, bool red)
{
    controls::setForeColor(box, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// The colour of pixel row `y` of a panel `height` rows high, starting at `top`, for a card of
// the sex `sex`.
QColor gradientColour(int sex, int top, int height, int y)
{
    const int shade = std::min(255, height + (sex == 0 ? 100 : top) - y);
    if (sex == 1)
        return QColor(100, 100, shade);
    if (sex == 0)
        return QColor(shade, 50, 100);
    return QColor(shade, shade, shade);
}

void setLamp(controls::Label& lamp, QColor colour, bool lit)
{
    controls::setGround(lamp, colour);
    lamp.setFrameShape(lit ? QFrame::NoFrame : QFrame::Box);
}

} // namespace

QString frmsmokcontrol::yhyas() const
{
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(visitDate());
    // A card without a birth date or year has no age: the label shows none.
    return smoking::ageAtComputationDate();
}

void frmsmokcontrol::SFTnormaller()
{
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(visitDate());
    const std::optional<double> height = spirometry::measuredNumber(txtboy->text());
    const std::optional<int> age = spirometry::ageInYears(dogumbilgisi, visitDate());
    if (!age) {
        // Without an age nothing can be predicted.
        clearPredicted();
        return;
    }
    const spirometry::PredictedValues values =
        spirometry::predictedValues(mainwindowparts::cardSexIndex(), *age, height);
    showPredicted(values);
    for (controls::Label* label : {lblFEV1, lblFVC, lblPEF})
        label->setText(spirometry::twoDecimalForm(label->text()));
}

void frmsmokcontrol::SFTyorum()
{
    colourMeasured();
    lightLamps();
    if (const std::optional<QString> fer = spirometry::ferText(txtFEV1->text(), TxtFVC->text()))
        txtFER->setText(*fer);
}

void frmsmokcontrol::colourMeasured()
{
    setTextColour(*TxtFVC, spirometry::belowPrediction(TxtFVC->text(), lblFVC->text()));
    setTextColour(*txtFEV1, spirometry::belowPrediction(txtFEV1->text(), lblFEV1->text()));
    setTextColour(*txtFER, spirometry::belowPrediction(txtFER->text(), lblFER->text()));
    setTextColour(*txtPEF, spirometry::belowPrediction(txtPEF->text(), lblPEF->text()));
}

void frmsmokcontrol::lightLamps()
{
    using spirometry::CoLamp;
    const CoLamp lit = spirometry::coLamp(txtCO->text());
    setLamp(*renkyesil, lit == CoLamp::Green ? QColor(0, 255, 0) : QColor(0, 128, 0), lit == CoLamp::Green);
    setLamp(*renksari, lit == CoLamp::Yellow ? QColor(255, 255, 0) : QColor(192, 192, 0), lit == CoLamp::Yellow);
    setLamp(*renkturuncu, lit == CoLamp::Orange ? QColor(255, 128, 0) : QColor(192, 64, 0), lit == CoLamp::Orange);
    setLamp(*renkkirmizi, lit == CoLamp::Red ? QColor(255, 0, 0) : QColor(128, 0, 0), lit == CoLamp::Red);
}

void frmsmokcontrol::renklendir()
{
    panelSex_ = mainwindowparts::cardSexIndex();
    for (QWidget* panel : {Picust, Picorta, Picalt}) {
        // Each caption on the panel that has no colour of its own in a colour that reads on the
        // rows of the gradient it covers.
        if (panelSex_ >= 0 && panelSex_ <= 2) {
            const int top = panel == Picust ? 150 : 100;
            const int height = panel->height();
            const QColor desktopText = QApplication::palette().color(QPalette::WindowText);
            for (QWidget* caption : panel->findChildren<QWidget*>()) {
                if (!qobject_cast<QLabel*>(caption) && !qobject_cast<QAbstractButton*>(caption))
                    continue;
                if (caption->property("gradientText").toBool() == false &&
                    caption->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
                    continue;
                QList<QColor> rows;
                const int place = caption->mapTo(panel, QPoint(0, 0)).y();
                const int first = std::clamp(place, 0, height);
                const int last = std::clamp(place + caption->height(), 0, height);
                for (int y = first; y <= last; ++y)
                    rows << gradientColour(panelSex_, top, height, y);
                QPalette colours = caption->palette();
                colours.setColor(QPalette::WindowText, controls::readableTextColour(desktopText, rows));
                caption->setPalette(colours);
                caption->setProperty("gradientText", true);
            }
        }
        panel->update();
    }
}

void frmsmokcontrol::paintGradient(QWidget& panel)
{
    if (panelSex_ < 0 || panelSex_ > 2)
        return;
    const int height = panel.height();
    const int top = &panel == Picust ? 150 : 100; // the upper panel starts lighter
    QPainter painter(&panel);
    for (int y = 0; y <= height; ++y) {
        painter.setPen(gradientColour(panelSex_, top, height, y));
        painter.drawLine(0, y, panel.width(), y);
    }
}

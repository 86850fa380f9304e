// The visit window's age label, the predicted spirometry values, the colours of the measured
// values, the carbon-monoxide lamps, FER, and the panels painted in the patient's sex colours.

#include "smoking/FrmSmokControl.h"

#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/runtime/DateText.h"
#include "recordkit/MainWindowParts.h"
#include "smoking/SpirometryPredicted.h"
#include "platform/controls/ForeColor.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

void setTextColour(QLineEdit& box, bool red)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    box.setPalette(palette);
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
    for (QWidget* panel : {Picust, Picorta, Picalt})
        panel->update();
}

void frmsmokcontrol::paintGradient(QWidget& panel)
{
    if (panelSex_ < 0 || panelSex_ > 2)
        return;
    const int height = panel.height();
    const int top = &panel == Picust ? 150 : 100; // the upper panel starts lighter
    QPainter painter(&panel);
    for (int y = 0; y <= height; ++y) {
        const int shade = std::min(255, height + (panelSex_ == 0 ? 100 : top) - y);
        QColor colour;
        if (panelSex_ == 1)
            colour = QColor(100, 100, shade);
        else if (panelSex_ == 0)
            colour = QColor(shade, 50, 100);
        else
            colour = QColor(shade, shade, shade);
        painter.setPen(colour);
        painter.drawLine(0, y, panel.width(), y);
    }
}

/*
 * Runs a four-function calculator whose memory is text: the number on Readout, a stored first
 * operand and a waiting operator. Button clicks and key presses end in the same few methods.
 * lastInput_ tells the next press whether to extend the shown number or begin a new one, and
 * operandCount_ tells operatorKey() whether there are two operands to combine. An operator is
 * worked out only when the next one arrives: 5 + 3 shows 8 once = or another operator follows.
 */
#include "accounts/frmcalc.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/Twips.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/formuortala.h"
#include "platform/controls/ForeColor.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

double calculatorNumber(const QString& text)
{
    // The exponent must be accepted because calculatorText() can write one and results are read
    // back from the display. "12." gives 12; a lone "-" has no digits and gives 0.
    static const QRegularExpression leading(uR"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"_s);
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

QString calculatorText(double value)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is written as "0.3". From 1e15 upwards the
    // 'g' format writes an exponent, "1e+15".
    return QString::number(value, 'g', 15);
}

frmcalc::frmcalc()
{
    setObjectName(u"frmcalc"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(3330, 3810)));
    controls::setGround(*this, QColor(0xC0, 0xC0, 0xC0));

    // clang-format off
    controls::placeControls(this, {
        {Text1, "Text1", 2040, 840, 375, 375},
        {Readout, "Readout", 120, 120, 3000, 375},
        {Number[7], "Number(7)", 120, 840, 480, 480}, {Number[8], "Number(8)", 720, 840, 480, 480},
        {Number[9], "Number(9)", 1320, 840, 480, 480}, {Cancel, "Cancel", 2040, 840, 480, 480},
        {CancelEntry, "CancelEntry", 2640, 840, 480, 480},
        {Number[4], "Number(4)", 120, 1455, 480, 480}, {Number[5], "Number(5)", 720, 1455, 480, 480},
        {Number[6], "Number(6)", 1320, 1455, 480, 480}, {Operator[1], "Operator(1)", 2040, 1455, 480, 480},
        {Operator[3], "Operator(3)", 2640, 1455, 480, 480},
        {Number[1], "Number(1)", 120, 2055, 480, 480}, {Number[2], "Number(2)", 720, 2055, 480, 480},
        {Number[3], "Number(3)", 1320, 2055, 480, 480}, {Operator[2], "Operator(2)", 2040, 2055, 480, 480},
        {Operator[0], "Operator(0)", 2640, 2055, 480, 480},
        {Number[0], "Number(0)", 120, 2655, 1080, 480}, {Decimal, "Decimal", 1320, 2655, 480, 480},
        {Operator[4], "Operator(4)", 2040, 2655, 480, 480}, {Percent, "Percent", 2640, 2655, 480, 480},
        {butcik, "butcik", 960, 3360, 1215, 375},
    });
    // clang-format on
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The control members start as null pointers and are filled by placeControls, so styling and
    // connecting have to follow it.
    Readout->setFrameShape(QFrame::Box);
    QFont readoutFont(u"MS Sans Serif"_s);
    readoutFont.setPointSizeF(13.5);
    readoutFont.setBold(true);
    Readout->setFont(readoutFont);
    Readout->setText(u"0."_s);
    Text1->lower(); // behind the C key: it only takes the keyboard
    ui::KeyboardFocus::takeKeyboardUnseen(*Text1);
    Text1->installEventFilter(this);
    // Each calculator key hands the focus back to Text1, so typing can go on after a mouse click.
    // The action is copied into the connection because it must outlive the constructor.
    const auto click = [this](QPushButton* button, auto action) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            action();
            Text1->setFocus();
        });
    };
    for (int d = 0; d < 10; ++d) {
        Number[d]->setText(QString::number(d));
        click(Number[d], [this, d] { digit(d); });
    }
    // The order has to match the Operator(n) positions above: index 2 is X, index 4 is =.
    const QString operators[] = {u"/"_s, u"+"_s, u"X"_s, u"-"_s, u"="_s};
    for (int i = 0; i < 5; ++i) {
        Operator[i]->setText(operators[i]);
        click(Operator[i], [this, o = operators[i]] { operatorKey(o); });
    }
    Decimal->setText(u"."_s);
    Percent->setText(u"%"_s);
    Cancel->setText(u"C"_s);
    CancelEntry->setText(u"CE"_s);
    click(Decimal, [this] { point(); });
    click(Percent, [this] { percent(); });
    click(Cancel, [this] { cancel(); });
    click(CancelEntry, [this] { cancelEntry(); });
    connect(butcik, &QPushButton::clicked, this, [this] { ui::unload(this); });
    setTabOrder(Text1, butcik);
}

void frmcalc::onLoad()
{
    reset();
    setWindowTitle(dilmetni(u"hesapmakinesi"_s));
    butcik->setText(dilmetni(u"kapat"_s));
    formuortala(*this);
}

void frmcalc::reset()
{
    // Readout and firstOperand_ are left alone; cancel() sets those itself. The blank operator
    // matches no branch in operatorKey(), so it computes nothing.
    pointTyped_ = false;
    operandCount_ = 0;
    lastInput_ = InputKind::None;
    pendingOperator_ = u" "_s;
}

// A whole number keeps its point at the end and digits go in before it: 5 then 2 gives "5." and
// "52.". After point() they go behind it, so 7 makes "52.7".
void frmcalc::digit(int d)
{
    QString shown = Readout->text();
    // Anything but a number in progress, such as a result, is replaced. The lone "." lets the
    // insertion below build "5." from nothing.
    if (lastInput_ != InputKind::Number) {
        shown = u"."_s;
        pointTyped_ = false;
    }
    if (pointTyped_) {
        shown += QString::number(d);
    } else {
        // Backspace may have removed the point; the digit then goes at the end and the point is
        // put back.
        const qsizetype dot = shown.indexOf(u'.');
        shown = (dot < 0 ? shown : shown.left(dot)) + QString::number(d) + u'.';
    }
    // Drops a leading zero: "0." and 5 make "05.", shown as "5.". In "0.5" the second character is
    // the point, so the zero stays.
    if (shown.size() > 1 && shown.at(1) != u'.' && shown.at(0) == u'0')
        shown.remove(0, 1);
    if (lastInput_ == InputKind::Sign)
        shown.prepend(u'-');
    Readout->setText(shown);
    lastInput_ = InputKind::Number;
}

void frmcalc::point()
{
    if (lastInput_ == InputKind::Sign)
        Readout->setText(u"-0."_s);
    else if (lastInput_ != InputKind::Number)
        Readout->setText(u"0."_s);
    pointTyped_ = true;
    lastInput_ = InputKind::Number;
}

void frmcalc::percent()
{
    // Pressed again in a row it changes nothing: the number was made a percentage once.
    if (lastInput_ == InputKind::Operator && pendingOperator_ == u"%"_s)
        return;
    // 200 X 10 % shows 0.1 and makes % the waiting operator; = then multiplies 200 by 0.1 and
    // shows 20.
    Readout->setText(calculatorText(calculatorNumber(Readout->text()) / 100));
    lastInput_ = InputKind::Operator;
    pendingOperator_ = u"%"_s;
    // The operand is counted here because operatorKey() counts one only when the last input was a
    // Number, and this method leaves Operator.
    ++operandCount_;
    pointTyped_ = true;
}

void frmcalc::operatorKey(const QString& o)
{
    // Only a number just typed counts as a new operand, so X followed by + merely replaces the
    // waiting operator.
    if (lastInput_ == InputKind::Number)
        ++operandCount_;
    if (operandCount_ == 0) {
        // With no operand yet, minus is a sign: "0." becomes "-0." and a following 5 writes "-5.".
        if (o == u"-"_s && lastInput_ != InputKind::Sign) {
            Readout->setText(u'-' + Readout->text());
            lastInput_ = InputKind::Sign;
        }
    } else if (operandCount_ == 1) {
        firstOperand_ = Readout->text();
        // After 5 X, minus begins a negative operand while X keeps waiting, so 3 = gives -15.
        // After = it subtracts: a result of 8, then - 2 =, gives 6.
        if (o == u"-"_s && lastInput_ != InputKind::Number && pendingOperator_ != u"="_s) {
            Readout->setText(u"-"_s);
            lastInput_ = InputKind::Sign;
        }
    } else if (operandCount_ == 2) {
        // The operator applied is the one that was waiting; the one just pressed is stored at the
        // end. 8 - 3 X shows 5 and leaves X waiting.
        const QString second = Readout->text();
        const double first = calculatorNumber(firstOperand_);
        const double other = calculatorNumber(second);
        bool computed = true;
        double result = 0;
        if (pendingOperator_ == u"+"_s) {
            result = first + other;
        } else if (pendingOperator_ == u"-"_s) {
            result = first - other;
        } else if (pendingOperator_ == u"X"_s || pendingOperator_ == u"%"_s) {
            result = first * other;
        } else if (pendingOperator_ == u"/"_s) {
            if (other == 0) {
                // The first operand survives: 8 / 0 = shows "8." again.
                ui::MsgBox(u"Can't divide by zero"_s, ui::vbExclamation, u"Calculator"_s);
                computed = false;
            } else {
                result = first / other;
            }
        } else if (pendingOperator_ == u"="_s) {
            // A number typed after = starts afresh: with 8 shown, 7 and + make 7 the first
            // operand.
            firstOperand_ = second;
            computed = false;
        } else {
            computed = false;
        }
        if (computed)
            firstOperand_ = calculatorText(result);
        // The result becomes the next first operand as rounded text, so 1 / 3 X 3 = shows
        // 0.999999999999999.
        Readout->setText(firstOperand_);
        operandCount_ = 1;
    }
    if (lastInput_ != InputKind::Sign) {
        lastInput_ = InputKind::Operator;
        pendingOperator_ = o;
    }
}

void frmcalc::cancelEntry()
{
    // The first operand and the waiting operator stay: 5 + 3 CE 4 = gives 9.
    Readout->setText(u"0."_s);
    pointTyped_ = false;
    lastInput_ = InputKind::Cleared;
}

void frmcalc::cancel()
{
    Readout->setText(u"0."_s);
    firstOperand_ = u"0"_s;
    reset();
}

void frmcalc::keyDown(int keyCode, bool shift)
{
    if (shift) {
        // The Turkish keyboard's shifted characters.
        if (keyCode == '7')
            operatorKey(u"/"_s);
        else if (keyCode == '4')
            operatorKey(u"+"_s);
        else if (keyCode == 223)
            operatorKey(u"X"_s);
        else if (keyCode == '0')
            operatorKey(u"="_s);
        else if (keyCode == '5')
            percent();
        // Leaving here keeps a shifted digit key from also being entered as a digit below.
        return;
    }
    if (keyCode >= '0' && keyCode <= '9') {
        digit(keyCode - '0');
    } else if (keyCode == 190 || keyCode == 188 || keyCode == 110) {
        point();
    } else if (keyCode == controls::KeyCode::Delete) {
        cancel();
    } else if (keyCode == controls::KeyCode::Back) {
        // The closing point is a character like the others: "52." first becomes "52", which
        // digit() can still extend.
        QString shown = Readout->text();
        shown.chop(1);
        Readout->setText(shown);
    } else if (keyCode == 189 || keyCode == 109) {
        operatorKey(u"-"_s);
    } else if (keyCode >= 96 && keyCode <= 105) { // the number pad's digits
        digit(keyCode - 96);
    } else if (keyCode == 107) {
        operatorKey(u"+"_s);
    } else if (keyCode == 106) {
        operatorKey(u"X"_s);
    } else if (keyCode == 111) {
        operatorKey(u"/"_s);
    } else if (keyCode == controls::KeyCode::Return) {
        operatorKey(u"="_s);
    }
}

namespace {

// Esc (which closes the window) and Tab (which moves on to its buttons) are no keys of the
// calculator.
bool isWindowKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

} // namespace

bool frmcalc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress && !isWindowKey(*static_cast<QKeyEvent*>(event))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A typed character acts by what it is, whatever the keyboard's layout; the other keys
        // by their codes.
        const QString typed = key->text();
        // isDigit() also accepts digits of other scripts; the limit keeps this branch to 0 to 9.
        if (typed.size() == 1 && typed.at(0).isDigit() && typed.at(0).unicode() < 128)
            digit(typed.at(0).digitValue());
        else if (typed == u"."_s || typed == u","_s)
            point();
        else if (typed == u"+"_s || typed == u"-"_s || typed == u"/"_s || typed == u"="_s)
            operatorKey(typed);
        else if (typed == u"*"_s || typed == u"x"_s || typed == u"X"_s)
            operatorKey(u"X"_s);
        else if (typed == u"%"_s)
            percent();
        else
            keyDown(controls::windowsKeyCode(key->key()), false);
        Text1->clear();
        // The key stops here, so Return means = and does not reach the dialog, where it could
        // press a button.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

/*
 * Shows who is to be reached and turns the contact labels into links. `showPerson` looks the name
 * up in `rsIDCard` and fills the labels, and the event filter installed on them turns a left click
 * into a dialer window or a mail message. The text of a label is itself the data the click uses,
 * so nothing else has to be remembered about the person.
 */
#include "appointments/ReminderContacts.h"

#include "core/DatabaseHandles.h"
#include "patients/frmphone.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/shell/Desktop.h"
#include "platform/controls/ForeColor.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

ReminderContacts::ReminderContacts(QWidget* window, int left, int top) : QObject(window), window_(window)
{
    // clang-format off
    controls::placeControls(window, {
        {Picture1, "Picture1", left, top, 5055, 1095},
        {lblName, "lblName", 0, 0, 0, 0, "Picture1"},
        {lbltelefon1, "lbltelefon1", 240, 480, 0, 0, "Picture1"},
        {lbltelefon2, "lbltelefon2", 240, 720, 0, 0, "Picture1"},
        {lblmobil, "lblmobil", 2760, 480, 0, 0, "Picture1"},
        {lblmail, "lblmail", 2760, 720, 0, 0, "Picture1"},
    });
    // clang-format on
    QFont name(u"MS Sans Serif"_s);
    name.setPointSizeF(9.75);
    name.setBold(true);
    name.setItalic(true);
    lblName->setFont(name);
    QFont mail(u"MS Sans Serif"_s);
    mail.setPointSizeF(8.25);
    mail.setItalic(true);
    mail.setUnderline(true);
    lblmail->setFont(mail);
    controls::setForeColor(*lblmail, Qt::blue);
    // A plain QLabel has no click signal, so the filter catches its mouse events. The links start
    // hidden, as no person has been looked up yet.
    for (QLabel* link : {lbltelefon1, lbltelefon2, lblmobil, lblmail}) {
        link->hide();
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    lblName->adjustSize();
}

void ReminderContacts::showPerson(const QString& name)
{
    lblName->setText(name);
    lblName->adjustSize();
    // Hiding comes before both early returns, so the numbers of the person shown before cannot
    // stay beside a new name that is empty or has no card.
    for (QLabel* link : {lbltelefon1, lbltelefon2, lblmobil, lblmail})
        link->hide();
    if (name.isEmpty())
        return;
    // This moves the current row of `rsIDCard`, and the fields below are read from that row;
    // nothing may move it in between.
    rsIDCard.Seek(u"="_s, dao::Value(name));
    if (rsIDCard.NoMatch())
        return;
    const struct {
        QLabel* label;
        const char* field;
    } links[] = {
        {lblmail, "email"}, {lbltelefon1, "Telephone1"}, {lbltelefon2, "Telephone2"}, {lblmobil, "Mobil"}};
    for (const auto& link : links) {
        link.label->setText(rsIDCard.Fields(QString::fromLatin1(link.field)).toString());
        link.label->adjustSize();
        // Visibility follows the text: a card with only a mobile number shows that one link, and
        // the others stay hidden and cannot be clicked.
        link.label->setVisible(!link.label->text().isEmpty());
    }
}

bool ReminderContacts::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, since only then is the cast to QMouseEvent valid. Acting on the
    // release means that the press alone opens nothing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblmail) {
            // A text that could carry more than one address is not handed to the mail program.
            shell::openPlainMailAddress(lblmail->text());
            return true;
        }
        for (QLabel* number : {lbltelefon1, lbltelefon2, lblmobil})
            if (watched == number) {
                openDialer(number->text(), window_);
                // True ends the handling of this release, so the label does not process it as
                // well.
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

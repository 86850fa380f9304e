#include "patients/Frmaddress.h"

#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "patients/frmphone.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Windows.h"
#include "services/HiddenLock.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The address lines joined one under the other: the first three that hold a text each
// followed by a line break, then the fourth; no line break at the end, no blank line.
QString joinedAddress(const QStringList& lines)
{
    QString address;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        address += lines[i];
        if (i < lines.size() - 1)
            address += QStringLiteral("\r\n");
    }
    if (address.endsWith(QLatin1Char('\n')))
        address.chop(2);
    return address;
}

// The decorative picture behind the detail panel: a soft blue shade.
QPixmap backgroundPicture(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(200, 220, 245));
    shade.setColorAt(1, QColor(90, 130, 200));
    painter.fillRect(picture.rect(), shade);
    return picture;
}

} // namespace

Frmaddress::Frmaddress()
{
    setObjectName(QStringLiteral("Frmaddress"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5850, 3645)));

    // clang-format off
    controls::placeControls(this, {
        {lstisim, "lstisim", 120, 240, 1935, 2985},
        {Image1, "Image1", 2160, 240, 3615, 2895},
        {Picture1, "Picture1", 2400, 360, 2895, 2655},
        {lblisim, "lblisim", 0, 0, 2820, 255, "Picture1"},
        {lbladres, "lbladres", 240, 360, 2535, 1035, "Picture1"},
        {lblmail, "lblmail", 240, 1440, 2535, 255, "Picture1"},
        {lbltelefon1, "lbltelefon1", 240, 1680, 2535, 255, "Picture1"},
        {lbltelefon2, "lbltelefon2", 240, 1920, 2535, 255, "Picture1"},
        {lblmobil, "lblmobil", 240, 2160, 2535, 255, "Picture1"},
        {butyardim, "butyardim", 2760, 3120, 1215, 375},
        {buttamam, "buttamam", 4320, 3120, 1215, 375},
    });
    // clang-format on

    Image1->setPixmap(backgroundPicture(Image1->size()));
    Image1->setScaledContents(true);
    Picture1->hide();
    Picture1->setAutoFillBackground(true);
    controls::setGround(*Picture1, Picture1->palette().color(QPalette::Base));

    QFont nameFont = lblisim->font();
    nameFont.setPointSizeF(9.75);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    lblisim->setFont(nameFont);
    lblisim->setAlignment(Qt::AlignCenter);
    controls::setForeColor(*lblisim, QColor(192, 0, 0));

    lbladres->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont mailFont = lblmail->font();
    mailFont.setItalic(true);
    mailFont.setUnderline(true);
    lblmail->setFont(mailFont);
    controls::setForeColor(*lblmail, QColor(0, 0, 255));
    for (QLabel* link : {lblmail, lbltelefon1, lbltelefon2, lblmobil}) {
        link->setTextFormat(Qt::PlainText);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
        link->hide();
    }
    lbladres->setTextFormat(Qt::PlainText);
    lblisim->setTextFormat(Qt::PlainText);

    connect(lblisim, &controls::Label::changed, this,
            [this] { Picture1->setVisible(!lblisim->text().isEmpty()); });
    connect(lstisim, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            bilgiler();
    });
    connect(butyardim, &QPushButton::clicked, this, &Frmaddress::butyardim_Click);
    connect(buttamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

void Frmaddress::onLoad()
{
    setWindowTitle(dilmetni(QStringLiteral("Adresler")));
    formdili(*this);
    lblisim->setText(QString());
    Listele();
}

void Frmaddress::Listele()
{
    lstisim->clear();
    // In the order of the person table's index on the name.
    dao::Recordset people = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT \"Name\", \"Key\" FROM \"IDCard\" ORDER BY \"Name\""));
    QStringList names;
    for (; !people.AtEOF(); people.MoveNext())
        if (isPersonVisible(people.Fields(1)))
            names << people.Fields(0).toString();
    lstisim->addItems(names);
}

void Frmaddress::bilgiler()
{
    const QListWidgetItem* chosen = lstisim->currentItem();
    if (chosen == nullptr)
        return;
    rsIDCard.Seek(QStringLiteral("="), dao::Value(chosen->text()));
    if (rsIDCard.NoMatch())
        return;
    auto field = [](const char* name) { return rsIDCard.Fields(QString::fromLatin1(name)).toString(); };
    lblisim->setText(field("Name"));
    lbladres->setText(
        joinedAddress({field("Address1"), field("Address2"), field("Address3"), field("Address4")}));
    const struct {
        QLabel* label;
        const char* field;
    } links[] = {
        {lblmail, "email"}, {lbltelefon1, "Telephone1"}, {lbltelefon2, "Telephone2"}, {lblmobil, "Mobil"}};
    for (const auto& link : links) {
        link.label->setText(field(link.field));
        link.label->setVisible(!link.label->text().isEmpty());
    }
}

void Frmaddress::lblmail_Click()
{
    // A text that could carry more than one address (a line break, "?" or "&" that begins
    // header fields) is not handed to the mail program; the result is not reported.
    shell::openPlainMailAddress(lblmail->text());
}

void Frmaddress::telefon_Click(QLabel* number)
{
    openDialer(number->text(), this);
}

void Frmaddress::butyardim_Click()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("Adresler")));
}

bool Frmaddress::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblmail) {
            lblmail_Click();
            return true;
        }
        for (QLabel* number : {lbltelefon1, lbltelefon2, lblmobil})
            if (watched == number) {
                telefon_Click(number);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

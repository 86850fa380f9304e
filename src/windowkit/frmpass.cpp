/*
 * Checks a typed password against a stored one, or takes a new one by having it entered twice. The
 * text of the hidden label lblsifre decides which: empty means a new password is wanted, anything
 * else is the reference to match. ButTamam_Click handles both steps, keeping the first entry in
 * that label for the second pass. The result leaves through the shared variable sifreonayi, which
 * outlives the dialog and which askPassword returns.
 */
#include "windowkit/frmpass.h"

#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/settings/Registry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/PasswordHash.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"
#include "platform/controls/ForeColor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Limits the entry field only; the old password asked for in ButŞifreDeğiştir_Click comes from an
// input box without this limit.
constexpr int longestPassword = 10;

QFont promptFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

} // namespace

frmpass::frmpass()
{
    setObjectName(QStringLiteral("frmpass"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4365, 2370)));
    setAutoFillBackground(true);
    controls::setGround(*this, QColor(255, 128, 128));

    controls::placeControls(this, {
                                      {Picture2, "Picture2", 360, 120, 480, 480},
                                      {Picture1, "Picture1", 1800, 120, 480, 480},
                                      {Label2, "Label2", 960, 240, 735, 255},
                                      {LŞifbilgi, "LŞifbilgi", 240, 960, 2115, 780},
                                      {txtsifre, "txtsifre", 2880, 1320, 1335, 360},
                                      {ButŞifreDeğiştir, "ButŞifreDeğiştir", 120, 1920, 1365, 360},
                                      {ButTamam, "ButTamam", 2880, 1920, 1365, 360},
                                      {lblpass, "lblpass", 0, 0, 0, 0},
                                      {lblsifre, "lblsifre", 0, 0, 0, 0},
                                  });

    Picture2->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    Label2->setText(QStringLiteral(">>>>>"));
    for (QLabel* label : {Label2, LŞifbilgi}) {
        label->setFont(promptFont());
        controls::setForeColor(*label, QColor(255, 255, 192));
    }
    LŞifbilgi->setAlignment(Qt::AlignCenter);
    LŞifbilgi->setWordWrap(true);

    QFont entryFont(QStringLiteral("MS Sans Serif"));
    entryFont.setPointSizeF(9.75);
    txtsifre->setFont(entryFont);
    txtsifre->setMaxLength(longestPassword);
    txtsifre->setEchoMode(QLineEdit::Password);

    // Stays off until referenceChanged finds something in lblsifre, as there is no old password to
    // change before that.
    ButŞifreDeğiştir->setEnabled(false);
    ButŞifreDeğiştir->setAutoDefault(false);
    ButTamam->setDefault(true);
    lblpass->hide();
    lblsifre->hide();

    connect(lblsifre, &controls::Label::changed, this, &frmpass::referenceChanged);
    connect(ButTamam, &QPushButton::clicked, this, &frmpass::ButTamam_Click);
    connect(ButŞifreDeğiştir, &QPushButton::clicked, this, &frmpass::ButŞifreDeğiştir_Click);
}

void frmpass::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(QStringLiteral("sifre")));
    // Cleared at each load so that an earlier confirmation does not count for this one; the ways
    // out that confirm nothing simply leave it at 0.
    sifreonayi = 0;
    LŞifbilgi->setText(dilmetni(QStringLiteral("msgyenisifregir")));
}

// Runs on each change of lblsifre, whether by the caller, by the first entry of a new password or
// by the change button emptying it. An empty reference disables the change button but leaves the
// prompt to the code that emptied it.
void frmpass::referenceChanged()
{
    const bool stored = !lblsifre->text().isEmpty();
    ButŞifreDeğiştir->setEnabled(stored);
    if (stored)
        LŞifbilgi->setText(dilmetni(QStringLiteral("msgsifregir")));
}

void frmpass::ButTamam_Click()
{
    const QString typed = txtsifre->text();
    const QString reference = lblsifre->text();
    // An empty entry gives up at either step: nothing is written and the result stays 0.
    if (typed.isEmpty()) {
        closeDialog();
        return;
    }
    if (reference.isEmpty()) {
        // A new password: the same text once more.
        ui::MsgBox(dilmetni(QStringLiteral("msgsifreyiyenidengir")), ui::vbInformation, mainWindowCaption());
        // The first entry becomes the reference. After "abc", a second "abc" matches and is saved,
        // while "abd" is refused below and the dialog closes with nothing stored.
        lblsifre->setText(typed);
        // Has to follow the setText on lblsifre, whose change handler has just put the ordinary
        // prompt here.
        LŞifbilgi->setText(dilmetni(QStringLiteral("msgsifreyiyenidengir")));
        txtsifre->clear();
        txtsifre->setFocus();
        return;
    }
    // The reference is the stored value or, on the repeat, the first entry as typed, so
    // passwordMatches must accept both forms.
    if (!passwordMatches(typed, reference)) {
        ui::MsgBox(dilmetni(QStringLiteral("msghatalisifre")), ui::vbCritical, mainWindowCaption());
        // There is no second try: one wrong entry ends the dialog with the result 0.
        closeDialog();
        return;
    }
    // Confirmed: the protected form replaces whatever was stored (also a value stored as
    // typed), and only a written password counts as confirmed.
    // A password the settings file could not take has been told of and is not confirmed.
    if (saveMainSettingByKeyText(lblpass->text(), protectPassword(typed)))
        sifreonayi = 1;
    closeDialog();
}

void frmpass::ButŞifreDeğiştir_Click()
{
    const QString current =
        ui::InputBox(dilmetni(QStringLiteral("inpeskisifregir")), ButŞifreDeğiştir->text(), QString(), true);
    if (!passwordMatches(current, lblsifre->text())) {
        ui::MsgBox(dilmetni(QStringLiteral("msghatalisifre")), ui::vbCritical, mainWindowCaption());
        return;
    }
    // Emptying the reference brings back the state for a new password. The stored setting is not
    // touched until the repeat matches, so closing the dialog midway keeps the old password.
    lblsifre->setText(QString());
    txtsifre->clear();
    LŞifbilgi->setText(dilmetni(QStringLiteral("msgyenisifregir")));
}

void frmpass::keyPressEvent(QKeyEvent* event)
{
    // Esc is the OK button too: it confirms, or takes a new password, like Enter.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through the button's own signal, so Esc and a click take the same path.
        ButTamam->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmpass::reject()
{
    // Unloads the dialog, where QDialog's own reject would only hide it.
    closeDialog();
}

void frmpass::closeDialog()
{
    ui::unload(this);
}

int askPassword(const MainSettingKey& key, bool changeAllowed, QWidget* owner)
{
    frmpass& dialog = ui::Windows::get<frmpass>();
    // ButTamam_Click saves under the key held in this label, so it must be filled before the
    // dialog is shown.
    dialog.lblpass->setText(key.key.toString());
    dialog.lblsifre->setText(mainSetting(key));
    // Hidden rather than disabled, because referenceChanged enables the button again whenever a
    // reference is set.
    if (!changeAllowed)
        dialog.ButŞifreDeğiştir->hide();
    ui::showModal(&dialog, owner);
    return sifreonayi;
}

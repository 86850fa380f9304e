#include "laboratory/frmtestedit.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Text.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString newKey = QStringLiteral("New");
const QString saveKey = QStringLiteral("Save");
const QString deleteKey = QStringLiteral("Delete");

// Virtual-key codes after which typing never completes: Delete, the arrows, and every code
// below Space.
bool completesAfter(int keyCode)
{
    return keyCode != 46 && keyCode >= 32 && (keyCode < 37 || keyCode > 40);
}

QString stored(const char* field)
{
    const dao::Value value = rsTests.Fields(QString::fromLatin1(field));
    return value.isNull() ? QString() : basic::Trim(value.toString());
}

} // namespace

frmtestedit::frmtestedit()
{
    setObjectName(QStringLiteral("frmtestedit"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5625, 5100)));
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(yellow);

    QFrame* hiddenFrame = nullptr;
    // clang-format off
    controls::placeControls(this, {
        {tbToolBar, "tbToolBar", 0, 0, 5625, 360},
        {Frame1, "Frame1", 120, 480, 5295, 4095},
        {LTest, "LTest", 240, 120, 2175, 255, "Frame1"},
        {txttest, "txttest", 240, 360, 2175, 285, "Frame1"},
        {Lbirim, "Lbirim", 2760, 120, 700, 255, "Frame1"},
        {txtbirim, "txtbirim", 2685, 360, 800, 285, "Frame1"},
        {LMin, "LMin", 3480, 120, 720, 255, "Frame1"},
        {txtmin, "txtmin", 3480, 360, 800, 285, "Frame1"},
        {LMax, "LMax", 4440, 120, 700, 255, "Frame1"},
        {txtmax, "txtmax", 4275, 360, 800, 285, "Frame1"},
        {Lbilgi, "Lbilgi", 2880, 720, 2175, 255, "Frame1"},
        {txtbilgi, "txtbilgi", 2880, 960, 2175, 2625, "Frame1"},
        {Lsttest, "Lsttest", 240, 960, 2115, 2625, "Frame1"},
        {hiddenFrame, "hiddenFrame", 2520, 3720, 0, 0, "Frame1"},
        {txteskitest, "txteskitest", 0, 0, 0, 0, "hiddenFrame"},
        {ButYardım, "ButYardım", 360, 4680, 1215, 375},
        {ButTamam, "ButTamam", 1920, 4680, 1215, 375},
        {Butİptal, "Butİptal", 3480, 4680, 1215, 375},
    });
    // clang-format on
    hiddenFrame->hide();
    LMin->setText(QStringLiteral("Min."));
    LMin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LMax->setText(QStringLiteral("Max."));
    for (QLabel* label : {LTest, Lbirim, LMin, LMax, Lbilgi})
        label->setForegroundRole(QPalette::Highlight);
    // The boxes hold no more than their fields, so a save never fails on a length.
    txttest->setMaxLength(100);
    for (QLineEdit* box : {txtbirim, txtmin, txtmax})
        box->setMaxLength(10);

    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(QStringLiteral("imlIcons"));
    for (const auto& [key, picture] :
         {std::pair{newKey, "new"}, std::pair{saveKey, "save"}, std::pair{deleteKey, "delete"}}) {
        imlIcons->Add(key, mainPicture(QString::fromLatin1(picture), 22));
    }
    tbToolBar->setImageList(imlIcons);
    for (const QString& key : {newKey, saveKey, deleteKey})
        tbToolBar->AddButton(key, controls::ButtonStyle::Default, key);
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == newKey)
            ignoringFailure([this] { alanlaribosalt(); });
        else if (key == saveKey)
            ignoringFailure([this] { Kaydet(); });
        else if (key == deleteKey)
            ignoringFailure([this] { Sil(); });
    });

    connect(Lsttest, &controls::ListView::ItemClick, this, &frmtestedit::Lsttest_Click);
    connect(Lsttest, &controls::ListView::KeyUp, this, [this](int keyCode, int) { Lsttest_KeyUp(keyCode); });
    connect(Lsttest, &controls::ListView::ColumnClick, Lsttest, &controls::ListView::sortByHeaderClick);
    connect(txttest, &QLineEdit::textChanged, this, &frmtestedit::txttest_Change);
    for (QLineEdit* box : {txtbirim, txtmin, txtmax})
        connect(box, &QLineEdit::textChanged, this, &frmtestedit::tuskontrol);
    connect(txtbilgi, &QPlainTextEdit::textChanged, this, &frmtestedit::tuskontrol);
    for (QLineEdit* box : {txttest, txtbirim, txtmin, txtmax})
        box->installEventFilter(this);
    connect(ButTamam, &QPushButton::clicked, this, &frmtestedit::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this,
            [] { shell::openHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("testduzenle"))); });
}

void frmtestedit::onLoad()
{
    formdili(*this);
    LMin->setText(QStringLiteral("Min."));
    LMax->setText(QStringLiteral("Max."));
    Testlistele();
    for (const QString& key : {newKey, saveKey, deleteKey})
        setCommand(key, false);
    ignoringFailure([this] { formuortala(*this); });
}

bool frmtestedit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
    } else if (event->type() == QEvent::FocusOut && watched == txttest) {
        txttest_LostFocus();
    } else if (event->type() == QEvent::KeyRelease && watched == txttest) {
        txttest_KeyUp(controls::windowsKeyCode(static_cast<QKeyEvent*>(event)->key()));
    }
    return QDialog::eventFilter(watched, event);
}

void frmtestedit::setCommand(const QString& key, bool enabled)
{
    tbToolBar->setButtonEnabled(key, enabled);
}

bool frmtestedit::commandEnabled(const QString& key) const
{
    return tbToolBar->ButtonEnabled(key);
}

void frmtestedit::Testlistele()
{
    Lsttest->ClearItems();
    Lsttest->ClearColumnHeaders();
    Lsttest->AddColumnHeader(dilmetni(QStringLiteral("Tetkik")),
                             controls::pixelsToTwips(Lsttest->width()) - 100);
    ignoringFailure([this] {
        if (rsTests.RecordCount() == 0)
            return;
        for (rsTests.MoveFirst(); !rsTests.AtEOF(); rsTests.MoveNext())
            Lsttest->AddItem(rsTests.Fields(QStringLiteral("Test")).toString());
    });
}

void frmtestedit::alanlaritasi(const QString& secilitest)
{
    rsTests.Seek(QStringLiteral("="), dao::Value(secilitest));
    if (rsTests.NoMatch())
        return;
    const QSignalBlocker quiet(txttest);
    txttest->setText(stored("Test"));
    txtbirim->setText(stored("Unit"));
    txtmin->setText(stored("Min"));
    txtmax->setText(stored("Max"));
    txteskitest->setText(stored("Test"));
    setCommand(newKey, true);
    setCommand(saveKey, false);
    setCommand(deleteKey, true);
}

QString frmtestedit::YeniAlanlar() const
{
    return txttest->text() + txtbirim->text() + txtmin->text() + txtmax->text() + txtbilgi->toPlainText() +
           txteskitest->text();
}

void frmtestedit::formizisakla()
{
    snapshot_ = YeniAlanlar();
    setCommand(saveKey, false);
}

void frmtestedit::tuskontrol()
{
    setCommand(saveKey, (!snapshot_ || YeniAlanlar() != *snapshot_) && !txttest->text().isEmpty());
    bool anything = !txtbilgi->toPlainText().isEmpty();
    for (const QLineEdit* box : {txttest, txtbirim, txtmin, txtmax, txteskitest})
        anything = anything || !box->text().isEmpty();
    setCommand(newKey, anything);
}

void frmtestedit::txttest_Change()
{
    tuskontrol();
    const QString typed = txttest->text();
    controls::ListItem* match = nullptr;
    for (int row = 0; row < Lsttest->ItemCount() && !match; ++row) {
        controls::ListItem* item = Lsttest->ListItems(row + 1);
        if (item->Text().left(typed.size()).toUpper() == typed.toUpper())
            match = item;
    }
    if (match) {
        Lsttest->setSelectedItem(match);
        Lsttest->EnsureVisible(match);
    }
    if (Lsttest->ItemCount() > 0) {
        const controls::ListItem* selected = Lsttest->SelectedItem();
        setCommand(saveKey, !selected || selected->Text().toUpper() != typed.toUpper());
    }
    if (basic::Trim(typed).isEmpty())
        setCommand(saveKey, false);
}

void frmtestedit::txttest_KeyUp(int keyCode)
{
    if (!completesAfter(keyCode))
        return;
    const QString typed = txttest->text();
    const qsizetype n = typed.size();
    const QString wanted = controls::ComboTypeAhead::comparable(typed);
    for (int row = 0; row < Lsttest->ItemCount(); ++row) {
        const QString name = Lsttest->ListItems(row + 1)->Text();
        if (controls::ComboTypeAhead::comparable(name.left(n)) != wanted)
            continue;
        txttest->setText(typed + name.mid(n));
        txttest->setSelection(static_cast<int>(n), static_cast<int>(name.size() - n));
        return;
    }
}

void frmtestedit::txttest_LostFocus()
{
    if (!txteskitest->text().isEmpty() && txteskitest->text() == txttest->text())
        return;
    ignoringFailure([this] {
        rsTests.Seek(QStringLiteral("="), dao::Value(txttest->text()));
        if (rsTests.NoMatch())
            return;
        alanlaritasi(txttest->text());
        formizisakla();
    });
}

void frmtestedit::Lsttest_Click(controls::ListItem* item)
{
    if (!item || Lsttest->ItemCount() == 0)
        return;
    const QString noted = item->Text();
    kayitkontrol();
    ignoringFailure([&] { alanlaritasi(noted); });
    formizisakla();
}

void frmtestedit::Lsttest_KeyUp(int keyCode)
{
    if (keyCode != 38 && keyCode != 40)
        return;
    const controls::ListItem* selected = Lsttest->SelectedItem();
    if (!selected)
        return;
    const QString name = selected->Text();
    ignoringFailure([&] { alanlaritasi(name); });
    formizisakla();
}

void frmtestedit::kayitkontrol()
{
    if (!commandEnabled(saveKey))
        return;
    const QString key = txteskitest->text().isEmpty() ? QStringLiteral("msgkayityapilsinmi")
                                                      : QStringLiteral("msgdegisiklikyapilsinmi");
    if (ui::MsgBox(dilmetni(key), ui::vbYesNo + ui::vbQuestion, mainWindowCaption()) != ui::vbNo)
        Kaydet();
}

void frmtestedit::alanlaribosalt()
{
    kayitkontrol();
    for (QLineEdit* box : {txttest, txtbirim, txtmin, txtmax, txteskitest})
        box->clear();
    for (const QString& key : {newKey, saveKey, deleteKey})
        setCommand(key, false);
    txttest->setFocus();
}

bool frmtestedit::Kaydet()
{
    QString lookup = txttest->text();
    const QString loaded = txteskitest->text();
    if (!loaded.isEmpty() && txttest->text() != loaded) {
        const QString question =
            loaded + QStringLiteral(", ") + txttest->text() + dilmetni(QStringLiteral("msgisimdegisti"));
        if (ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion, mainWindowCaption()) == ui::vbNo) {
            const QSignalBlocker quiet(txttest);
            txttest->setText(loaded);
        }
        lookup = loaded;
    }
    try {
        rsTests.Seek(QStringLiteral("="), dao::Value(lookup));
        if (rsTests.NoMatch())
            rsTests.AddNew();
        else
            rsTests.Edit();
        rsTests.SetField(QStringLiteral("Test"), dao::Value(basic::Trim(txttest->text())));
        rsTests.SetField(QStringLiteral("Unit"), dao::Value(basic::Trim(txtbirim->text())));
        rsTests.SetField(QStringLiteral("Min"), dao::Value(basic::Trim(txtmin->text())));
        rsTests.SetField(QStringLiteral("Max"), dao::Value(basic::Trim(txtmax->text())));
        rsTests.SetField(QStringLiteral("Information"), dao::Value(QString()));
        rsTests.Update();
    } catch (const dao::DaoError&) {
        // A new name that another test already has: nothing is stored, the fields stay.
        if (rsTests.EditMode() != dao::EditMode::None)
            rsTests.CancelUpdate();
        ui::MsgBox(dilmetni(QStringLiteral("msgkayitkaydedilemedi")), ui::vbExclamation, mainWindowCaption());
        return false;
    }
    txteskitest->setText(txttest->text());
    setCommand(saveKey, false);
    setCommand(deleteKey, true);
    Testlistele();
    return true;
}

void frmtestedit::Sil()
{
    rsTests.Seek(QStringLiteral("="), dao::Value(txteskitest->text()));
    if (txteskitest->text().isEmpty() || rsTests.NoMatch())
        return;
    rsTests.Delete();
    txteskitest->clear();
    Testlistele();
    alanlaribosalt();
    for (const QString& key : {newKey, saveKey, deleteKey})
        setCommand(key, false);
    formizisakla();
}

void frmtestedit::ButTamam_Click()
{
    if (commandEnabled(saveKey) && !Kaydet())
        return;
    ui::unload(this);
}

/*
 * Lays out the test catalogue dialog and leaves nearly all of its behaviour to one
 * CatalogueEditor. The constructor creates the controls first, then describes them to the editor
 * in a Setup: which box belongs to which field, which list and toolbar to drive. onLoad opens that
 * editor, and the remaining methods are thin forwards to it, so the rules for listing, loading,
 * saving and deleting live there. The window itself decides only how its three bottom buttons
 * close or help.
 */
#include "laboratory/frmtestedit.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "windowkit/CatalogueEditor.h"
#include "windowkit/MainPictures.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "platform/controls/ForeColor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Each key names both the picture in imlIcons and the toolbar button. The caption table lists the
// same three item keys under tbToolBar for the tooltips, so a renamed key must be changed there
// too.
const QString newKey = QStringLiteral("New");
const QString saveKey = QStringLiteral("Save");
const QString deleteKey = QStringLiteral("Delete");

} // namespace

frmtestedit::frmtestedit()
{
    setObjectName(QStringLiteral("frmtestedit"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes here are in twips, 1440 to the inch. At 96 dpi that is 15 to a pixel, so 5625 by 5100
    // gives 375 by 340 pixels.
    setFixedSize(controls::twipsToPixels(QSize(5625, 5100)));
    setAutoFillBackground(true);
    controls::setGround(*this, QColor(255, 255, 192));

    // Needed only while the window is built: placeControls sets the pointer, and the txteskitest
    // row names this frame as its parent. Hiding the frame hides that box with it, while the
    // editor can still keep the old name there.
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
        controls::setForeColor(*label, label->palette().color(QPalette::Highlight));
    // The boxes hold no more than their fields, so a save never fails on a length.
    txttest->setMaxLength(100);
    // Ten characters each for the unit and both limits, against a hundred for the name.
    for (QLineEdit* box : {txtbirim, txtmin, txtmax})
        box->setMaxLength(10);

    // The pictures go in before the toolbar gets its buttons, because the buttons refer to them by
    // key.
    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(QStringLiteral("imlIcons"));
    for (const auto& [key, picture] :
         {std::pair{newKey, "new"}, std::pair{saveKey, "save"}, std::pair{deleteKey, "delete"}}) {
        imlIcons->Add(key, mainPicture(QString::fromLatin1(picture), 22));
    }
    tbToolBar->setImageList(imlIcons);
    for (const QString& key : {newKey, saveKey, deleteKey})
        tbToolBar->AddButton(key, controls::ButtonStyle::Default, key);

    // Everything the editor needs to know about this catalogue. The pointers are copied out of the
    // members, so this must stay below placeControls, which fills them.
    CatalogueEditor::Setup setup;
    // A shared recordset: the filter dialog walks through the same one, so no code may count on
    // its current row staying put between calls.
    setup.table = &rsTests;
    setup.keyField = u"Test"_s;
    setup.listHeaderKey = u"Tetkik"_s;
    setup.nameBox = txttest;
    setup.oldNameBox = txteskitest;
    setup.list = Lsttest;
    setup.toolbar = tbToolBar;
    // The name is absent here because it is the key, given by keyField and nameBox above. A new
    // plain column needs its box and one more pair in this list.
    setup.fields = {{txtbirim, u"Unit"_s}, {txtmin, u"Min"_s}, {txtmax, u"Max"_s}};
    // The information box is neither filled nor stored: a save always empties `Information`.
    setup.otherBoxes = {txtbilgi};
    setup.emptiedOnSave = {u"Information"_s};
    setup.selectTextOnEntry = true;
    // The setup is moved into the editor and must not be read after this line.
    catalogue = new CatalogueEditor(*this, std::move(setup));

    connect(ButTamam, &QPushButton::clicked, this, &frmtestedit::ButTamam_Click);
    // Goes through unloadRegardless, not unload as OK does, so Cancel does not wait for the
    // consent that onQueryUnload asks for.
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unloadRegardless(this); });
    connect(ButYardım, &QPushButton::clicked, this,
            [] { showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("testduzenle"))); });
}

void frmtestedit::onLoad()
{
    // The captions come first and the two range labels after them, so Min. and Max. stand whatever
    // formdili has set.
    formdili(*this);
    LMin->setText(u"Min."_s);
    LMax->setText(u"Max."_s);
    catalogue->open();
    // Comes last and may fail without keeping the window from opening.
    ignoringFailure([this] { formuortala(*this); });
}

void frmtestedit::Testlistele()
{
    catalogue->listRows();
}

void frmtestedit::alanlaritasi(const QString& secilitest)
{
    catalogue->loadEntry(secilitest);
}

void frmtestedit::alanlaribosalt()
{
    catalogue->alanlaribosalt();
}

QString frmtestedit::YeniAlanlar() const
{
    return catalogue->formText();
}

void frmtestedit::tuskontrol()
{
    catalogue->tuskontrol();
}

void frmtestedit::kayitkontrol()
{
    catalogue->kayitkontrol();
}

bool frmtestedit::Kaydet()
{
    return catalogue->Kaydet();
}

void frmtestedit::Sil()
{
    catalogue->Sil();
}

void frmtestedit::txttest_KeyUp(int keyCode)
{
    catalogue->completeName(keyCode);
}

void frmtestedit::txttest_LostFocus()
{
    // A failure while the name box is being left is dropped here, so it cannot escape from a mere
    // change of focus.
    ignoringFailure([this] { catalogue->nameBoxLeft(); });
}

bool frmtestedit::onQueryUnload()
{
    return catalogue->unsavableEntriesMayGo();
}

void frmtestedit::Lsttest_Click(controls::ListItem* item)
{
    // A null item leaves the selection alone. Otherwise the selection is set before the editor is
    // told, and listClicked still runs in both cases.
    if (item)
        Lsttest->setSelectedItem(item);
    catalogue->listClicked();
}

void frmtestedit::ButTamam_Click()
{
    // OK stores pending changes without the save question; a refused save keeps the window.
    if (catalogue->saveEnabled() && !catalogue->Kaydet())
        return;
    // Reached when there was nothing to save or the save succeeded. A test typed without its name
    // still meets onQueryUnload on this path.
    ui::unload(this);
}

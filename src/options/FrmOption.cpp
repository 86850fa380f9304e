/*
 * Builds the options window, switches between its three stacked pages and saves them together on
 * OK. The constructor places the controls, fills the tab strip and makes the connections; onLoad
 * then sets the captions, loads each page and shows the first tab. Each page's save button doubles
 * as its change mark: ButTamam_Click writes a page when its button is enabled, in the order lists,
 * letterhead, settings. The event filter turns presses on the password boxes, focus leaving two
 * entry boxes and the list boxes' events into calls of the page methods.
 */
#include "options/FrmOption.h"

#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace {

// The three pages lie on each other; each tab shows one, by its key.
struct Page {
    // Kept as the tab's data and compared in TabStrip1_Click; a key changed here alone leaves its
    // tab with no page to show.
    const char* key;
    const char* captionKey;
};
constexpr Page pages[] = {{"TSBaşlık", "baslik"}, {"TSListeler", "Listeler"}, {"TSAyarlar", "Ayarlar"}};

} // namespace

FrmOption::FrmOption()
{
    setObjectName(QStringLiteral("FrmOption"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes and places are in twips, 1440 to the inch: at 96 pixels to the inch, 7785 by 5160
    // becomes 519 by 344 pixels.
    setFixedSize(controls::twipsToPixels(QSize(7785, 5160)));
    placeControls();
    for (const Page& page : pages) {
        const int index = TabStrip1->addTab(dilmetni(QString::fromUtf8(page.captionKey)));
        TabStrip1->setTabData(index, QString::fromUtf8(page.key));
    }
    // No button is the window's default: Enter in a box presses nothing.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // A push button in a dialog starts as autoDefault, so clearing the default alone would
        // still let Enter press one. The loop needs the buttons to exist, hence its place after
        // placeControls.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Connected after the tabs are added: the first addTab makes its tab current before its key is
    // stored, and a switch at that moment would match no page and hide all three.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(ButTamam, &QPushButton::clicked, this, &FrmOption::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this, &FrmOption::ButYardım_Click);
    connectLetterheadPage();
    connectListsPage();
    connectSettingsPage();
}

void FrmOption::placeControls()
{
    // clang-format off
    controls::placeControls(this, {
        {TabStrip1, "TabStrip1", 120, 120, 7575, 360},
        {PBaşlık, "PBaşlık", 240, 600, 7335, 3615},
        {PListeler, "PListeler", 240, 600, 7335, 3615},
        {PAyarlar, "PAyarlar", 240, 600, 7335, 3735},
        {ButYardım, "ButYardım", 3240, 4560, 1215, 375},
        {ButTamam, "ButTamam", 4800, 4560, 1215, 375},
        {Butİptal, "Butİptal", 6360, 4560, 1215, 375},
    });
    // clang-format on
    placeLetterheadPage();
    placeListsPage();
    placeSettingsPage();
    // The letterhead page lies on top, so the window opens on it.
    PAyarlar->lower();
    PBaşlık->raise();
}

void FrmOption::onLoad()
{
    formdili(*this);
    // Placed a second time because the room inside the frame depends on its caption, which is now
    // in the user's language.
    placeLetterheadToolbar();
    // Each load is guarded by itself, so lists that fail to load don't keep the letterhead from
    // loading.
    ignoringFailure([this] { fillLists(); });
    ignoringFailure([this] { BaşlıkNormaller(); });
    loadSettings();
    TabStrip1->setCurrentIndex(0);
    // On a fresh window the first tab is already current, so setCurrentIndex emits no signal and
    // the pages must be switched by hand.
    TabStrip1_Click();
}

void FrmOption::TabStrip1_Click()
{
    const QString key = TabStrip1->tabData(TabStrip1->currentIndex()).toString();
    PBaşlık->setVisible(key == QStringLiteral("TSBaşlık"));
    PListeler->setVisible(key == QStringLiteral("TSListeler"));
    PAyarlar->setVisible(key == QStringLiteral("TSAyarlar"));
}

void FrmOption::ButTamam_Click()
{
    const BusyPointer busy(*this);
    // The lists are written whole or not at all; a refusal is told and the window stays open,
    // so nothing of the other pages is saved either.
    if (ListKaydet->isEnabled() && !ListeleriKaydet())
        return;
    if (BaşlıkKaydet->isEnabled())
        BaşlıkKaydet_Click();
    if (AyarKaydet->isEnabled())
        AyarKaydet_Click();
    ui::unload(this);
}

void FrmOption::ButYardım_Click()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("secenek")));
}

bool FrmOption::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == acilistasifresor || watched == hesaplardasifre) {
        // A press never toggles the box by itself: the password dialog decides.
        auto* box = static_cast<QCheckBox*>(watched);
        // The second press of a quick double click arrives as MouseButtonDblClick, so testing the
        // press alone would let it through to the box.
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool key = type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if (mouse || key) {
            passwordBoxPressed(box);
            return true;
        }
        // The release is swallowed as well, so the box sees neither half of a click or of the
        // space bar. Other keys, Tab among them, pass on.
        if (type == QEvent::MouseButtonRelease || (type == QEvent::KeyRelease &&
                                                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space))
            return true;
    } else if (watched == txtintapp && type == QEvent::FocusOut) {
        // No return here: the box must still get its own focus-out handling from the end of the
        // filter.
        txtintapp_LostFocus();
    } else if (watched == ComFontSize && type == QEvent::FocusOut) {
        ComFontSize_Click();
    } else {
        // A list box's mouse presses reach its viewport, its focus the list box itself.
        auto* list = qobject_cast<QListWidget*>(watched);
        if (!list && watched->parent())
            list = qobject_cast<QListWidget*>(watched->parent());
        // Comparing the pointer, not just the name, limits this to the seven lists of this window.
        // An event that listBoxEvent doesn't take goes on as usual.
        if (list && listNamed(list->objectName()) == list && listBoxEvent(list, event))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void openOptions(QWidget* owner, OptionsEffects effects)
{
    FrmOption& options = ui::Windows::get<FrmOption>();
    // Set before the window shows, since saving calls these effects while showModal is still
    // running.
    options.effects_ = std::move(effects);
    options.setWindowTitle(dilmetni(QStringLiteral("secenek")));
    ui::showModal(&options, owner);
}

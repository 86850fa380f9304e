// The patient card of the main window: its events, clearing, the copy into its row, the sex
// colour and the command rule that follows every change of the card.

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "mainwindow/ControlEvents.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/ColumnWidening.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Text.h"
#include "platform/ui/MsgBox.h"
#include "services/BirthEntry.h"
#include "services/CardFields.h"
#include "services/ChangeSnapshots.h"
#include "services/WorkstationSlots.h"
#include "windowkit/UnsavableEntries.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

namespace {

const QColor femaleColor(255, 192, 192);
const QColor maleColor(192, 192, 255);

constexpr int femaleIndex = 0;
constexpr int maleIndex = 1;
constexpr int notStatedIndex = 2;

// The items the command rule enables for a card with a name and a valid birth entry.
const char* const examinationItems[] = {"mnumuayene1",      "MnuMuayene2",
                                        "MnuMuayene3",      "MnuMuayene4",
                                        "MnuMuayene5",      "MnuMuayene6",
                                        "MnuMuayene7",      "Mnumuayene9",
                                        "MnuMuayene10",     "mnumuayene13",
                                        "mnuasi",           "mnufizikgelişme",
                                        "mnumotmengelişme", "mnugebetakip",
                                        "mnuameliyat",      "mnulens",
                                        "mnueko",           "mnuefor",
                                        "mnuanjiyo",        "mnutest",
                                        "mnusigara",        "mnumuayenetarihleri"};

void setBackground(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    controls::setGround(*widget, color);
}

} // namespace

void FrmMain::connectCardEvents()
{
    auto* events = new ControlEvents(this);

    // The card's boxes hold no more than their fields, so a save never fails on a length.
    Txtİsim->setMaxLength(cardFieldSize(u"Name"));
    for (const CardField& field : cardFields())
        if (const auto* member = std::get_if<QLineEdit * PatientCardControls::*>(&field.control))
            (this->*(*member))->setMaxLength(cardFieldSize(QString::fromUtf8(field.field)));
    // An age is a whole number of years: a sign or any other character is not taken.
    Txtyaş->setMaxLength(3);
    Txtyaş->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Txtyaş));

    // Every change of a card box runs the command rule.
    for (QLineEdit* box :
         {Txtİsim, TxtDTarihi, TxtAnaAdı, TxtBabaAdı, TxtKimlikNo, TxtAdres1, TxtAdres2, TxtAdres3, TxtAdres4,
          TxtMail, TxtFax, TxtÇalışan, TxtSicil, txtdosyano, txtfinno, txtfoto})
        connect(box, &QLineEdit::textChanged, this, [this] { tuskontrol(); });
    connect(txtnot, &QPlainTextEdit::textChanged, this, [this] { tuskontrol(); });
    const struct {
        QLineEdit* number;
        QPushButton* dial;
    } telephones[] = {{TxtTelefon1, ButPhone1}, {TxtTelefon2, ButPhone2}, {TxtMobil, ButPhone3}};
    for (const auto& telephone : telephones)
        connect(telephone.number, &QLineEdit::textChanged, this, [this, telephone](const QString& text) {
            tuskontrol();
            telephone.dial->setEnabled(!text.isEmpty());
        });
    connect(TxtEskiİsim, &QLineEdit::textChanged, this, [this] { TxtEskiİsim_Change(); });

    // Entering a box selects its text, so typing replaces it.
    for (QLineEdit* box :
         {Txtİsim, TxtDTarihi, TxtAnaAdı, TxtBabaAdı, TxtKimlikNo, TxtAdres1, TxtAdres2, TxtAdres3, TxtAdres4,
          TxtMail, TxtFax, TxtTelefon1, TxtTelefon2, TxtMobil, TxtÇalışan, TxtSicil})
        events->onGotFocus(box, [box] { box->selectAll(); });

    // The combo boxes: the rule on every change of text or choice, completion from the list.
    const QList<QComboBox*> typedBoxes{ComKanGrubu, comdogumyeri, ComMeslek,   ComHitap,
                                       ComKurum,    comgorev,     comyakinlik, ComRefere};
    for (QComboBox* box : typedBoxes) {
        new controls::ComboTypeAhead(box);
        connect(box, &QComboBox::editTextChanged, this, [this] { tuskontrol(); });
        connect(box, &QComboBox::currentIndexChanged, this, [this] { tuskontrol(); });
    }
    for (QComboBox* box : {comdogumyeri, ComMeslek, ComHitap, ComKurum, comgorev, comyakinlik, ComRefere})
        events->onLostFocus(box, [this, box] { lookupBox_LostFocus(box); });
    for (auto signal : {&QComboBox::editTextChanged, &QComboBox::currentTextChanged})
        connect(ComKurum, signal, this,
                [this] { butfatbil->setEnabled(!ComKurum->currentText().isEmpty()); });
    connect(ComCinsiyet, &QComboBox::currentIndexChanged, this, [this] { ComCinsiyet_Click(); });
    events->onGotFocus(ComCinsiyet, [this] { ComCinsiyet_GotFocus(); });

    // The name box, its find list and the birth and age boxes.
    connect(Txtİsim, &QLineEdit::textEdited, this, [this] { Txtİsim_KeyUp(); });
    events->onLostFocus(Txtİsim, [this] { Txtİsim_LostFocus(); });
    // The list never takes the focus from the name box, so a click on it is not a leave of the
    // name box and always loads the clicked person.
    Lstdat->setFocusPolicy(Qt::NoFocus);
    // A list of many thousand names is laid out at once when every line has one size, the
    // size its longest name needs.
    controls::keepRowsWhole(*Lstdat);
    connect(Lstdat, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Lstdat_Click(item->text()); });
    // Its keys come through the name box (Down, Up, Enter, Esc); its scroll bar stands beside
    // the names, never over them.
    Txtİsim->installEventFilter(this);
    Lstdat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lstdat->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    events->onLostFocus(TxtDTarihi, [this] { TxtDTarihi_LostFocus(); });
    events->onLostFocus(Txtyaş, [this] { Txtyaş_LostFocus(); });

    // The card's commands.
    connect(menuItem(QStringLiteral("MnuYeni")), &QAction::triggered, this, [this] { mnuyeni_Click(); });
    connect(menuItem(QStringLiteral("mnukaydet")), &QAction::triggered, this, [this] { mnukaydet_Click(); });
    connect(menuItem(QStringLiteral("mnugeri")), &QAction::triggered, this, [this] { mnugeri_Click(); });
    connect(menuItem(QStringLiteral("mnuileri")), &QAction::triggered, this, [this] { mnuileri_Click(); });

    // The one-second timer: the status bar's date and time, and the find list's lookup.
    statusDate_ = new QLabel(statusBar());
    statusTime_ = new QLabel(statusBar());
    statusBar()->addPermanentWidget(statusDate_);
    statusBar()->addPermanentWidget(statusTime_);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void FrmMain::alanlaribosalt()
{
    ignoringFailure([] { writeSlotName(QString()); });
    for (QLineEdit* box : {Txtİsim, TxtEskiİsim, TxtDTarihi, Txtyaş})
        box->clear();
    for (const CardField& field : cardFields())
        clearCardField(*this, field);
    Lstdat->setCurrentRow(-1);
    txtyaşı->clear();
    if (ComCinsiyet->count() > notStatedIndex)
        ComCinsiyet->setCurrentIndex(notStatedIndex);
    else
        ComCinsiyet->setCurrentIndex(-1);
    // The buttons that follow a box's text, also where the box was empty already.
    ButPhone1->setEnabled(false);
    ButPhone2->setEnabled(false);
    ButPhone3->setEnabled(false);
    butfatbil->setEnabled(false);
    setItemEnabled(QStringLiteral("MnuYeni"), false);
    setItemEnabled(QStringLiteral("MnuSil"), false);
    // The reminder entry follows the stored name, as Delete does: no reminder for an empty card.
    setItemEnabled(QStringLiteral("mnuekle"), false);
    setToolbarButtonEnabled(QStringLiteral("New"), false);
    setToolbarButtonEnabled(QStringLiteral("Delete"), false);
    const bool report = bransturu == 9 || bransturu == 14;
    setToolbarButtonImage(QStringLiteral("muayene"),
                          report ? QStringLiteral("rapor") : QStringLiteral("muayene"));
    Eskialanmain();
}

void FrmMain::Forumalanlaritasi(dao::Recordset& row)
{
    row.SetField(QStringLiteral("Name"), dao::Value(basic::Trim(Txtİsim->text())));
    const BirthEntry birth = readBirthEntry(TxtDTarihi->text());
    row.SetField(QStringLiteral("Date of Birth"), birth.isDate() ? dao::Value(birth.date) : dao::Value());
    row.SetField(QStringLiteral("Year of Birth"),
                 birth.isDate() ? dao::Value() : dao::Value(birth.isYear() ? TxtDTarihi->text() : QString()));
    row.SetField(QStringLiteral("Sex"), dao::Value(QString::number(ComCinsiyet->currentIndex())));
    storeCardFields(*this, row);
}

void FrmMain::Cinsiyetrengi()
{
    QColor color = palette().color(QPalette::Window);
    if (ComCinsiyet->currentIndex() == femaleIndex)
        color = femaleColor;
    else if (ComCinsiyet->currentIndex() == maleIndex)
        color = maleColor;
    setBackground(Picture1, color);
    setBackground(Panofoto, color);
}

QString FrmMain::YeniAlanlar() const
{
    return cardSnapshotText(*this);
}

void FrmMain::Eskialanmain()
{
    kayitizisakla(*this);
}

void FrmMain::holdCommandRule()
{
    ++commandRuleHolds_;
}

void FrmMain::releaseCommandRule()
{
    if (commandRuleHolds_ > 0 && --commandRuleHolds_ == 0) {
        tuskontrol();
        TxtEskiİsim_Change();
    }
}

void FrmMain::tuskontrol()
{
    if (commandRuleHolds_ > 0)
        return;
    const bool birthValid = isValidBirthEntry(TxtDTarihi->text());
    setItemEnabled(QStringLiteral("mnukaydet"),
                   !Txtİsim->text().isEmpty() && birthValid && YeniAlanlar() != kartizi);
    bool anyText = false;
    ignoringFailure([&] { anyText = anyControlText(*this); });
    setItemEnabled(QStringLiteral("MnuYeni"), anyText);

    const bool examinable = !basic::Trim(Txtİsim->text()).isEmpty() && birthValid;
    for (const char* item : examinationItems)
        setItemEnabled(QString::fromUtf8(item), examinable);
    setToolbarButtonEnabled(QStringLiteral("muayene"), examinable);
    setToolbarButtonEnabled(QStringLiteral("smok"), examinable);

    const auto enabled = [this](const char* name) {
        const QAction* item = menuItem(QString::fromLatin1(name));
        return item != nullptr && item->isEnabled();
    };
    setToolbarButtonEnabled(QStringLiteral("New"), enabled("MnuYeni"));
    setToolbarButtonEnabled(QStringLiteral("Save"), enabled("mnukaydet"));
}

bool FrmMain::kayitkontrol()
{
    const QAction* save = menuItem(QStringLiteral("mnukaydet"));
    return mayLeaveEntries({.window = this,
                            .typed = save != nullptr && save->isEnabled(),
                            .savable = true,
                            .newRecord = TxtEskiİsim->text().isEmpty(),
                            .save = [this] { return kayityap(); },
                            .asksFurther = [this] { return cardSaveAsksFurther(); }});
}

void FrmMain::TxtEskiİsim_Change()
{
    if (commandRuleHolds_ > 0)
        return;
    const bool stored = !TxtEskiİsim->text().isEmpty();
    setItemEnabled(QStringLiteral("MnuSil"), stored);
    setToolbarButtonEnabled(QStringLiteral("Delete"), stored);
    setItemEnabled(QStringLiteral("mnuekle"), stored);
}

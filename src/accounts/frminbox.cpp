/*
 * Asks the layout designer for one value, either a typed length or an entry of a list, and returns
 * it as text. The two functions at the end set up the box, show it modally and return the global
 * girilendeger. onLoad empties that variable and only OK fills it, so an empty result means
 * cancelled or left blank.
 */
#include "accounts/frminbox.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "windowkit/NumberBoxes.h"
#include "windowkit/formuortala.h"
#include "windowkit/metnisec.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

frminbox::frminbox()
{
    setObjectName(u"frminbox"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(3300, 1560)));
    // clang-format off
    controls::placeControls(this, {
        {Label1, "Label1", 240, 600, 1335, 255},
        {Label2, "Label2", 2640, 600, 495, 255},
        {Text1, "Text1", 1680, 480, 855, 375},
        {List1, "List1", 1320, 120, 1575, 840},
        {buttamam, "buttamam", 600, 1080, 975, 375},
        {butiptal, "butiptal", 1800, 1080, 975, 375},
    });
    // clang-format on
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    controls::setForeColor(*Label2, QColor(0, 0, 128));
    Label2->hide();
    // The list lies over the text field and is shown only for a choice. Text1 carries the result
    // in both cases.
    List1->hide();
    buttamam->setDefault(true);
    Text1->installEventFilter(this);
    // The entry's identity goes into the field, not its caption, so OK needs no separate path for
    // lists.
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* entry) { Text1->setText(QString::number(entry->data(Qt::UserRole).toInt())); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* entry) {
        Text1->setText(QString::number(entry->data(Qt::UserRole).toInt()));
        // Goes through the OK button so that a double click ends the box just as OK does.
        buttamam->click();
    });
    connect(buttamam, &QPushButton::clicked, this, [this] {
        if (asksLength && refusedAsNoNumber({Text1}))
            return;
        // Has to be set before the box closes, as the waiting function returns it next.
        girilendeger = Text1->text();
        ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

void frminbox::onLoad()
{
    buttamam->setText(dilmetni(u"Tamam"_s));
    butiptal->setText(dilmetni(u"iptal"_s));
    // Without this, Cancel would hand back the answer of an earlier call. The prompt and the field
    // are left alone, since the callers set them before showing the box.
    girilendeger.clear();
    formuortala(*this);
}

bool frminbox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        metnisec(*this);
    // The event is passed on, so the field still receives its focus.
    return QDialog::eventFilter(watched, event);
}

QString askLayoutValue(QWidget& owner, const QString& caption, const QString& prompt, const QString& value)
{
    frminbox& box = ui::Windows::get<frminbox>();
    box.setWindowTitle(caption);
    box.Label1->setText(prompt);
    box.Label2->setText(u"mm"_s);
    box.Label2->show();
    box.asksLength = true;
    box.Text1->setText(value);
    ui::showModal(&box, &owner);
    return girilendeger;
}

QString chooseLayoutItem(QWidget& owner, const QString& caption, const QString& prompt,
                         const QList<std::pair<QString, int>>& choices)
{
    frminbox& box = ui::Windows::get<frminbox>();
    box.setWindowTitle(caption);
    box.Label1->setText(prompt);
    box.asksLength = false;
    // Each item is created with the list as parent, which inserts it and makes the list its owner.
    // An identity of 0 comes back as "0", distinct from the empty text of Cancel.
    for (const auto& [text, identity] : choices) {
        auto* entry = new QListWidgetItem(text, box.List1);
        entry->setData(Qt::UserRole, identity);
    }
    box.List1->show();
    ui::showModal(&box, &owner);
    return girilendeger;
}

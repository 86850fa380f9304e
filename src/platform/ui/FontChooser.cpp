/*
 * Builds a font and a colour from the user's choices and shows a sample of the font as it changes.
 * The widgets themselves hold the state: selectedFont reads them afresh each time, both for the
 * sample and for the caller. Only the preset family and the colour are kept apart, since the list
 * may lack the one and no widget stores the other. Signals that redraw the sample are connected
 * after the values they watch are set, because showSample needs all the controls to exist.
 */
#include "platform/ui/FontChooser.h"

#include "platform/ui/CommonDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {

// The sample shows the letters the clinic's texts are written in.
const QString sampleText = QStringLiteral("AaBbÇçĞğİıÖöŞşÜü 123");

// Two foundries' versions of one family get the same name once the brackets are gone, so
// duplicates are removed after the stripping, not before.
QStringList desktopFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        families << plainFamilyName(family);
    families.removeDuplicates();
    return families;
}

} // namespace

QString plainFamilyName(const QString& family)
{
    // Anchored to the end, so brackets in the middle of a name stay. Compiled once, as the
    // function runs for each family of the desktop.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    return QString(family).remove(foundry).trimmed();
}

FontChooser::FontChooser(const FontDialogRequest& request, QWidget* parent)
    : QDialog(parent), presetFamily_(request.font.family()), color_(request.color)
{
    setObjectName(QStringLiteral("FontChooser"));
    const bool effects = request.flags & CommonDialog::Effects;
    auto* layout = new QVBoxLayout(this);
    if (!request.note.isEmpty()) {
        auto* note = new QLabel(request.note, this);
        note->setObjectName(QStringLiteral("note"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }

    families_ = new QListWidget(this);
    families_->setObjectName(QStringLiteral("families"));
    families_->addItems(request.families.isEmpty() ? desktopFamilies() : request.families);
    // Looks for the plain name because the desktop's list is made of plain names. MatchFixedString
    // compares the whole text and ignores letter case.
    const QList<QListWidgetItem*> preset = families_->findItems(plainFamilyName(presetFamily_), Qt::MatchFixedString);
    if (!preset.isEmpty()) {
        families_->setCurrentItem(preset.front());
        families_->scrollToItem(preset.front());
    } else {
        families_->setCurrentRow(-1);
    }

    size_ = new QDoubleSpinBox(this);
    size_->setObjectName(QStringLiteral("size"));
    // The range has to come before the value: a spin box starts with a maximum of 99.99 and would
    // cut a size of 120 down to that.
    size_->setRange(1, 2048);
    size_->setDecimals(2);
    // A font set in pixels reports a point size of -1; the box then starts at 8.25.
    size_->setValue(request.font.pointSizeF() > 0 ? request.font.pointSizeF() : 8.25);
    const auto styleBox = [this](const char* name, const QString& text, bool on) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        // Checked before the signal is connected, since showSample reads all four boxes and the
        // later ones do not exist yet.
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &FontChooser::showSample);
        return box;
    };
    // The caller's words for these, else Qt's own in the language its translations give.
    const FontDialogTexts& texts = request.texts;
    const auto word = [](const QString& given, const char* context, const char* qtWord) {
        return given.isEmpty() ? QCoreApplication::translate(context, qtWord) : given;
    };
    bold_ = styleBox("bold", word(texts.bold, "QFontDatabase", "Bold"), request.font.bold());
    italic_ = styleBox("italic", word(texts.italic, "QFontDatabase", "Italic"), request.font.italic());
    underline_ =
        styleBox("underline", word(texts.underline, "QFontDialog", "&Underline"), request.font.underline());
    strikeOut_ =
        styleBox("strikeOut", word(texts.strikeOut, "QFontDialog", "Stri&keout"), request.font.strikeOut());
    if (!texts.title.isEmpty())
        setWindowTitle(texts.title);
    // Hidden boxes keep the state taken from the request, so without the effects an underlined
    // font comes back underlined.
    underline_->setVisible(effects);
    strikeOut_->setVisible(effects);

    auto* styles = new QVBoxLayout;
    styles->addWidget(size_);
    for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_})
        styles->addWidget(box);
    styles->addStretch();
    auto* choice = new QHBoxLayout;
    choice->addWidget(families_, 1);
    choice->addLayout(styles);
    layout->addLayout(choice);

    sample_ = new QLabel(sampleText, this);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setMinimumHeight(48);
    layout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    // Without the effects colorButton_ stays null. showColor uses it unchecked, so it may be
    // called only from here and from chooseColor, which this button starts.
    if (effects) {
        colorButton_ = new QPushButton(this);
        colorButton_->setObjectName(QStringLiteral("color"));
        connect(colorButton_, &QPushButton::clicked, this, &FontChooser::chooseColor);
        bottom->addWidget(colorButton_);
        showColor();
    }
    bottom->addStretch();
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(families_, &QListWidget::currentRowChanged, this, &FontChooser::showSample);
    connect(size_, &QDoubleSpinBox::valueChanged, this, &FontChooser::showSample);
    // Nothing above has drawn the sample yet, as the presets were set before their signals were
    // connected.
    showSample();
    families_->setFocus();
}

QString FontChooser::chosenFamily() const
{
    const QListWidgetItem* item = families_->currentItem();
    // A list view may make an item current when it receives the focus without selecting it. Asking
    // for the selection keeps such an item from passing as the user's choice.
    return item && item->isSelected() ? item->text() : QString();
}

QFont FontChooser::selectedFont() const
{
    const QString chosen = chosenFamily();
    // With nothing chosen the request's family is used exactly as it was given, foundry included.
    QFont font(chosen.isEmpty() ? presetFamily_ : chosen);
    font.setPointSizeF(size_->value());
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    font.setUnderline(underline_->isChecked());
    font.setStrikeOut(strikeOut_->isChecked());
    return font;
}

void FontChooser::showSample()
{
    // Only this copy is limited: at 72 points the sample is drawn at 28 and at 2 points at 6,
    // while selectedFont still returns the size in the box.
    QFont shown = selectedFont();
    // The sample keeps a size the dialog can show.
    shown.setPointSizeF(std::clamp(shown.pointSizeF(), 6.0, 28.0));
    sample_->setFont(shown);
}

void FontChooser::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(color_, this);
    // A cancelled colour dialog returns an invalid colour, and the present one is then kept.
    if (chosen.isValid()) {
        color_ = chosen;
        showColor();
    }
}

void FontChooser::showColor()
{
    QPixmap swatch(16, 16);
    swatch.fill(color_);
    colorButton_->setIcon(QIcon(swatch));
    // The name is the colour in hexadecimal, "#ff0000" for pure red.
    colorButton_->setText(color_.name());
}

} // namespace ui

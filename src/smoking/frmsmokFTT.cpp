/*
 * Shows the eight questions of the tolerance test and writes the result into two labels of the
 * calling window. The caller first marks earlier answers with preset and names the labels with
 * setTargets, then shows the window. OK reads the radio buttons once, derives score and pattern
 * from that selection and unloads the window; cancelling unloads it without writing. The captions
 * can be switched between Turkish and English at any time without touching the answers.
 */
#include "smoking/frmsmokFTT.h"

#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The captions of the questions and options: as the dialog opens, in English, and in Turkish
// after switching back.
// clang-format off
const char* const questionTexts[8][2] = {
    {"1- İlk sigaranızı sabah kalktıktan ne kadar sonra içersiniz?", "1.How soon after you awake do you smoke your first cigarette?"},
    {"2- Yasaklanan yerlerde sigara içer misiniz?", "2.Do you find it difficult to refrain from smoking in places where it is forbidden?"},
    {"3- Hangi sigara sizin için daha zevk verici?", "3.Which of all the cigarettes you smoke in a day is the most satisfying?"},
    {"4- Günde kaç sigara içiyorsunuz?", "4.How many cigarettes a day do you smoke?"},
    {"5- Günün hangi zamanlarında daha çok sigara  içersiniz?", "5.Do you smoke more during the morning than during the rest of the day?"},
    {"6- Çok hasta olduğunuzda sigara içer misiniz?", "6.Do you smoke when you are so ill that you are in bed most of the day?"},
    {"7- Kullandığınız sigaranın nikotin değeri nedir?", "7.Does the brand you smoke have a low, medium, or high nicotine content?"},
    {"8- Sigaradan ne sıklıkta nefes çekersiniz?", "8.How often do you inhale the smoke from your cigarette?"},
};
// Row n is the caption of option n, the same index that fagerstrom::optionNames and answers use,
// so the rows must stay in that order.
const char* const answerTexts[fagerstrom::optionCount][3] = {
    {"a. 30 dakka sonra", "a. After 30 minutes", "a. 30 dakika sonra"},
    {"b. 30 dakka içinde", "b. Within 30 minutes", "b. 30 dakika içinde"},
    {"a. Evet", "a. Yes", "a. evet"},
    {"b. Hayır", "b. No", "b. hayır"},
    {"a. Sabah ilk", "a. The first one in the morning", "a. Sabah ilk"},
    {"b. Diğer", "b. Any other", "b. Diğer"},
    {"a. 1-15", "a. 1-15", "a. 1-15"},
    {"b. 16-25", "b. 16-26", "b. 16-25"},
    {"c. 25 ten fazla", "c. More than 26", "c. 26 dan fazla"},
    {"a. Sabah", "a. yes", "a. sabah"},
    {"b. Diğer", "b. no", "b. diğer"},
    {"a. Evet", "a. yes", "a. evet"},
    {"b. Hayır", "b. no", "b. hayır"},
    {"a. düşük", "a. Low", "a. düşük"},
    {"b. orta", "b. Medium", "b. orta"},
    {"c. yüksek", "c. High", "c. yüksek"},
    {"a. hiç çekmem", "a. Never", "a. Hiç çekmem"},
    {"b. bazen", "b. Sometimes", "b. Bazen"},
    {"c. sürekli", "c. Always", "c. Sürekli"},
};
// clang-format on

constexpr int rowHeight = 540;

} // namespace

frmsmokFTT::frmsmokFTT()
{
    setObjectName(u"frmsmokFTT"_s);
    setWindowTitle(u"Fagerström Tolerans Testi"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Eight question rows take 4320 twips; the remaining 900 hold the language label and the two
    // buttons.
    setFixedSize(controls::twipsToPixels(QSize(7200, 8 * rowHeight + 900)));
    for (int question = 0; question < 8; ++question) {
        auto* label = new controls::Label(this);
        label->setObjectName(u"Label"_s + QString::number(question + 1));
        label->setGeometry(controls::twipsToPixels(120, 60 + question * rowHeight, 6960, 240));
        questions[static_cast<std::size_t>(question)] = label;
        // All radio buttons have the window as their parent, so without a group for each question
        // choosing an answer would clear those of the other questions.
        auto* group = new QButtonGroup(this);
        groups_[static_cast<std::size_t>(question)] = group;
    }
    int column = 0;
    for (int option = 0; option < fagerstrom::optionCount; ++option) {
        // questionOf counts from 1, the arrays here from 0.
        const int question = fagerstrom::questionOf(option) - 1;
        // Starts a new row at the left edge when the question changes, which relies on the options
        // of a question following one another. The third option of the fourth question lands at
        // left 360 + 2 * 2280 = 4920 and top 300 + 3 * 540 = 1920.
        if (option > 0 && fagerstrom::questionOf(option - 1) - 1 != question)
            column = 0;
        auto* answer = new QRadioButton(this);
        answer->setObjectName(QString::fromLatin1(fagerstrom::optionNames[static_cast<std::size_t>(option)]));
        answer->setGeometry(controls::twipsToPixels(360 + column * 2280, 300 + question * rowHeight, 2200, 240));
        groups_[static_cast<std::size_t>(question)]->addButton(answer);
        answers[static_cast<std::size_t>(option)] = answer;
        ++column;
    }
    Label9 = new controls::Label(this);
    Label9->setObjectName(u"Label9"_s);
    Label9->setGeometry(controls::twipsToPixels(120, 8 * rowHeight + 300, 1200, 240));
    Label9->setCursor(Qt::PointingHandCursor);
    // The label is made clickable through eventFilter, which passes its mouse releases to
    // Label9_Click.
    Label9->installEventFilter(this);
    buttamam = new QPushButton(this);
    buttamam->setObjectName(u"buttamam"_s);
    buttamam->setGeometry(controls::twipsToPixels(3960, 8 * rowHeight + 240, 1215, 375));
    butiptal = new QPushButton(this);
    butiptal->setObjectName(u"butiptal"_s);
    butiptal->setGeometry(controls::twipsToPixels(5400, 8 * rowHeight + 240, 1215, 375));
    showCaptions(0);
    // The label names the language a click will switch to, not the one shown, and Label9_Click
    // reads its text as the current state.
    Label9->setText(u"English"_s);
    connect(buttamam, &QPushButton::clicked, this, &frmsmokFTT::buttamam_Click);
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    controls::orderTabByReading(this);
}

void frmsmokFTT::onLoad()
{
    buttamam->setText(dilmetni(u"Tamam"_s));
    butiptal->setText(dilmetni(u"iptal"_s));
}

void frmsmokFTT::showCaptions(int column)
{
    // The questions have just two wordings, so columns 0 and 2 both show the Turkish one; the
    // answers have a separate text for each column. A column outside 0 to 2 would read past
    // answerTexts.
    for (int question = 0; question < 8; ++question)
        questions[static_cast<std::size_t>(question)]->setText(
            QString::fromUtf8(questionTexts[question][column == 1 ? 1 : 0]));
    for (int option = 0; option < fagerstrom::optionCount; ++option)
        answers[static_cast<std::size_t>(option)]->setText(QString::fromUtf8(answerTexts[option][column]));
}

void frmsmokFTT::preset(const QString& pattern)
{
    for (int option = 0; option < fagerstrom::optionCount; ++option) {
        // No value means the pattern says nothing about this option, and its button keeps its
        // state. As the window may still hold earlier answers, an explicit false has to clear a
        // button too.
        const std::optional<bool> chosen = fagerstrom::presetOf(pattern, option);
        if (!chosen)
            continue;
        QRadioButton* answer = answers[static_cast<std::size_t>(option)];
        if (*chosen) {
            answer->setChecked(true); // the group clears the other options of its question
        } else if (answer->isChecked()) {
            QButtonGroup* group = answer->group();
            // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
            // for that one call. It must be restored at once, or the question would accept several
            // answers.
            group->setExclusive(false);
            answer->setChecked(false);
            group->setExclusive(true);
        }
    }
}

void frmsmokFTT::setTargets(controls::Label* score, controls::Label* pattern)
{
    // The labels are only pointed to, not owned, and must still exist when OK is pressed. A null
    // pointer is allowed and means that this result is not written.
    scoreTarget_ = score;
    patternTarget_ = pattern;
}

fagerstrom::Selection frmsmokFTT::selection() const
{
    // Starts with all options false, so a question without an answer contributes no true entry.
    fagerstrom::Selection chosen{};
    for (std::size_t option = 0; option < chosen.size(); ++option)
        chosen[option] = answers[option]->isChecked();
    return chosen;
}

void frmsmokFTT::buttamam_Click()
{
    // Taken once, so that the score and the pattern describe the same answers.
    const fagerstrom::Selection chosen = selection();
    if (scoreTarget_)
        scoreTarget_->setText(QString::number(fagerstrom::score(chosen)));
    if (patternTarget_)
        patternTarget_->setText(fagerstrom::pattern(chosen));
    ui::unload(this);
}

void frmsmokFTT::Label9_Click()
{
    // Column 0 is shown only until the first click; from then on the captions alternate between
    // column 1 (English) and column 2 (Turkish).
    if (Label9->text() == u"English"_s) {
        showCaptions(1);
        Label9->setText(u"Türçe"_s);
    } else {
        showCaptions(2);
        Label9->setText(u"English"_s);
    }
}

bool frmsmokFTT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label9 && event->type() == QEvent::MouseButtonRelease) {
        Label9_Click();
        // The release counts as handled here and does not reach the label; other events go on to
        // the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

#pragma once

#include "platform/ui/WindowEvents.h"
#include "smoking/Fagerstrom.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace controls {
class Label;
}

// The Fagerström tolerance test: eight questions with two or three options each. OK writes
// the score and the answer pattern into the smoker card's labels; Cancel leaves them.
class frmsmokFTT : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsmokFTT();

    void onLoad() override;

    // Sets the options from a stored answer pattern, position by position.
    void preset(const QString& pattern);
    // The labels OK writes the score and the pattern into.
    void setTargets(controls::Label* score, controls::Label* pattern);
    fagerstrom::Selection selection() const;
    void buttamam_Click();  // `puansay`, the pattern, and close
    void Label9_Click();    // switches the captions between Turkish and English

    std::array<controls::Label*, 8> questions{};
    std::array<QRadioButton*, fagerstrom::optionCount> answers{};
    controls::Label* Label9 = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCaptions(int column);

    std::array<QButtonGroup*, 8> groups_{};
    controls::Label* scoreTarget_ = nullptr;
    controls::Label* patternTarget_ = nullptr;
};

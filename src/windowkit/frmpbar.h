#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The progress window of file maintenance: a caption, a text line, a bar and three small
// pictures stacked in one corner. It has no code of its own; maintenance drives it.
class frmpbar : public QWidget {
    Q_OBJECT
public:
    explicit frmpbar(QWidget* owner = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* Esel = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;
};

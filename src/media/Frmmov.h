#pragma once

#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QAction;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QToolButton;

namespace media {

class FilmEngine;

// The film's display `Picture1`: the current frame of the film scaled into the box, its
// proportions kept.
class FilmDisplay : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    void showFrame(const QImage& frame);
    const QImage& frame() const { return frame_; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage frame_;
};

} // namespace media

// The film player: a record's film (a path ending in ".avi") opened on the system's media
// backend, shown standing at its beginning, played, paused, stopped and sought with the buttons
// of its control and a click on the progress bar, which follows the play position; a film that
// ends or is stopped returns to its beginning. Open picks another film; OK hands the path back in
// `filmyolu`, Cancel and the close box hand nothing back. A film that cannot be opened or read,
// or a system without a media backend, is reported as "Hata : " and the reason, once, and
// nothing of it is played. The media backend runs on a thread of its own (`FilmEngine`): the
// window only sends it commands and follows what it reports, so no media call can hold the
// window up; the position, length and state below are the last ones reported.
class Frmmov : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    Frmmov();
    ~Frmmov() override;

    void onLoad() override;
    void onUnload() override;

    // The control's commands.
    void play();
    void pause();
    void stop();
    void step();
    // Moves the film to a position in milliseconds.
    void seek(qint64 position);
    qint64 position() const;
    qint64 length() const;
    bool playing() const;
    // Whether the system offers a media backend at all.
    bool backendAvailable();

    void mnuaç_Click();
    void ButTamam_Click();

    media::FilmDisplay* Picture1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWidget* MMControl1 = nullptr;
    QToolButton* butPrev = nullptr;
    QToolButton* butPlay = nullptr;
    QToolButton* butPause = nullptr;
    QToolButton* butStop = nullptr;
    QToolButton* butStep = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;
    QFrame* Frame1 = nullptr;
    QLineEdit* txtavi = nullptr;
    ui::CommonDialog dlgCommonDialog;

signals:
    // The film played to its end (it is then back at its beginning).
    void filmEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void txtavi_Change();
    bool openFilm();
    void reportError(const QString& reason);
    void statusUpdate();
    // Starts the backend's thread; a thread caught in the decoder is left behind for a new one.
    void startEngine();
    void endEngine();
    // Waits, with the window's events running, until `done` holds or `ms` have passed.
    bool waitFor(const std::function<bool()>& done, int ms);

    QThread* engineThread_ = nullptr;
    media::FilmEngine* engine_ = nullptr;
    bool available_ = true;
    bool engineStarted_ = false;
    bool loaded_ = false; // a readable film is open
    qint64 position_ = 0;
    qint64 length_ = 0;
    bool playing_ = false;
    int ticket_ = 0;
    QString reported_;
};

/*
 * Runs the film window's side of a player whose decoding happens on a second thread. Commands are
 * posted to the engine with `invokeMethod`, and its signals come back through the window's event
 * loop to update the window's copies of position, length and playing state. A film enters through
 * the text of `txtavi`: a change of it leads to `openFilm`, which waits in a nested event loop for
 * the engine's answer. `endEngine` clears `engine_`, and the next `openFilm` makes a new engine,
 * so each command tests the pointer first.
 */
#include "media/Frmmov.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "media/FilmEngine.h"
#include "media/MenuBarPlacement.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/Twips.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/formdili.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QEventLoop>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// clang-format off
const controls::MenuEntry menuRows[] = {
    {controls::MenuEntry::Menu, "mnudosya", nullptr},
    {controls::MenuEntry::Item, "mnuaç", "mnudosya"},
    {controls::MenuEntry::Separator, "mnuçizgi", "mnudosya"},
    {controls::MenuEntry::Item, "mnutamam", "mnudosya"},
    {controls::MenuEntry::Separator, "mnuçizgi1", "mnudosya"},
    {controls::MenuEntry::Item, "mnuiptal", "mnudosya"},
    {controls::MenuEntry::Menu, "mnuyardım", nullptr},
    {controls::MenuEntry::Item, "mnuyardım1", "mnuyardım"},
    {controls::MenuEntry::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

// How long opening a film may take before it counts as failed.
constexpr int openingTimeoutMs = 10000;
// One step of the control: three frames.
constexpr int framesPerStep = 3;

} // namespace

namespace media {

// A null image is allowed and turns the box black, which `openFilm` uses to wipe the previous
// film's picture.
void FilmDisplay::showFrame(const QImage& frame)
{
    frame_ = frame;
    update();
}

void FilmDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull())
        return;
    // The larger scale that still fits is taken, and the rest stays black. A 640 x 480 frame in a
    // 320 x 300 box becomes 320 x 240 and is drawn 30 pixels down.
    const QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_);
}

void FilmDisplay::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace media

Frmmov::Frmmov()
{
    setObjectName(u"Frmmov"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // clang-format off
    controls::placeControls(this, {
        {Picture1, "Picture1", 120, 120, 4725, 4485},
        {ProgressBar1, "ProgressBar1", 120, 4680, 4695, 255},
        {MMControl1, "MMControl1", 240, 5040, 2250, 330},
        {butPrev, "butPrev", 0, 0, 450, 330, "MMControl1"},
        {butPlay, "butPlay", 450, 0, 450, 330, "MMControl1"},
        {butPause, "butPause", 900, 0, 450, 330, "MMControl1"},
        {butStop, "butStop", 1350, 0, 450, 330, "MMControl1"},
        {butStep, "butStep", 1800, 0, 450, 330, "MMControl1"},
        {ButTamam, "ButTamam", 2640, 5160, 1215, 375},
        {Butİptal, "Butİptal", 4080, 5160, 1215, 375},
        {Frame1, "Frame1", 3240, 2520, 2535, 1215},
        {txtavi, "txtavi", 120, 840, 2295, 285, "Frame1"},
    });
    // clang-format on
    buildMenus();
    // `txtavi` sits in this frame and is hidden with it; it serves as the path's holder, and its
    // `textChanged` still fires when code sets the text.
    Frame1->hide();
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    // A progress bar has no click signal, so its mouse presses are picked up in `eventFilter`.
    ProgressBar1->installEventFilter(this);
    const std::pair<QToolButton*, QStyle::StandardPixmap> pictures[] = {
        {butPrev, QStyle::SP_MediaSkipBackward}, {butPlay, QStyle::SP_MediaPlay}, {butPause, QStyle::SP_MediaPause},
        {butStop, QStyle::SP_MediaStop}, {butStep, QStyle::SP_MediaSeekForward}};
    for (const auto& [button, picture] : pictures)
        button->setIcon(style()->standardIcon(picture));
    // Push buttons in a dialog are auto-default, so Enter could press one of them and close the
    // window; this turns that off.
    for (QPushButton* button : {ButTamam, Butİptal})
        button->setAutoDefault(false);

    startEngine();

    connect(txtavi, &QLineEdit::textChanged, this, [this] { txtavi_Change(); });
    connect(Picture1, &media::FilmDisplay::doubleClicked, this, &Frmmov::mnuaç_Click);
    connect(butPrev, &QToolButton::clicked, this, [this] { seek(0); });
    connect(butPlay, &QToolButton::clicked, this, &Frmmov::play);
    connect(butPause, &QToolButton::clicked, this, &Frmmov::pause);
    connect(butStop, &QToolButton::clicked, this, &Frmmov::stop);
    connect(butStep, &QToolButton::clicked, this, &Frmmov::step);
    connect(ButTamam, &QPushButton::clicked, this, &Frmmov::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

Frmmov::~Frmmov()
{
    endEngine();
}

// Makes a thread and an engine living on it. All connections are made before the thread starts, so
// that no early report is missed. Neither object has a parent: an object with one cannot be moved
// to another thread, and the thread may have to outlive the window.
void Frmmov::startEngine()
{
    engineThread_ = new QThread;
    engineThread_->setObjectName(u"film"_s);
    engine_ = new media::FilmEngine;
    engine_->moveToThread(engineThread_);
    connect(engineThread_, &QThread::started, engine_, &media::FilmEngine::start);
    engineStarted_ = false;
    connect(engine_, &media::FilmEngine::started, this, [this](bool available) {
        available_ = available;
        engineStarted_ = true;
    });
    // A report queued before `endEngine` disconnected the engine can still be delivered
    // afterwards. The comparison drops it, so that no frame is taken from an engine that has been
    // let go.
    connect(engine_, &media::FilmEngine::frameReady, this, [this, engine = engine_] {
        if (engine == engine_)
            Picture1->showFrame(engine->takeFrame());
    });
    connect(engine_, &media::FilmEngine::positionChanged, this, [this](qint64 position) {
        position_ = position;
        statusUpdate();
    });
    // Lengths reported while no film is loaded are ignored; `openFilm` takes the first length from
    // the engine's answer instead.
    connect(engine_, &media::FilmEngine::durationChanged, this, [this](qint64 duration) {
        if (!loaded_)
            return;
        length_ = duration;
        // The bar counts in `int` while the length is 64 bits wide, so it is capped at 2147483647
        // ms, nearly 25 days.
        ProgressBar1->setRange(0, int(qMin<qint64>(duration, INT_MAX)));
    });
    connect(engine_, &media::FilmEngine::playingChanged, this, [this](bool playing) { playing_ = playing; });
    connect(engine_, &media::FilmEngine::ended, this, [this] {
        // A film that has played to its end is back at its beginning.
        playing_ = false;
        position_ = 0;
        ProgressBar1->setValue(0);
        emit filmEnded();
    });
    connect(engine_, &media::FilmEngine::failed, this, [this](const QString& reason) { reportError(reason); });
    // Deferred deletions still run when a thread finishes, so the engine is destroyed on its own
    // thread.
    connect(engineThread_, &QThread::finished, engine_, &QObject::deleteLater);
    engineThread_->start();
}

// Called on unload, from the destructor and when an opening times out; a second call finds no
// thread and returns. The call blocks the window for up to two seconds while the thread ends.
void Frmmov::endEngine()
{
    if (engineThread_ == nullptr)
        return;
    media::FilmEngine* engine = engine_;
    QThread* thread = engineThread_;
    // The members are cleared and the signals cut first, so that commands find no engine and later
    // reports of the old one no longer change the window's state.
    engine_ = nullptr;
    engineThread_ = nullptr;
    disconnect(engine, nullptr, this, nullptr);
    QMetaObject::invokeMethod(engine, &media::FilmEngine::close);
    thread->quit();
    // A decoder caught in a damaged file may keep its thread: the thread is then left to end
    // by itself, and frees itself and its engine when it does.
    constexpr int endingMs = 2000;
    if (thread->wait(endingMs))
        delete thread;
    else
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

// The engine's reports arrive as events of this thread, so a plain blocking wait would never see
// them; the nested loop lets them in and tests `done` every 10 ms. User input is handled meanwhile
// too, so callers must expect other slots to run before this returns.
bool Frmmov::waitFor(const std::function<bool()>& done, int ms)
{
    if (done())
        return true;
    QEventLoop waiting;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &waiting, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (done())
            waiting.quit();
    });
    timeout.start(ms);
    poll.start(10);
    waiting.exec();
    // Tested once more, so a condition met just as the time runs out still counts.
    return done();
}

void Frmmov::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(u"menuBar"_s);
    const controls::MenuSet menus = controls::buildMenus(bar, menuRows);
    // Must follow `placeControls`, since only children that already exist are moved down. The
    // height covers the bottom buttons, which end at 5160 + 375 = 5535 of 5580 twips.
    media::placeBelowMenuBar(*this, *bar, QSize(5460, 5580));
    connect(menus.item(u"mnuaç"_s), &QAction::triggered, this, &Frmmov::mnuaç_Click);
    connect(menus.item(u"mnutamam"_s), &QAction::triggered, this, &Frmmov::ButTamam_Click);
    connect(menus.item(u"mnuiptal"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menus.item(u"mnuyardım1"_s), &QAction::triggered, this,
            [] { shell::openHelp(u"Corhelp.hlp"_s, dilmetni(u"Film"_s)); });
    connect(menus.item(u"mnuhakkında"_s), &QAction::triggered, this, [this] {
        ui::showModal(&ui::Windows::get<frmabout>(), this);
        step();
    });
}

void Frmmov::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(u"Film"_s));
}

void Frmmov::onUnload()
{
    endEngine();
}

// Without an engine the last known answer is returned at once; an engine that has not reported
// within the time limit counts as no backend.
bool Frmmov::backendAvailable()
{
    // The engine tells as soon as its thread has made the player.
    if (engine_ != nullptr && !waitFor([this] { return engineStarted_; }, openingTimeoutMs))
        return false;
    return available_;
}

void Frmmov::reportError(const QString& reason)
{
    // One message for one failure, whichever command met it first.
    if (reason == reported_)
        return;
    // Remembered before the message is shown, so the same reason arriving while the box is open
    // does not bring up a second one. `txtavi_Change` clears it, which lets the next film report
    // the same reason again.
    reported_ = reason;
    ui::MsgBox(u"Hata : "_s + reason, ui::vbOKOnly, windowTitle());
}

void Frmmov::txtavi_Change()
{
    const QString path = txtavi->text();
    // Any other text, an empty one included, leaves the film that is already open as it is.
    if (!path.endsWith(u".avi"_s))
        return;
    reported_.clear();
    openFilm(); // a film opened stands at its first picture until it is played
}

bool Frmmov::openFilm()
{
    // With `loaded_` false the commands do nothing until the new film is ready, even though the
    // buttons can be clicked during the wait.
    loaded_ = false;
    playing_ = false;
    position_ = 0;
    length_ = 0;
    Picture1->showFrame(QImage());
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setValue(0);
    if (engine_ == nullptr)
        startEngine();
    if (!backendAvailable()) {
        reportError(dilmetni(u"msgmedyayok"_s));
        return false;
    }
    // Opening is done when the engine has the film's first picture or has given up on it; the
    // window's events run meanwhile.
    const int ticket = ++ticket_;
    bool answered = false;
    media::FilmEngine::Opening result = media::FilmEngine::Opening::Unreadable;
    QString error;
    // The wait lets another opening begin inside this one, so answers are matched by number: a
    // call waiting for ticket 4 ignores the answer to 3. The handler writes to this call's locals,
    // so it is connected only for the length of the wait.
    const QMetaObject::Connection watch = connect(
        engine_, &media::FilmEngine::opened, this,
        [&](int answer, media::FilmEngine::Opening outcome, const QString& reason, qint64 duration) {
            if (answer != ticket)
                return;
            answered = true;
            result = outcome;
            error = reason;
            length_ = duration;
        });
    // The path is read here, on the window's thread, and captured by value, because the call runs
    // on the engine's thread, where widgets must not be touched.
    QMetaObject::invokeMethod(engine_, [engine = engine_, path = txtavi->text(), ticket] { engine->open(path, ticket); });
    waitFor([&answered] { return answered; }, openingTimeoutMs);
    disconnect(watch);
    if (!answered) {
        // A decoder that does not come back is left on its thread; the next film gets a new one.
        endEngine();
        reportError(dilmetni(u"msgfilmacilamadi"_s));
        return false;
    }
    switch (result) {
    case media::FilmEngine::Opening::Readable:
        break;
    case media::FilmEngine::Opening::NoBackend:
        reportError(dilmetni(u"msgmedyayok"_s));
        return false;
    case media::FilmEngine::Opening::Failed:
        reportError(error.isEmpty() ? dilmetni(u"msgfilmacilamadi"_s) : error);
        return false;
    case media::FilmEngine::Opening::Unreadable:
        reportError(dilmetni(u"msgfilmacilamadi"_s));
        return false;
    }
    loaded_ = true;
    ProgressBar1->setRange(0, int(qMin<qint64>(length_, INT_MAX)));
    return true;
}

void Frmmov::statusUpdate()
{
    ProgressBar1->setValue(int(qMin<qint64>(position_, INT_MAX)));
}

void Frmmov::play()
{
    // `loaded_` stays true when unloading ends the engine, so both are tested. `playing_` is set
    // ahead of the engine's report; `pause` leaves it to that report.
    if (loaded_ && engine_ != nullptr) {
        playing_ = true;
        QMetaObject::invokeMethod(engine_, &media::FilmEngine::play);
    }
}

void Frmmov::pause()
{
    if (loaded_ && engine_ != nullptr)
        QMetaObject::invokeMethod(engine_, &media::FilmEngine::pause);
}

void Frmmov::stop()
{
    // A stopped film goes back to its beginning.
    if (!loaded_ || engine_ == nullptr)
        return;
    QMetaObject::invokeMethod(engine_, &media::FilmEngine::stop);
    playing_ = false;
    position_ = 0;
    ProgressBar1->setValue(0);
}

void Frmmov::step()
{
    if (loaded_ && engine_ != nullptr)
        QMetaObject::invokeMethod(engine_, [engine = engine_] { engine->step(framesPerStep); });
}

void Frmmov::seek(qint64 position)
{
    if (!loaded_ || engine_ == nullptr)
        return;
    // With a length of 60000, a request for 75000 becomes 60000; with no known length the result
    // is 0. The inner `qMax` keeps the upper bound from falling below the lower one.
    position_ = qBound<qint64>(0, position, qMax<qint64>(0, length_));
    QMetaObject::invokeMethod(engine_, [engine = engine_, to = position_] { engine->seek(to); });
    statusUpdate();
}

qint64 Frmmov::position() const
{
    return position_;
}

qint64 Frmmov::length() const
{
    return length_;
}

bool Frmmov::playing() const
{
    return playing_;
}

bool Frmmov::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the progress bar seeks to its place.
    if (watched == ProgressBar1 && event->type() == QEvent::MouseButtonPress && length_ > 0) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press at x = 100 on a bar 400 pixels wide, in a film of 60000 ms, seeks to 15000. The
        // width is taken as at least 1 to avoid dividing by zero.
        seek(qint64(mouse->position().x() * length_ / qMax(1, ProgressBar1->width())));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Frmmov::mnuaç_Click()
{
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = u"*.avi|*.avi"_s;
    if (!dlgCommonDialog.ShowOpen() || dlgCommonDialog.FileName.isEmpty())
        return;
    // Setting the text is what opens the film, through `txtavi_Change`.
    txtavi->setText(dlgCommonDialog.FileName);
}

void Frmmov::ButTamam_Click()
{
    // The text is handed back as it stands, whether or not the film could be opened.
    filmyolu = txtavi->text();
    ui::unload(this);
}

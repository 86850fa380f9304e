#include "media/Frmmov.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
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
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>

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

// Films are decoded by FFmpeg's libraries, which come with Qt Multimedia, unless the user names
// another backend: Qt's GStreamer backend fails on a system that lacks GStreamer's plugins (it
// cannot even report the failure), while FFmpeg reads AVI and the other common formats itself.
// The choice must be made before the first media object exists.
void useFfmpegBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace

namespace media {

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
    Frame1->hide();
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->installEventFilter(this);
    const std::pair<QToolButton*, QStyle::StandardPixmap> pictures[] = {
        {butPrev, QStyle::SP_MediaSkipBackward}, {butPlay, QStyle::SP_MediaPlay}, {butPause, QStyle::SP_MediaPause},
        {butStop, QStyle::SP_MediaStop}, {butStep, QStyle::SP_MediaSeekForward}};
    for (const auto& [button, picture] : pictures)
        button->setIcon(style()->standardIcon(picture));
    for (QPushButton* button : {ButTamam, Butİptal})
        button->setAutoDefault(false);

    useFfmpegBackend();
    player_ = std::make_unique<QMediaPlayer>();
    sink_ = new QVideoSink(this);
    player_->setVideoSink(sink_);
    connect(sink_, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) { Picture1->showFrame(frame.toImage()); });
    connect(player_.get(), &QMediaPlayer::positionChanged, this, [this] { statusUpdate(); });
    connect(player_.get(), &QMediaPlayer::durationChanged, this,
            [this](qint64 duration) { ProgressBar1->setRange(0, int(qMin<qint64>(duration, INT_MAX))); });
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            // A film that has played to its end goes back to its beginning.
            player_->stop();
            player_->setPosition(0);
            ProgressBar1->setValue(0);
            emit filmEnded();
        }
    });
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) { reportError(reason); });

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

Frmmov::~Frmmov() = default;

void Frmmov::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(u"menuBar"_s);
    const controls::MenuSet menus = controls::buildMenus(bar, menuRows);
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
    player_->stop();
}

bool Frmmov::backendAvailable() const
{
    return player_->isAvailable();
}

void Frmmov::reportError(const QString& reason)
{
    // One message for one failure, whichever command met it first.
    if (reason == reported_)
        return;
    reported_ = reason;
    ui::MsgBox(u"Hata : "_s + reason, ui::vbOKOnly, windowTitle());
}

void Frmmov::txtavi_Change()
{
    const QString path = txtavi->text();
    if (!path.endsWith(u".avi"_s))
        return;
    reported_.clear();
    if (openFilm())
        pause(); // the film stands at its beginning until it is played
}

bool Frmmov::openFilm()
{
    if (!backendAvailable()) {
        reportError(dilmetni(u"msgmedyayok"_s));
        return false;
    }
    player_->stop();
    Picture1->showFrame(QImage());
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setValue(0);
    player_->setSource(QUrl::fromLocalFile(txtavi->text()));
    // Opening is done when the film is loaded or refused.
    QEventLoop opening;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &opening, &QEventLoop::quit);
    const auto settled = [this] {
        const QMediaPlayer::MediaStatus status = player_->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia ||
               status == QMediaPlayer::NoMedia || player_->error() != QMediaPlayer::NoError;
    };
    const QMetaObject::Connection watch =
        connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &opening, [&] {
            if (settled())
                opening.quit();
        });
    const QMetaObject::Connection failed = connect(player_.get(), &QMediaPlayer::errorOccurred, &opening,
                                                   [&opening] { opening.quit(); });
    if (!settled()) {
        timeout.start(openingTimeoutMs);
        opening.exec();
    }
    disconnect(watch);
    disconnect(failed);
    if (player_->error() != QMediaPlayer::NoError) {
        reportError(player_->errorString());
        return false;
    }
    if (player_->mediaStatus() != QMediaPlayer::LoadedMedia) {
        reportError(dilmetni(u"msgfilmacilamadi"_s));
        return false;
    }
    ProgressBar1->setRange(0, int(qMin<qint64>(player_->duration(), INT_MAX)));
    return true;
}

void Frmmov::statusUpdate()
{
    ProgressBar1->setValue(int(qMin<qint64>(player_->position(), INT_MAX)));
}

void Frmmov::play()
{
    player_->play();
}

void Frmmov::pause()
{
    player_->pause();
}

void Frmmov::stop()
{
    // A stopped film goes back to its beginning.
    player_->stop();
    player_->setPosition(0);
    ProgressBar1->setValue(0);
}

void Frmmov::step()
{
    const double rate = player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    const qint64 frame = rate > 0 ? qint64(1000.0 / rate) : 40;
    player_->pause();
    seek(player_->position() + framesPerStep * frame);
}

void Frmmov::seek(qint64 position)
{
    player_->setPosition(qBound<qint64>(0, position, qMax<qint64>(0, player_->duration())));
    statusUpdate();
}

qint64 Frmmov::position() const
{
    return player_->position();
}

qint64 Frmmov::length() const
{
    return player_->duration();
}

bool Frmmov::playing() const
{
    return player_->playbackState() == QMediaPlayer::PlayingState;
}

bool Frmmov::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the progress bar seeks to its place.
    if (watched == ProgressBar1 && event->type() == QEvent::MouseButtonPress && player_->duration() > 0) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        seek(qint64(mouse->position().x() * player_->duration() / qMax(1, ProgressBar1->width())));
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
    txtavi->setText(dlgCommonDialog.FileName);
}

void Frmmov::ButTamam_Click()
{
    filmyolu = txtavi->text();
    ui::unload(this);
}

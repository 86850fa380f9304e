#include "media/FilmEngine.h"

#include "media/FilmFrames.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace media {

namespace {

// How long a loaded film may take to show its first picture before it counts as unreadable.
constexpr int firstPictureMs = 5000;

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

FilmEngine::FilmEngine()
{
    useFfmpegBackend();
}

FilmEngine::~FilmEngine() = default;

QImage FilmEngine::takeFrame()
{
    const QMutexLocker lock(&frameLock_);
    framePending_ = false;
    return frame_;
}

void FilmEngine::start()
{
    player_ = std::make_unique<QMediaPlayer>();
    available_ = player_->isAvailable();
    sink_ = new QVideoSink(this);
    player_->setVideoSink(sink_);
    firstPicture_ = new QTimer(this);
    firstPicture_->setSingleShot(true);
    connect(firstPicture_, &QTimer::timeout, this, [this] { settle(Opening::Unreadable, QString()); });
    connect(sink_, &QVideoSink::videoFrameChanged, this, &FilmEngine::takeVideoFrame);
    connect(player_.get(), &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        // A stopped film stands at its beginning, whatever position the decoder still reports
        // from before the stop.
        emit positionChanged(player_->playbackState() == QMediaPlayer::StoppedState ? 0 : position);
    });
    connect(player_.get(), &QMediaPlayer::durationChanged, this, &FilmEngine::durationChanged);
    connect(player_.get(), &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                emit playingChanged(state == QMediaPlayer::PlayingState);
            });
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, &FilmEngine::mediaStatusChanged);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& reason) {
                if (ticket_ >= 0)
                    settle(Opening::Failed, reason);
                else if (readable_)
                    emit failed(reason);
            });
    emit started(available_);
}

void FilmEngine::open(const QString& path, int ticket)
{
    if (!player_ || !available_) {
        emit opened(ticket, Opening::NoBackend, QString(), 0);
        return;
    }
    ticket_ = -1;
    readable_ = false;
    firstPicture_->stop();
    player_->stop();
    {
        const QMutexLocker lock(&frameLock_);
        frame_ = QImage();
    }
    fullColour_ = isFullColourMotionJpeg(path);
    ticket_ = ticket;
    player_->setSource(QUrl::fromLocalFile(path));
    mediaStatusChanged();
}

void FilmEngine::mediaStatusChanged()
{
    if (!player_)
        return;
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    if (ticket_ >= 0) {
        if (player_->error() != QMediaPlayer::NoError)
            settle(Opening::Failed, player_->errorString());
        else if (status == QMediaPlayer::InvalidMedia)
            settle(Opening::Failed, player_->errorString());
        else if (status == QMediaPlayer::EndOfMedia)
            settle(Opening::Unreadable, QString()); // it ended before showing anything
        else if (status == QMediaPlayer::LoadedMedia && !firstPicture_->isActive()) {
            // Loaded is not yet readable: paused, a film shows its first picture.
            firstPicture_->start(firstPictureMs);
            player_->pause();
        }
        return;
    }
    if (status == QMediaPlayer::EndOfMedia && readable_) {
        // A film that has played to its end goes back to its beginning; stopping does that
        // without a seek of the decoder.
        player_->stop();
        emit positionChanged(0);
        emit ended();
    }
}

void FilmEngine::settle(Opening result, const QString& error)
{
    if (ticket_ < 0)
        return;
    const int ticket = ticket_;
    ticket_ = -1;
    firstPicture_->stop();
    readable_ = result == Opening::Readable;
    qint64 duration = 0;
    if (readable_) {
        duration = player_->duration();
    } else {
        // Nothing of a film that cannot be read is kept to be played. The player may be telling
        // from inside its own setSource, so it is emptied once that has returned.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (player_ && !readable_ && ticket_ < 0) {
                    player_->stop();
                    player_->setSource(QUrl());
                }
            },
            Qt::QueuedConnection);
    }
    emit opened(ticket, result, error, duration);
}

void FilmEngine::takeVideoFrame(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    const QImage image = frameImage(frame, fullColour_);
    if (image.isNull())
        return;
    bool notify = false;
    {
        const QMutexLocker lock(&frameLock_);
        frame_ = image;
        // One notice at a time: a window busy elsewhere takes only the latest picture.
        notify = !framePending_;
        framePending_ = true;
    }
    if (notify)
        emit frameReady();
    if (ticket_ >= 0)
        settle(Opening::Readable, QString());
}

void FilmEngine::play()
{
    if (player_ && readable_)
        player_->play();
}

void FilmEngine::pause()
{
    if (player_ && readable_)
        player_->pause();
}

void FilmEngine::stop()
{
    if (!player_ || !readable_)
        return;
    player_->stop();
    emit positionChanged(0);
}

void FilmEngine::seek(qint64 position)
{
    if (player_ && readable_)
        player_->setPosition(qBound<qint64>(0, position, qMax<qint64>(0, player_->duration())));
}

void FilmEngine::step(int frames)
{
    if (!player_ || !readable_)
        return;
    const double rate = player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    const qint64 frame = rate > 0 ? qint64(1000.0 / rate) : 40;
    player_->pause();
    seek(player_->position() + frames * frame);
}

void FilmEngine::close()
{
    ticket_ = -1;
    readable_ = false;
    if (player_)
        player_->stop();
    player_.reset();
}

} // namespace media

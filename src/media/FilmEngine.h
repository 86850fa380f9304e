#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>

class QMediaPlayer;
class QTimer;
class QVideoFrame;
class QVideoSink;

namespace media {

// The film player's media backend on a thread of its own: the window thread only sends it
// commands and takes its reports, both queued, so no call into the decoder (opening, seeking,
// a decoder caught in a damaged file) can hold the window up. Made on the window thread and
// moved to its own; its player is made by `start` on that thread.
class FilmEngine : public QObject {
    Q_OBJECT

public:
    enum class Opening {
        Readable,   // loaded and its first picture decoded
        NoBackend,  // the system has no media backend
        Failed,     // the backend refused the file (its reason in `error`)
        Unreadable, // the file loaded, but no picture of it could be decoded
    };
    Q_ENUM(Opening)

    FilmEngine();
    ~FilmEngine() override;

    // The latest picture, taken once by the window after `frameReady`; safe on any thread.
    QImage takeFrame();

public slots:
    void start();
    // Opens a film and stands it at its beginning; `ticket` comes back with `opened`.
    void open(const QString& path, int ticket);
    void play();
    void pause();
    // Stops and goes back to the beginning.
    void stop();
    void seek(qint64 position);
    // Moves forward by frames, paused.
    void step(int frames);
    // Ends the backend's player before the engine goes.
    void close();

signals:
    // The player is made; whether the system offers a media backend.
    void started(bool available);
    void opened(int ticket, media::FilmEngine::Opening result, const QString& error, qint64 duration);
    void positionChanged(qint64 position);
    void durationChanged(qint64 duration);
    void playingChanged(bool playing);
    // A new picture waits in `takeFrame`.
    void frameReady();
    // The film played to its end and is back at its beginning.
    void ended();
    // The backend failed with a film that had opened.
    void failed(const QString& error);

private:
    void settle(Opening result, const QString& error);
    void mediaStatusChanged();
    void takeVideoFrame(const QVideoFrame& frame);

    std::unique_ptr<QMediaPlayer> player_;
    QVideoSink* sink_ = nullptr;
    QTimer* firstPicture_ = nullptr;
    bool available_ = false;
    // The opening under way (-1 none), and whether the open film showed a picture.
    int ticket_ = -1;
    bool readable_ = false;
    bool fullColour_ = false;
    QMutex frameLock_;
    QImage frame_;
    bool framePending_ = false;
};

} // namespace media

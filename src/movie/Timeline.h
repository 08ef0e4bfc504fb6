#pragma once

#include <QMap>
#include <QObject>

namespace kalvo {

// A run of numbered frames that plays, loops and can be sent to a frame or a label. Clips of
// content movies and the app's own artwork (ArtworkTimeline) are both driven through it.
class Timeline : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(int totalFrames READ totalFrames CONSTANT)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY currentFrameChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)

public:
    using Labels = QMap<QString, int>;
    static constexpr int framesPerSecond = 12;

    ~Timeline() override;

    // Frames count from 1.
    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const { return m_totalFrames; }
    bool isPlaying() const { return m_playing; }

    const Labels& labels() const { return m_labels; }
    // The last label at or before the current frame.
    QString currentLabel() const;
    // 0 when there is no such label.
    Q_INVOKABLE int frameOfLabel(const QString& label) const { return m_labels.value(label); }

    // A playing timeline moves on at every tick, and from its last frame to its first.
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

    // A jump builds the frame and raises frameConstructed() before it returns, also when the
    // timeline is on that frame already. A frame out of range means the nearest one there is.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    // An unknown label changes nothing and gives false.
    bool gotoAndPlay(const QString& label) { return jump(label, true); }
    bool gotoAndStop(const QString& label) { return jump(label, false); }

    // Connects a method to frameConstructed(). Adding it again has no further effect.
    template <typename Receiver>
    void addFrameListener(Receiver* receiver, void (Receiver::*method)()) {
        connect(this, &Timeline::frameConstructed, receiver, method, Qt::UniqueConnection);
    }
    template <typename Receiver>
    void removeFrameListener(Receiver* receiver, void (Receiver::*method)()) {
        disconnect(this, &Timeline::frameConstructed, receiver, method);
    }

signals:
    // The per-frame event: raised inside every jump, and at every tick whether the timeline plays
    // or stands. A listener added during a delivery is first called at the next one. Listeners
    // may jump, and may delete the timeline.
    void frameConstructed();
    void currentFrameChanged();
    void playingChanged();

protected:
    // Stands on frame 1.
    Timeline(int totalFrames, Labels labels, QObject* parent);

    enum class Move { Jump, Tick };

    // Whether ticks move the timeline. Call wake() when this may have become true.
    virtual bool isMoving() const { return m_playing && m_totalFrames > 1; }
    // The frame that this tick leads to.
    virtual int frameAtTick() { return m_currentFrame % m_totalFrames + 1; }
    // currentFrame() has just changed and nobody has been told yet.
    virtual void buildFrame(Move) {}
    // isPlaying() or currentFrame() has just been set by a caller, and the frame is built.
    virtual void playStateSet() {}
    // A frame was entered, and the listeners have left the timeline on it.
    virtual void frameEntered() {}

    void wake();
    void connectNotify(const QMetaMethod& signal) override;

private:
    friend class Ticker;

    void setPlaying(bool playing);
    void jump(int frame, bool playing);
    bool jump(const QString& label, bool playing);
    bool enter(int frame, Move move);

    // The two halves of a tick: every timeline advances before any listener hears of it.
    void advance();
    void announce();
    bool hasListeners() const;

    int m_totalFrames;
    Labels m_labels;
    int m_currentFrame = 1;
    bool m_playing = false;
    bool m_entryPending = false;
    bool m_knownToTicker = false;
};

}  // namespace kalvo

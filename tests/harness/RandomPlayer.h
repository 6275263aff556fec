#pragma once

#include "tests/harness/RandomInput.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <random>

class TTaskForm;

namespace harness {

class TimerWatch;

// What one door's random play shares across the openings of its window.
struct PlaySession {
    std::mt19937 rng;
    int eventsLeft = 0;
    // Told every step, for the log of a failure and the watchdog.
    std::function<void(const QString &step)> log;
    // True once a fault was caught (a warning, say): play ends.
    std::function<bool()> faulted;
};

// Plays one opening of a window with random input from inside its modal loop, one action per
// turn of the event loop, so that the window's timers, repaints and queued calls run between
// actions as they do for a player; now and then it pauses, closes the window, or moves the
// program's clock; a pause waits only when a timer of the window is due within it. Two drivers take
// turns: while a handler of one processes events itself (an animation), the other can act, as a
// player's input arrives during an animation.
class RandomPlayer : public QObject {
public:
    // The watch sees the timers of this opening of the window.
    RandomPlayer(TTaskForm &form, PlaySession &session, const TimerWatch &timers);

    // Starts acting once the window's modal loop runs.
    void startInModalLoop();

private:
    void step();
    void pause(int ms);
    bool windowTimerDueWithin(int ms) const;
    void resume();
    void finish();
    bool windowEnded() const;
    void moveClock();
    int randomInt(int low, int high);

    TTaskForm &form_;
    PlaySession &session_;
    const TimerWatch &timers_;
    RandomInput input_;
    QTimer first_;
    QTimer second_;
    bool finished_ = false;
};

} // namespace harness

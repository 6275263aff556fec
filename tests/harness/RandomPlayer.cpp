#include "tests/harness/RandomPlayer.h"

#include "common/UTaskForm.h"
#include "platform/Clock.h"
#include "tests/harness/TimerWatch.h"

#include <QApplication>

namespace harness {

RandomPlayer::RandomPlayer(TTaskForm &form, PlaySession &session, const TimerWatch &timers)
    : form_(form), session_(session), timers_(timers), input_(form, session.rng) {
    for (QTimer *driver : {&first_, &second_}) {
        driver->setInterval(0);
        connect(driver, &QTimer::timeout, this, &RandomPlayer::step);
    }
}

void RandomPlayer::startInModalLoop() {
    QTimer::singleShot(0, this, [this] {
        QApplication::setActiveWindow(&form_);
        resume();
    });
}

void RandomPlayer::step() {
    if (finished_)
        return;
    if (windowEnded() || session_.faulted() || session_.eventsLeft <= 0) {
        finish();
        return;
    }
    --session_.eventsLeft;
    moveClock();
    const int roll = randomInt(0, 999);
    if (roll < 3) {
        session_.log(QStringLiteral("close the window"));
        form_.close();
    } else if (roll < 8) {
        pause(randomInt(5, 60));
    } else {
        session_.log(input_.act());
    }
}

void RandomPlayer::pause(int ms) {
    first_.stop();
    second_.stop();
    // Without a timer of the window due, the window does nothing in a pause that the next turn
    // of the event loop would not do as well: waiting would only cost time.
    if (!windowTimerDueWithin(ms)) {
        session_.log(QStringLiteral("pause %1 ms: no timer due, go on").arg(ms));
        resume();
        return;
    }
    session_.log(QStringLiteral("pause %1 ms").arg(ms));
    QTimer::singleShot(ms, this, &RandomPlayer::resume);
}

// Asked while the drivers are stopped: their own timers are always due.
bool RandomPlayer::windowTimerDueWithin(int ms) const {
    const std::optional<int> due = timers_.msUntilNextTimer();
    return due && *due <= ms;
}

void RandomPlayer::resume() {
    if (finished_)
        return;
    first_.start();
    second_.start();
}

void RandomPlayer::finish() {
    finished_ = true;
    first_.stop();
    second_.stop();
    input_.releaseAll();
    // Out of events, or a fault was caught: the player closes the window.
    if (!windowEnded())
        form_.close();
}

bool RandomPlayer::windowEnded() const {
    return form_.modalResult() != TTaskForm::mrNone;
}

void RandomPlayer::moveClock() {
    // Mostly the time an action takes; now and then the player walks away for minutes.
    const bool walkAway = randomInt(0, 199) == 0;
    platform::clock::advanceMs(walkAway ? randomInt(60'000, 900'000) : randomInt(0, 40));
}

int RandomPlayer::randomInt(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(session_.rng);
}

} // namespace harness

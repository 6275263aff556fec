#include "app/UAdventMain.h"
#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/Random.h"
#include "tests/harness/QtOwnTimers.h"
#include "tests/harness/RandomPlayer.h"
#include "tests/harness/TimerWatch.h"
#include "tests/harness/WarningTrap.h"
#include "tests/harness/Watchdog.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

// Random play: every door's window gets seeded random input (mouse anywhere, keys held and
// tapped, text of any script and length, buttons, close and reopen) with its timers live and
// the clock moving. A crash, a hang, a Qt warning or a timer that outlives its window fails.
// ADVENT_RANDOM_EVENTS sets the events per window, ADVENT_RANDOM_SEED the seed; a failure names
// both, and `tst_random_play randomPlay:<door>` replays one door.
namespace {

constexpr int defaultEvents = 2000;
constexpr quint32 defaultSeed = 1224;
constexpr int recentStepsKept = 12;

int settingFromEnvironment(const char *name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Which doors this run plays: ADVENT_RANDOM_SHARD "k/n" plays every n-th door from the k-th
// (counted from 0), so that runs side by side share the doors; without it, every door.
struct Shard {
    int index = 0;
    int count = 1;
};

Shard shardFromEnvironment() {
    const QStringList parts = qEnvironmentVariable("ADVENT_RANDOM_SHARD").split(u'/');
    bool indexOk = false;
    bool countOk = false;
    const Shard shard{parts.value(0).toInt(&indexOk), parts.value(1).toInt(&countOk)};
    if (parts.size() != 2 || !indexOk || !countOk || shard.count < 1 || shard.index < 0 ||
        shard.index >= shard.count)
        return {};
    return shard;
}

// Deletes what the window left for later and runs what it queued.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        events_ = settingFromEnvironment("ADVENT_RANDOM_EVENTS", defaultEvents);
        seed_ = quint32(settingFromEnvironment("ADVENT_RANDOM_SEED", defaultSeed));
        // After Qt Test has installed its own handler, which the trap passes messages on to.
        warnings_.emplace();
        // Before any window, so that Qt's own timers are known and not taken for something a
        // window left running.
        qtOwnTimers_.emplace();
        // A single event must never take this long, not even under the sanitizers.
        watchdog_.emplace(std::chrono::seconds(60));
    }

    void cleanup() {
        platform::clock::useSystemClock();
        platform::resetKeyStates();
        warnings_->clear();
    }

    void randomPlay_data() {
        QTest::addColumn<int>("door");
        const Shard shard = shardFromEnvironment();
        for (int i = shard.index; i < int(RaetselDefs().size()); i += shard.count)
            QTest::newRow(qPrintable(RaetselDefs()[i].Name)) << i;
    }

    void randomPlay() {
        QFETCH(int, door);
        const TRaetselDef &def = RaetselDefs()[door];
        const quint32 seed = seed_ + quint32(door);
        QStringList recent;
        harness::PlaySession session{std::mt19937(seed), events_, {}, {}};
        session.log = [&](const QString &step) {
            recent << step;
            if (recent.size() > recentStepsKept)
                recent.removeFirst();
            watchdog_->beat(QStringLiteral("%1, seed %2, %3 events left: %4")
                                .arg(def.Name)
                                .arg(seed)
                                .arg(session.eventsLeft)
                                .arg(step));
        };
        session.faulted = [this] { return warnings_->caughtAny(); };
        const QString replay = QStringLiteral("ADVENT_RANDOM_SEED=%1 ADVENT_RANDOM_EVENTS=%2 "
                                              "tst_random_play randomPlay:\"%3\"")
                                   .arg(seed_)
                                   .arg(events_)
                                   .arg(def.Name);

        MessageRecorder messages;
        platform::setRandomSeed(seed);
        platform::clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(17, 0)));
        int openings = 0;
        while (session.eventsLeft > 0) {
            // Every opening counts, so a window that ends at once cannot loop forever.
            --session.eventsLeft;
            ++openings;
            session.log(QStringLiteral("open the window"));
            const QStringList timers = playOneOpening(def, session);
            const QString context = QStringLiteral("\nlast steps:\n  %1\nreplay: %2")
                                        .arg(recent.join(QStringLiteral("\n  ")), replay);
            QVERIFY2(!warnings_->caughtAny(),
                     qPrintable(QStringLiteral("Qt warned: ") +
                                warnings_->caught().join(QStringLiteral("; ")) + context));
            QVERIFY2(timers.isEmpty(), qPrintable(QStringLiteral("timers outlive the window: ") +
                                                  timers.join(QStringLiteral("; ")) + context));
        }
        qInfo("%s: %d events in %d openings, %d messages", qPrintable(def.Name), events_, openings,
              int(messages.messages.size()));
    }

private:
    // Opens the window as the calendar does, plays it until it ends, frees it, and returns the
    // timers that are still running afterwards.
    QStringList playOneOpening(const TRaetselDef &def, harness::PlaySession &session) {
        const harness::TimerWatch timers(*qtOwnTimers_);
        {
            const std::unique_ptr<TTaskForm> form(def.FormClass());
            form->TaskName = def.Name;
            harness::RandomPlayer player(*form, session, timers);
            player.startInModalLoop();
            form->exec();
            form->FormDestroy();
        }
        settle();
        return timers.runningTimers();
    }

    std::optional<harness::WarningTrap> warnings_;
    std::optional<harness::Watchdog> watchdog_;
    std::optional<harness::QtOwnTimers> qtOwnTimers_;
    int events_ = defaultEvents;
    quint32 seed_ = defaultSeed;
};

ADVENT_TEST_MAIN(TestRandomPlay)
#include "tst_random_play.moc"

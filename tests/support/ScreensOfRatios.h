#pragma once

#include "platform/Application.h"
#include "tests/support/TestSupport.h"

#include <QList>
#include <QTemporaryFile>

class QScreen;
class QWidget;

// Offscreen screens of several device pixel ratios side by side, for programs that show a window
// on a plain screen and on denser ones. Made before the application object: it writes the
// screens' configuration and points the offscreen platform at it.
class ScreensOfRatios {
public:
    explicit ScreensOfRatios(const QList<qreal> &ratios);
    bool ready() const { return ready_; }

private:
    QTemporaryFile configuration_;
    bool ready_ = false;
};

QScreen *screenWithRatio(qreal ratio);

// The window shown on the screen of that ratio and exposed. A puzzle window places itself on
// the primary screen when it first shows, so it is shown once before it is moved over.
bool showOnScreenWithRatio(QWidget &window, qreal ratio);

// A test program's main with its own settings folder and its own offscreen screens of the ratios.
#define ADVENT_TEST_MAIN_ON_SCREENS(TestClass, ...)                                                \
    int main(int argc, char **argv) {                                                              \
        const OwnConfigurationFolder settingsFolder;                                               \
        const ScreensOfRatios screens(__VA_ARGS__);                                                \
        if (!screens.ready())                                                                      \
            return 1;                                                                              \
        platform::Application app(argc, argv);                                                     \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

#include "tests/support/ScreensOfRatios.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int exposeTimeoutMs = 5000;

QByteArray screenConfiguration(const QList<qreal> &ratios) {
    QByteArray screens;
    for (int i = 0; i < ratios.size(); ++i)
        screens += QStringLiteral(R"(%1{"name": "screen%2", "x": %3, "y": 0, "width": 3000, )"
                                  R"("height": 2000, "logicalDpi": 96, "dpr": %4})")
                       .arg(i ? QStringLiteral(", ") : QString())
                       .arg(i)
                       .arg(i * 3000)
                       .arg(ratios[i])
                       .toUtf8();
    return R"({"screens": [)" + screens + "]}";
}

// Without Qt Test: benchmarks show windows this way too.
bool waitUntilExposed(QWidget &window) {
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < exposeTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return window.windowHandle()->isExposed();
}

} // namespace

ScreensOfRatios::ScreensOfRatios(const QList<qreal> &ratios) {
    if (!configuration_.open())
        return;
    configuration_.write(screenConfiguration(ratios));
    configuration_.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration_.fileName().toUtf8());
    ready_ = true;
}

QScreen *screenWithRatio(qreal ratio) {
    for (QScreen *screen : QGuiApplication::screens())
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    return nullptr;
}

bool showOnScreenWithRatio(QWidget &window, qreal ratio) {
    QScreen *screen = screenWithRatio(ratio);
    if (!screen)
        return false;
    window.show();
    window.hide();
    window.setScreen(screen);
    window.move(screen->geometry().topLeft());
    window.show();
    QApplication::setActiveWindow(&window);
    return waitUntilExposed(window) && window.devicePixelRatioF() == ratio;
}

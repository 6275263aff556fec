/*
 * Describes offscreen screens of the given device pixel ratios in a temporary JSON file for the
 * offscreen platform. It then finds a screen by its ratio and moves a window onto it.
 */
#include "tests/support/ScreensOfRatios.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

QByteArray screenConfiguration(const QList<qreal> &ratios) {
    QByteArray screens;
    // Each screen is 3000 x 2000 and sits to the right of the previous one: ratios {1, 2} give
    // screen0 at x 0 with dpr 1 and screen1 at x 3000 with dpr 2.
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

} // namespace

ScreensOfRatios::ScreensOfRatios(const QList<qreal> &ratios) {
    if (!configuration_.open())
        return;
    configuration_.write(screenConfiguration(ratios));
    // Flushed so that the platform reads the whole configuration; the file stays open for the
    // object's lifetime.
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
    return QTest::qWaitForWindowExposed(&window) && window.devicePixelRatioF() == ratio;
}

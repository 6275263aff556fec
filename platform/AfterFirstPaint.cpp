#include "platform/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace platform {
namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget &window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        // Application-wide: a window covered by its children gets no paint event of its own.
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_) {
            QApplication::instance()->removeEventFilter(this);
            // Queued: the paint in progress finishes and reaches the screen first.
            QTimer::singleShot(0, &window_, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget &window_;
    std::function<void()> work_;
};

} // namespace

void afterFirstPaint(QWidget &window, std::function<void()> work) {
    new FirstPaintWatch(window, std::move(work));
}

} // namespace platform

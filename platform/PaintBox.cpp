#include "platform/PaintBox.h"

#include "platform/CrispPainter.h"

#include <QMouseEvent>
#include <utility>

namespace platform {

PaintBox::PaintBox(QWidget *parent) : QWidget(parent) {
    // Every pixel comes from the composed picture: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Spielfeld"));
}

void PaintBox::drawImage(int x, int y, Canvas &canvas) {
    const double ratio = devicePixelRatioF();
    if (canvas.ratio() != ratio) {
        canvas.setRatio(ratio);
        redraw_ = true;
    }
    show(x, y, std::as_const(canvas).image(), std::as_const(canvas).screenImage());
}

void PaintBox::drawImage(int x, int y, const QImage &image) {
    show(x, y, image, image);
}

void PaintBox::show(int x, int y, const QImage &image, const QImage &screen) {
    shown_ = image;
    screen_ = screen;
    offset_ = QPoint(x, y);
    if (!painting_) {
        fresh_ = true;
        update();
    }
}

void PaintBox::paintEvent(QPaintEvent *) {
    // A handler that composed a picture already asked for this paint; only an exposure
    // (window shown, uncovered) or a canvas of another ratio runs the paint handler.
    if ((!fresh_ || redraw_) && OnPaint) {
        runPaintHandler();
        // A canvas of another ratio has just been set to the box's: once more, sharp.
        if (redraw_)
            runPaintHandler();
    }
    fresh_ = false;
    CrispPainter painter(this);
    if (screen_.isNull() || !shown_.rect().translated(offset_).contains(rect()))
        painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.drawImage(offset_, screen_);
}

void PaintBox::runPaintHandler() {
    const Canvas::RatioScope scope(devicePixelRatioF());
    redraw_ = false;
    painting_ = true;
    OnPaint();
    painting_ = false;
}

void PaintBox::mousePressEvent(QMouseEvent *event) {
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void PaintBox::mouseMoveEvent(QMouseEvent *event) {
    if (OnMouseMove)
        OnMouseMove(event->modifiers(), event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event) {
    if (OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), event->position().toPoint().x(),
                  event->position().toPoint().y());
}

} // namespace platform

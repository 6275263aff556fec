#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

namespace platform {
namespace {

// A band of the given width just inside the rectangle's edge.
void frame(QPainter &painter, const QRect &outer, int width, const QColor &color) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), color);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), color);
}

} // namespace

PaintBox::PaintBox(QWidget *parent) : QWidget(parent) {
    // Every pixel comes from the composed picture: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Spielfeld"));
}

void PaintBox::drawImage(int x, int y, const Canvas &canvas) {
    shown_ = canvas;
    offset_ = QPoint(x, y);
    if (!painting_) {
        fresh_ = true;
        update();
    }
}

QImage PaintBox::shown() const {
    return shown_ ? shown_->image() : QImage();
}

QImage PaintBox::shownOnScreen() const {
    return shown_ ? shown_->picture(devicePixelRatioF()) : QImage();
}

void PaintBox::paintEvent(QPaintEvent *) {
    // A handler that composed a picture already asked for this paint; only an exposure
    // (window shown, uncovered) runs the paint handler.
    if (!fresh_ && OnPaint)
        runPaintHandler();
    fresh_ = false;
    QPainter painter(this);
    const QImage screen = shownOnScreen();
    if (screen.isNull() || !QRect(offset_, shown_->size()).contains(rect()))
        painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.drawImage(offset_, screen);
    coverLastDevicePixels(painter, screen);
    if (hasFocus())
        drawFocusMark(painter);
}

// At a fractional ratio a box of odd size ends inside a device pixel that no logical pixel is
// drawn on (940.5 device rows: the last one half covered). That row and column repeat the
// picture's last ones, so no edge is left unpainted.
void PaintBox::coverLastDevicePixels(QPainter &painter, const QImage &screen) const {
    const double ratio = devicePixelRatioF();
    if (screen.isNull() || ratio == 1)
        return;
    const auto firstDevicePixel = [ratio](int logical) {
        return static_cast<int>(std::ceil(logical * ratio - 0.5));
    };
    const QSize device(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    const QSize covered(firstDevicePixel(width()), firstDevicePixel(height()));
    const int right = device.width() - covered.width();
    const int below = device.height() - covered.height();
    if (right <= 0 && below <= 0)
        return;
    QImage picture = screen;
    picture.setDevicePixelRatio(1);
    const QPoint at(firstDevicePixel(offset_.x()), firstDevicePixel(offset_.y()));
    painter.save();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio)); // in device pixels
    const auto repeat = [&](const QRect &sliver, QPoint shift) {
        if (sliver.isEmpty())
            return;
        painter.setClipRect(sliver);
        painter.drawImage(at + shift, picture);
    };
    repeat(QRect(covered.width(), 0, right, covered.height()), {right, 0});
    repeat(QRect(0, covered.height(), covered.width(), below), {0, below});
    repeat(QRect(covered.width(), covered.height(), right, below), {right, below});
    painter.restore();
}

void PaintBox::setFocusMark(const QRect &mark) {
    if (mark == focusMark_)
        return;
    focusMark_ = mark;
    update();
}

// Black between two white bands: whatever the cell and its surroundings, one of the two colours
// stands out from them at better than 3 : 1.
void PaintBox::drawFocusMark(QPainter &painter) const {
    if (focusMark_.isEmpty())
        return;
    const QRect mark = focusMark_.translated(offset_);
    frame(painter, mark.adjusted(-1, -1, 1, 1), 1, Qt::white);
    frame(painter, mark, 2, Qt::black);
    frame(painter, mark.adjusted(2, 2, -2, -2), 1, Qt::white);
}

void PaintBox::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
}

void PaintBox::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void PaintBox::runPaintHandler() {
    painting_ = true;
    // A handler that throws (a picture that cannot be decoded) leaves the box usable.
    const auto done = qScopeGuard([this] { painting_ = false; });
    OnPaint();
}

// Logical pixel L is drawn on the device pixels from round(L * ratio) on (halves down), so a
// pointer on device pixel d lies in the logical pixel floor((d + 0.5) / ratio), at every ratio.
QPoint PaintBox::pixelAt(const QPointF &position) const {
    const double half = 0.5 / devicePixelRatioF();
    return QPoint(static_cast<int>(std::floor(position.x() + half)),
                  static_cast<int>(std::floor(position.y() + half)));
}

void PaintBox::mousePressEvent(QMouseEvent *event) {
    const QPoint at = pixelAt(event->position());
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent *event) {
    const QPoint at = pixelAt(event->position());
    if (OnMouseMove)
        OnMouseMove(event->modifiers(), at.x(), at.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event) {
    const QPoint at = pixelAt(event->position());
    if (OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

} // namespace platform

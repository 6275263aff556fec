#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

// The windows' paint box: shows the last composed picture and turns paint and mouse events into
// the window's handlers. A handler composes the board on a Canvas and calls drawImage() once;
// when the window system asks for a paint, the paint handler runs first.
// The box decides the scale: it shows the canvas's picture at the device pixel ratio of its
// screen, drawn anew from the canvas's steps when the window moves to a screen of another
// ratio, and draws the 1x model only when something reads it.
namespace platform {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void()>;
    using MouseHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;
    using MoveHandler = std::function<void(Qt::KeyboardModifiers, int x, int y)>;

    explicit PaintBox(QWidget *parent = nullptr);

    PaintHandler OnPaint;
    MouseHandler OnMouseDown;
    MoveHandler OnMouseMove;
    MouseHandler OnMouseUp;

    // Shows a composed picture, as it is now, with its top-left corner at (x, y).
    void drawImage(int x, int y, const Canvas &canvas);
    // What the box shows now: at 1x, as the model, and at the screen's ratio. Null before a
    // picture.
    QImage shown() const;
    QImage shownOnScreen() const;

    // The keyboard cursor: a frame around a rectangle of the picture (logical pixels), drawn on
    // the screen only while the box has the focus. shown() and hit tests never see it. An empty
    // rectangle shows none.
    void setFocusMark(const QRect &mark);
    const QRect &focusMark() const { return focusMark_; }

    // The logical pixel a pointer position lies in: the one drawn on the device pixel under it.
    QPoint pixelAt(const QPointF &position) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void drawFocusMark(QPainter &painter) const;
    void coverLastDevicePixels(QPainter &painter, const QImage &screen) const;
    void runPaintHandler();

    std::optional<Canvas> shown_;
    QPoint offset_;
    QRect focusMark_;
    bool fresh_ = false;
    bool painting_ = false;
};

} // namespace platform

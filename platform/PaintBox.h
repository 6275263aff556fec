#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

// The windows' paint box: shows the last composed picture and turns paint and mouse events into
// the window's handlers. A handler composes the board on a Canvas and calls drawImage() once;
// when the window system asks for a paint, the paint handler runs first.
// A canvas is shown at the device pixel ratio of the box's screen: one drawn at another ratio
// (made before the window knew its screen, or the window moved to another screen) is set to
// the box's ratio and the paint handler runs again to draw it sharp. Canvases made while the
// paint handler runs take the box's ratio.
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

    // Copies a composed picture to the box with its top-left corner at (x, y).
    void drawImage(int x, int y, Canvas &canvas);
    void drawImage(int x, int y, const QImage &image); // a picture drawn at 1x
    const QImage &shown() const { return shown_; }     // at 1x, as the model
    const QImage &shownOnScreen() const { return screen_; }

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
    void coverLastDevicePixels(QPainter &painter) const;
    void show(int x, int y, const QImage &image, const QImage &screen);
    void runPaintHandler();

    QImage shown_;
    QImage screen_;
    QPoint offset_;
    QRect focusMark_;
    bool redraw_ = false; // a canvas came at another ratio
    bool fresh_ = false;
    bool painting_ = false;
};

} // namespace platform

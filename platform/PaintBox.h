#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

// The windows' paint box: shows the last composed picture and turns paint and mouse events into
// the window's handlers. A handler composes the board on a Canvas and calls drawImage() once;
// when the window system asks for a paint, the paint handler runs first.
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
    void drawImage(int x, int y, const QImage &image);
    const QImage &shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage shown_;
    QPoint offset_;
    bool fresh_ = false;
    bool painting_ = false;
};

} // namespace platform

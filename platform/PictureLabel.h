#pragma once

#include <QImage>
#include <QLabel>

// A label whose picture fills it (scaled contents), stretched smoothly once to the label's size.
// On a high-density screen a picture with a 2x variant is stretched from that variant to the
// label's size in device pixels; one without is enlarged from its 1x look without smoothing.
namespace platform {

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget *parent = nullptr);

    // Takes the picture itself, not a pixmap of it: only the image knows its 2x variant.
    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &pictureOnScreen();
    QImage sharperVariant() const;

    QImage picture_;
    qint64 pictureKey_ = 0; // the pixmap made from picture_
    QImage shown_;
    qint64 shownKey_ = 0;
};

} // namespace platform

#include "platform/PictureLabel.h"

#include "platform/Resources.h"
#include <QPainter>

namespace platform {

PictureLabel::PictureLabel(QWidget *parent) : QLabel(parent) {
    setScaledContents(true);
}

void PictureLabel::setPicture(const QImage &picture) {
    picture_ = picture;
    // The label's pixmap still shows the picture to everything that asks the plain label.
    setPixmap(QPixmap::fromImage(picture));
    pictureKey_ = pixmap().cacheKey();
}

void PictureLabel::paintEvent(QPaintEvent *event) {
    if (pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), pictureOnScreen());
}

// Scaled once for each picture, size and ratio, not on every paint.
const QImage &PictureLabel::pictureOnScreen() {
    const QPixmap picture = pixmap();
    const QSize size = contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    const QImage sharper = ratio > 1 ? sharperVariant() : QImage();
    const QSize target = sharper.isNull() ? size : (size.toSizeF() * ratio).toSize();
    const qreal shownRatio = sharper.isNull() ? 1 : ratio;
    if (shownKey_ != picture.cacheKey() || shown_.size() != target) {
        const QImage source = sharper.isNull() ? picture.toImage() : sharper;
        shown_ = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown_.setDevicePixelRatio(shownRatio);
        shownKey_ = picture.cacheKey();
    }
    return shown_;
}

// The 2x variant of the picture set, unless a plain pixmap has replaced it since.
QImage PictureLabel::sharperVariant() const {
    return pixmap().cacheKey() == pictureKey_ ? sharperPicture(picture_) : QImage();
}

} // namespace platform

#include "platform/PictureLabel.h"

#include "platform/CrispPainter.h"

namespace platform {

PictureLabel::PictureLabel(QWidget *parent) : QLabel(parent) {
    setScaledContents(true);
}

void PictureLabel::paintEvent(QPaintEvent *event) {
    if (pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    CrispPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), pictureAtOneX());
}

const QImage &PictureLabel::pictureAtOneX() {
    const QPixmap picture = pixmap();
    const QSize size = contentsRect().size();
    if (shownKey_ != picture.cacheKey() || shown_.size() != size) {
        shown_ = picture.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shownKey_ = picture.cacheKey();
    }
    return shown_;
}

} // namespace platform

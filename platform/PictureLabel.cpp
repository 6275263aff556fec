#include "platform/PictureLabel.h"

#include "platform/Resources.h"
#include <QPainter>

namespace platform {
namespace {

// A picture of two colours only, such as a dot pattern: smoothed to a fractional ratio it
// would turn grey, so it is scaled pixel by pixel.
bool isDotPattern(const QImage &picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QRgb first = 0;
    QRgb second = 0;
    int seen = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if ((seen > 0 && row[x] == first) || (seen > 1 && row[x] == second))
                continue;
            if (seen == 2)
                return false;
            (seen++ == 0 ? first : second) = row[x];
        }
    }
    return true;
}

} // namespace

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
        const Qt::TransformationMode mode = !sharper.isNull() && isDotPattern(sharper)
                                                ? Qt::FastTransformation
                                                : Qt::SmoothTransformation;
        shown_ = source.scaled(target, Qt::IgnoreAspectRatio, mode);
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

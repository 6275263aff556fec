#include "app/TitleLabel.h"

#include <QEvent>
#include <QFontInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

namespace {

// The largest glyphs, in device pixels, that Qt rasterises once and keeps in its glyph cache.
constexpr int LargestCachedGlyph = 64;

} // namespace

TitleLabel::TitleLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

bool TitleLabel::keepsLetteringAt(double ratio) const {
    return QFontInfo(font()).pixelSize() * ratio > LargestCachedGlyph;
}

void TitleLabel::prepare(double ratio) {
    if (!keepsLetteringAt(ratio))
        return;
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font());
    // As a plain label draws its text.
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
    kept_ = image;
    keptText_ = text();
}

bool TitleLabel::keptFits(double ratio) const {
    return !kept_.isNull() && kept_.devicePixelRatio() == ratio && kept_.size() == size() * ratio &&
           keptText_ == text();
}

void TitleLabel::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // The device's own ratio: a grab or render() may draw at another than the screen's.
    const double ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    if (!keepsLetteringAt(ratio)) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    if (!keptFits(ratio))
        prepare(ratio);
    painter.drawImage(QPoint(0, 0), kept_);
}

void TitleLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange || event->type() == QEvent::EnabledChange)
        kept_ = QImage();
    QLabel::changeEvent(event);
}

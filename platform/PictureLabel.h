#pragma once

#include <QImage>
#include <QLabel>

// A label whose picture fills it (scaled contents): stretched smoothly once to the label's size,
// as it looks at 1x, and enlarged from there to a high-density screen without smoothing.
namespace platform {

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &pictureAtOneX();

    QImage shown_;
    qint64 shownKey_ = 0;
};

} // namespace platform

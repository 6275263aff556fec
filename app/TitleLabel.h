#pragma once

#include <QImage>
#include <QLabel>

// A label of one line of large plain lettering, drawn once per screen ratio and kept. Glyphs
// that large are beyond Qt's glyph cache and would be filled from their outlines at every paint.
class TitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit TitleLabel(QWidget *parent = nullptr);

    // Draws the lettering for a screen of `ratio` ahead of the first paint.
    void prepare(double ratio);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool keptFits(double ratio) const;

    QImage kept_;      // the lettering, on a transparent ground
    QString keptText_; // the text it shows
};

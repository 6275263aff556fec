#pragma once

#include <QImage>
#include <QLabel>

// A label of one line of large plain lettering. Where its glyphs are beyond Qt's glyph cache,
// which would fill them from their outlines at every paint, the lettering is drawn once per
// screen ratio and kept; smaller it is drawn as by a plain label.
class TitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit TitleLabel(QWidget *parent = nullptr);

    // Draws the lettering for a screen of `ratio` ahead of the first paint, where it is kept.
    void prepare(double ratio);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool keepsLetteringAt(double ratio) const;
    bool keptFits(double ratio) const;

    QImage kept_;      // the lettering, on a transparent ground
    QString keptText_; // the text it shows
};

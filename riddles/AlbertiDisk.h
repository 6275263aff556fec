#pragma once

#include "platform/Canvas.h"
#include "riddles/LetterOutlines.h"

#include <QColor>
#include <QPoint>
#include <QString>

// The cipher disk: two concentric letter rings, each turned by dragging its fill colour. Plain
// logic: the window feeds it the mouse and shows the picture it paints.
class AlbertiDisk {
public:
    static inline const QString OuterLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static inline const QString InnerLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    static constexpr int N = 26;
    // 360 / 26 as a single-precision constant: the snap works in these degrees.
    static constexpr float SectorDegrees = 13.846154f;

    // The hit test compares pixels with the two ring fills: no other colour drawn may match them.
    static inline const QColor OuterFill{200, 255, 255};
    static inline const QColor InnerFill{255, 255, 200};
    static inline const QColor HubFill{255, 200, 255};
    static inline const QColor RingOutline{0, 0, 255};
    static inline const QColor SpokeColour{128, 0, 0};

    enum Ring { NoRing = 0, OuterRing = 1, InnerRing = 2 };

    // The disk's measures for a paint area of W x H.
    struct Geometry {
        Geometry(int width, int height);

        // (cx + sin θ · r, cy − cos θ · r), rounded half to even: θ = 0 is up, clockwise.
        QPoint pointAt(double theta, double radius) const;
        // The angle of (x, y) about the area's exact middle: 0 to the right, clockwise, −π..π.
        double mouseAngle(int x, int y) const;

        int W, H;
        int cx, cy;
        int R1; // outer edge of the outer ring
        int R2; // border between the rings
        int R3; // inner edge of the inner ring
        int D;  // letter distance from the border
    };

    AlbertiDisk(int width, int height) : Geo(width, height) {}

    // Both rings back to sector 0, no drag.
    void reset();

    // The start point angle of letter k of each ring, as painted.
    double outerLetterAngle(int k) const;
    double innerLetterAngle(int k) const;

    void paint(platform::Canvas &canvas) const;

    // The press on a pixel of this colour at (x, y): grips the ring whose fill it is.
    void press(const QColor &under, int x, int y);
    // Turns the gripped ring by the pointer's angle since the last update; false without a drag.
    bool drag(int x, int y);
    // Ends a drag with both ring values snapped to whole sectors; false without a drag.
    bool release(int x, int y);
    // Turns the outer ring by whole sectors, clockwise for a positive count, as a drag that
    // ends on a whole sector does.
    void turnOuter(int sectors);

    // The whole sectors a ring stands turned by, 0..N-1.
    int outerSector() const;
    int innerSector() const;
    // The inner letter that faces outer letter k: the reading of the disk.
    QChar innerLetterUnder(int k) const;

    static Ring ringOfColour(const QColor &colour);
    // The whole sector nearest to an angle in degrees, an exact half going to the even sector.
    static int nearestSector(double angleDegrees);
    // The angle of the nearest whole sector, in radians.
    static float snapToSector(float radians);
    // The angle of a whole sector, in radians.
    static float sectorAngle(int sector);

    Geometry Geo;
    float OuterAngle = 0;
    float OuterGrip = 0;
    float InnerAngle = 0;
    float InnerGrip = 0;
    int DragRing = NoRing;

private:
    void paintRings(platform::Canvas &canvas) const;
    void paintSpokes(platform::Canvas &canvas, int k) const;
    void paintLetters(platform::Canvas &canvas, int k) const;

    mutable LetterOutlines letters_;
};

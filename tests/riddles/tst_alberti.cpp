/*
 * Tests the riddle form built on AlbertiDisk: the geometry of its rings, letters drawn by
 * LetterOutlines matching the canvas's own text, drags that snap each ring to whole sectors, arrow
 * keys that turn the outer ring and are announced through the keyboard cursor, reset, and the
 * check of the typed answer. DiskWindow owns a shown form and drives it with simulated mouse and
 * key events, while the pixel helpers find letter ink in the painted image. Angles are in radians
 * measured clockwise from straight up: pointAt(0, 100) lies 100 px above the centre and
 * pointAt(π/2, 100) 100 px to its right. The tests treat N as 26, so one sector is 2π/26 ≈ 0.2417.
 */
#include "common/BoardCursor.h"
#include "riddles/LetterOutlines.h"
#include "riddles/U_Alberti.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double pi = std::numbers::pi;
// One ring sector in radians; letter k of a ring at angle zero lies in sector k.
constexpr double sector = 2 * pi / AlbertiDisk::N;
// The note shown in the form's label; the tests read the message off the disk from it.
const QString Note = QStringLiteral("FQMEARYBZEQRVGQY");

// An angle brought into -π..π.
double normalised(double angle) {
    // std::remainder by 2π yields a value in -π..π, e.g. 1.5π gives -0.5π, so differences across
    // the zero line stay small.
    return std::remainder(angle, 2 * pi);
}

// Where the pointer grips a ring's fill: in the middle of a sector, clear of letters and spokes.
struct Grip {
    // Radius 5 px inside R1 for the outer ring and 6 px outside R3 for the inner ring, at the
    // middle of the ring's current first sector, so the grip moves with a turned ring.
    AlbertiDisk::Ring ring;
    double radius(const AlbertiDisk &disk) const {
        return ring == AlbertiDisk::OuterRing ? disk.Geo.R1 - 5 : disk.Geo.R3 + 6;
    }
    double angle(const AlbertiDisk &disk) const {
        const double ringAngle = ring == AlbertiDisk::OuterRing ? disk.OuterAngle : disk.InnerAngle;
        return ringAngle + sector / 2;
    }
};

// Constructing one shows a fresh form with both rings at angle zero; TaskName appears in the
// window title.
class DiskWindow {
public:
    DiskWindow() {
        form.TaskName = "Code";
        form.show();
    }

    // Turns a disk angle and radius into a point in the paint box, through the same Geo the form
    // draws with.
    QPoint at(double theta, double radius) const { return form.Disk.Geo.pointAt(theta, radius); }
    // Reads the picture the paint box last showed, not a new rendering.
    QColor colourAt(QPoint point) const { return form.PaintBox->shown().pixelColor(point); }

    void press(QPoint point) { QTest::mousePress(form.PaintBox, Qt::LeftButton, {}, point); }
    void move(QPoint point) { QTest::mouseMove(form.PaintBox, point); }
    void release(QPoint point) { QTest::mouseRelease(form.PaintBox, Qt::LeftButton, {}, point); }

    // Drags a ring by the given number of sectors (clockwise when positive), in small steps as
    // a hand does, and lets go.
    void turn(AlbertiDisk::Ring ring, double sectors) {
        // The grip point is checked for the ring's fill colour before the press, so the press
        // really starts a drag of that ring.
        const Grip grip{ring};
        const double start = grip.angle(form.Disk);
        const double radius = grip.radius(form.Disk);
        const QPoint from = at(start, radius);
        QCOMPARE(colourAt(from),
                 ring == AlbertiDisk::OuterRing ? AlbertiDisk::OuterFill : AlbertiDisk::InnerFill);
        press(from);
        QCOMPARE(form.Disk.DragRing, int(ring));
        // At least eight moves per sector begun: 1.7 sectors gives ceil(1.7) = 2, so 16 moves of
        // 0.10625 sectors each.
        const int steps = 8 * std::max(1, int(std::ceil(std::abs(sectors))));
        for (int step = 1; step <= steps; ++step)
            move(at(start + sectors * sector * step / steps, radius));
        // The release lands on the exact end angle; snapping on release then decides the final
        // sector.
        release(at(start + sectors * sector, radius));
        QCOMPARE(form.Disk.DragRing, int(AlbertiDisk::NoRing));
    }

    // The inner letter that faces a letter of the outer ring, found by the letters' angles.
    QChar innerLetterFacing(QChar outer) const {
        // Compares angles rather than sector numbers, so the result holds for any position of the
        // rings.
        const int k = AlbertiDisk::OuterLetters.indexOf(outer);
        const double theta = form.Disk.outerLetterAngle(k);
        int nearest = 0;
        // Normalising each difference makes a letter just past the zero line count as near one
        // just before it.
        for (int j = 1; j < AlbertiDisk::N; ++j)
            if (std::abs(normalised(form.Disk.innerLetterAngle(j) - theta)) <
                std::abs(normalised(form.Disk.innerLetterAngle(nearest) - theta)))
                nearest = j;
        return AlbertiDisk::InnerLetters.at(nearest);
    }

    // Whole sectors the outer ring lies ahead of the inner ring.
    double relativeSectors() const {
        // Fractional after a drag; callers round it.
        return normalised(form.Disk.OuterAngle - form.Disk.InnerAngle) / sector;
    }

    // The window in front, as a player has it: the disk's cursor is heard only then.
    void activate() {
        // The disk's keyboard cursor is only heard while its window is active.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Sends to whichever widget has focus, so presses follow focus when it moves, e.g. after Tab.
    void press(Qt::Key key, int times = 1) {
        for (int k = 0; k < times; ++k)
            QTest::keyClick(QApplication::focusWidget(), key);
    }

    // What a screen reader reads of the disk's focused element.
    QString heard(QAccessible::Text kind = QAccessible::Name) const {
        // Read through the paint box's accessibility interface by the test-support helper.
        return cursor_reading::focusedText(form.PaintBox, kind);
    }

    TfrmAlberti form;
};

// The first pixel of letter ink along the start of a letter.
std::optional<QPoint> inkNear(const DiskWindow &window, QPoint start) {
    // Scans a 17×20 box starting 3 px left of the given point; a pixel with value below 100 is
    // taken as letter ink.
    for (int dy = 0; dy < 20; ++dy)
        for (int dx = -3; dx < 14; ++dx) {
            const QPoint point = start + QPoint(dx, dy);
            if (window.colourAt(point).value() < 100)
                return point;
        }
    return std::nullopt;
}

// Dark pixels in sector k of the outer ring as it lies on the screen (0 starts straight up).
int inkInOuterSector(const QImage &picture, const AlbertiDisk::Geometry &geo, int k) {
    // Counts dark pixels in sector k of the band between R2 and R1 as it lies on screen, so a
    // turned letter is found where it is drawn.
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double radius = std::hypot(x - geo.cx, y - geo.cy);
            // atan2(dx, -dy) measures clockwise from straight up, the same convention as pointAt.
            double theta = std::atan2(x - geo.cx, geo.cy - y);
            // atan2 returns -π..π; angles are shifted into 0..2π to compare with k·sector.
            if (theta < 0)
                theta += 2 * pi;
            // A 2 px margin at each radius and 5% at each sector edge keep ring borders and spokes
            // out of the count.
            const bool inside = radius > geo.R2 + 2 && radius < geo.R1 - 2 &&
                                theta > (k + 0.05) * sector && theta < (k + 0.95) * sector;
            if (inside && picture.pixelColor(x, y).value() < 128)
                ++ink;
        }
    return ink;
}

// bounds encloses every non-white pixel, anti-aliased edges included; dark counts only pixels with
// value below 128.
struct Ink {
    QRect bounds;
    int dark = 0;
};

Ink inkOf(const QImage &picture) {
    Ink ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int value = picture.pixelColor(x, y).value();
            if (value < 255)
                ink.bounds |= QRect(x, y, 1, 1);
            if (value < 128)
                ++ink.dark;
        }
    return ink;
}

// Both drawings in a comparison come from this setup, so only the way the letter is drawn differs.
platform::Canvas letterCanvas(double angle) {
    platform::Canvas canvas(120, 120);
    canvas.setFontName("Verdana");
    canvas.setFontBold(true);
    canvas.setFontSize(17);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setFontAngle(angle);
    return canvas;
}

} // namespace

class AlbertiTest : public QObject {
    Q_OBJECT
private slots:
    // The check button is the default but disabled until something is typed; the reset button is
    // neither default nor autoDefault, so Return never triggers it.
    void windowAsItOpens() {
        DiskWindow window;
        TfrmAlberti &form = window.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Code - "));
        QCOMPARE(form.size(), QSize(696, 389));
        QCOMPARE(form.PaintBox->geometry(), QRect(0, 8, 369, 377));
        QCOMPARE(form.focusWidget(), form.PaintBox);
        QVERIFY(form.btnCheck->isDefault());
        QVERIFY(!form.btnCheck->isEnabled());
        QVERIFY(!form.btnReset->isDefault() && !form.btnReset->autoDefault());
        QVERIFY(form.Label1->text().contains("\n     FQMEARYBZEQRVGQY\n"));
        QCOMPARE(form.Label2->text(), QStringLiteral("Nachricht"));
    }

    void outlinedLettersLieWhereTheCanvasWritesThem_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("letter");
        QTest::newRow("upright W") << 0.0 << "W";
        QTest::newRow("upwards A") << 90.0 << "A";
        QTest::newRow("slanted g") << 333.3 << "g";
        QTest::newRow("upside down M") << 180.0 << "M";
    }
    // The same letter is drawn by the canvas's textOut and by LetterOutlines; the dark pixel
    // counts must agree within one eighth and every edge of the inked area within 1 px.
    void outlinedLettersLieWhereTheCanvasWritesThem() {
        QFETCH(double, angle);
        QFETCH(QString, letter);
        platform::Canvas written = letterCanvas(angle);
        written.textOut(60, 60, letter);
        platform::Canvas outlined = letterCanvas(angle);
        LetterOutlines().textOut(outlined, 60, 60, letter);
        const Ink expected = inkOf(written.image());
        const Ink actual = inkOf(outlined.image());
        // Guards against a nearly empty drawing, where the comparisons below would pass trivially.
        QVERIFY(expected.dark > 40);
        QVERIFY(std::abs(actual.dark - expected.dark) < expected.dark / 8);
        for (int edge = 0; edge < 4; ++edge) {
            // Edge 0 is left, 1 top, 2 right, 3 bottom.
            const auto side = [edge](const QRect &r) {
                return QList<int>{r.left(), r.top(), r.right(), r.bottom()}.at(edge);
            };
            QVERIFY2(std::abs(side(actual.bounds) - side(expected.bounds)) <= 1,
                     qPrintable(QString("edge %1").arg(edge)));
        }
    }

    void geometryOfThePaintBox() {
        // cx and cy are half of 369 and 377, rounded down.
        const AlbertiDisk::Geometry geo(369, 377);
        QCOMPARE(QList<int>({geo.cx, geo.cy, geo.R1, geo.R2, geo.R3, geo.D}),
                 QList<int>({184, 188, 158, 110, 62, 36}));
        // Straight up at angle 0 and to the right at π/2: angles grow clockwise on screen.
        QCOMPARE(geo.pointAt(0, 100), QPoint(184, 88));
        QCOMPARE(geo.pointAt(pi / 2, 100), QPoint(284, 188));
    }

    // At angle zero each letter's angle lies inside its own sector, so the outer letter k faces
    // the inner letter k, e.g. A faces a.
    void atAngleZeroSectorKFacesSectorK() {
        const AlbertiDisk disk(369, 377);
        for (int k = 0; k < AlbertiDisk::N; ++k) {
            QCOMPARE(int(std::floor(disk.outerLetterAngle(k) / sector)), k);
            QCOMPARE(int(std::floor(disk.innerLetterAngle(k) / sector)), k);
        }
        DiskWindow window;
        QCOMPARE(window.innerLetterFacing('A'), QChar('a'));
        QCOMPARE(window.innerLetterFacing('Q'), QChar('q'));
    }

    void lettersAreTurnedWithTheirRing() {
        DiskWindow window;
        const AlbertiDisk::Geometry geo = window.form.Disk.Geo;
        const QImage before = window.form.PaintBox->shown();
        const int thinI = inkInOuterSector(before, geo, 8);
        const int wideM = inkInOuterSector(before, geo, 12);
        QVERIFY(thinI > 0 && 2 * thinI < wideM);
        window.turn(AlbertiDisk::OuterRing, 4); // "I" moves to where "M" was
        const QImage after = window.form.PaintBox->shown();
        QVERIFY(std::abs(inkInOuterSector(after, geo, 12) - thinI) < thinI / 5);
        QVERIFY(std::abs(inkInOuterSector(after, geo, 16) - wideM) < wideM / 5);
    }

    // Takes degrees and rounds halves to even: 0.5 → 0, 1.5 → 2, 2.5 → 2, -0.5 → 0, -1.5 → -2.
    void nearestSector_data() {
        QTest::addColumn<double>("sectors");
        QTest::addColumn<int>("nearest");
        QTest::newRow("0.49") << 0.49 << 0;
        QTest::newRow("0.51") << 0.51 << 1;
        QTest::newRow("half to 0") << 0.5 << 0;
        QTest::newRow("one and a half to 2") << 1.5 << 2;
        QTest::newRow("two and a half to 2") << 2.5 << 2;
        QTest::newRow("minus a half to 0") << -0.5 << 0;
        QTest::newRow("minus one and a half to -2") << -1.5 << -2;
        QTest::newRow("minus 0.7") << -0.7 << -1;
    }
    void nearestSector() {
        QFETCH(double, sectors);
        QFETCH(int, nearest);
        QCOMPARE(AlbertiDisk::nearestSector(sectors * AlbertiDisk::SectorDegrees), nearest);
    }

    void snapToSector_data() {
        QTest::addColumn<double>("sectors");
        QTest::addColumn<int>("snapped");
        QTest::newRow("part-way below") << 3.3 << 3;
        QTest::newRow("part-way above") << 3.7 << 4;
        QTest::newRow("whole turn") << 25.8 << 26;
        QTest::newRow("negative part-way") << -0.3 << 0;
        QTest::newRow("negative") << -2.6 << -3;
        QTest::newRow("beyond a turn backwards") << -27.2 << -27;
    }
    // Works in float radians and does not wrap: 25.8 sectors snaps to 26, not to 0, and -27.2 to
    // -27.
    void snapToSector() {
        QFETCH(double, sectors);
        QFETCH(int, snapped);
        const float result = AlbertiDisk::snapToSector(float(sectors * sector));
        QCOMPARE(std::lround(result / sector), long(snapped));
        // The tolerance allows for float rounding of the snapped angle.
        QVERIFY(std::abs(result - snapped * sector) < 1e-5);
    }

    void releasePartWaySnapsToTheNearestSector_data() {
        QTest::addColumn<int>("ring");
        QTest::addColumn<double>("dragged");
        QTest::addColumn<int>("snapped");
        QTest::newRow("outer, 0.4 back to 0") << int(AlbertiDisk::OuterRing) << 0.4 << 0;
        QTest::newRow("outer, 1.7 on to 2") << int(AlbertiDisk::OuterRing) << 1.7 << 2;
        QTest::newRow("inner, -1.3 to -1") << int(AlbertiDisk::InnerRing) << -1.3 << -1;
        QTest::newRow("inner, -0.8 to -1") << int(AlbertiDisk::InnerRing) << -0.8 << -1;
    }
    // After a part-way drag, the release leaves the ring's angle on the nearest whole sector, with
    // halves of the drag rounded as the rows show.
    void releasePartWaySnapsToTheNearestSector() {
        QFETCH(int, ring);
        QFETCH(double, dragged);
        QFETCH(int, snapped);
        DiskWindow window;
        window.turn(AlbertiDisk::Ring(ring), dragged);
        const TfrmAlberti &form = window.form;
        const float angle =
            ring == AlbertiDisk::OuterRing ? form.Disk.OuterAngle : form.Disk.InnerAngle;
        QVERIFY(std::abs(angle - snapped * sector) < 1e-5);
        const float grip =
            ring == AlbertiDisk::OuterRing ? form.Disk.OuterGrip : form.Disk.InnerGrip;
        // The grip angle must also be a whole number of sectors.
        QVERIFY(std::abs(std::remainder(grip / sector, 1.0)) < 1e-4); // snapped too
    }

    void pressesOffTheFillStartNoDrag_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("outer letter") << "letter";
        QTest::newRow("outer spoke") << "spoke";
        QTest::newRow("hub") << "hub";
        QTest::newRow("white middle") << "middle";
        QTest::newRow("outside the disk") << "outside";
    }
    // A press on letter ink, a spoke, the hub, the white middle or outside the disk starts no
    // drag, so the following move and release turn neither ring.
    void pressesOffTheFillStartNoDrag() {
        QFETCH(QString, target);
        DiskWindow window;
        const AlbertiDisk::Geometry &geo = window.form.Disk.Geo;
        QPoint point;
        if (target == "letter") {
            const auto ink =
                inkNear(window, geo.pointAt(window.form.Disk.outerLetterAngle(3), geo.R2 + geo.D));
            QVERIFY(ink);
            point = *ink;
        } else if (target == "spoke") {
            // 130 px above the centre lies between R2 and R1 at angle 0, the sector boundary,
            // where a spoke is drawn.
            point = QPoint(geo.cx, geo.cy - 130);
            QCOMPARE(window.colourAt(point), AlbertiDisk::SpokeColour);
        } else if (target == "hub") {
            point = QPoint(geo.cx, geo.cy);
            QCOMPARE(window.colourAt(point), AlbertiDisk::HubFill);
        } else if (target == "middle") {
            // 40 px right of the centre is inside R3, in the white middle; the centre itself is
            // the hub.
            point = QPoint(geo.cx + 40, geo.cy);
            QCOMPARE(window.colourAt(point), QColor(Qt::white));
        } else {
            point = QPoint(5, 5);
        }
        window.press(point);
        // 0 is the value for no ring.
        QCOMPARE(window.form.Disk.DragRing, 0);
        window.move(point + QPoint(30, 30));
        window.release(point + QPoint(30, 30));
        QCOMPARE(window.form.Disk.OuterAngle, 0.0f);
        QCOMPARE(window.form.Disk.InnerAngle, 0.0f);
    }

    // The drag follows the pointer far outside the paint box until the button is released.
    void dragOutsideThePaintBoxKeepsTurningUntilTheRelease() {
        DiskWindow window;
        const AlbertiDisk::Geometry &geo = window.form.Disk.Geo;
        const double start = sector / 2;
        window.press(geo.pointAt(start, geo.R1 - 5));
        QCOMPARE(window.form.Disk.DragRing, int(AlbertiDisk::OuterRing));
        // Far to the right of the box, level with the centre: six sectors on.
        window.move(QPoint(geo.cx + 600, geo.cy - 10));
        // At (cx + 600, cy - 10) the pointer's angle is about atan2(600, 10) ≈ 1.55 rad, so the
        // ring has already turned well past 1.3.
        QVERIFY(window.form.Disk.OuterAngle > 1.3f);
        // Level with the centre the pointer is at π/2, 6.5 sectors when N is 26; less the half
        // sector where the grip started, the ring ends exactly 6 sectors on.
        window.release(QPoint(geo.cx + 600, geo.cy));
        QCOMPARE(window.form.Disk.DragRing, 0);
        QVERIFY(std::abs(window.form.Disk.OuterAngle - 6 * sector) < 1e-5);
    }

    // The hand shape shows over both ring fills and the arrow over the hub.
    void handCursorOverTheRingsOnly() {
        DiskWindow window;
        const AlbertiDisk::Geometry &geo = window.form.Disk.Geo;
        window.move(geo.pointAt(sector / 2, geo.R1 - 5));
        QCOMPARE(window.form.PaintBox->cursor().shape(), Qt::PointingHandCursor);
        window.move(QPoint(geo.cx, geo.cy));
        QCOMPARE(window.form.PaintBox->cursor().shape(), Qt::ArrowCursor);
        window.move(geo.pointAt(sector / 2, geo.R3 + 6));
        QCOMPARE(window.form.PaintBox->cursor().shape(), Qt::PointingHandCursor);
    }

    void resetTurnsBothRingsBackAndKeepsTheText() {
        DiskWindow window;
        window.turn(AlbertiDisk::OuterRing, 3);
        window.turn(AlbertiDisk::InnerRing, -2);
        // Outer +3 and inner -2 put the outer ring 5 sectors ahead.
        QCOMPARE(qRound(window.relativeSectors()), 5);
        // A second fresh window supplies the picture of the untouched disk.
        const QImage start = DiskWindow().form.PaintBox->shown();
        QVERIFY(window.form.PaintBox->shown() != start);
        typeText(window.form.edInput, "FROH");
        // Reset turns both rings to zero and repaints, but leaves the typed text and the open form
        // as they are.
        QTest::mouseClick(window.form.btnReset, Qt::LeftButton);
        QCOMPARE(window.form.Disk.OuterAngle, 0.0f);
        QCOMPARE(window.form.Disk.InnerAngle, 0.0f);
        QCOMPARE(window.form.PaintBox->shown(), start);
        QCOMPARE(window.form.edInput->text(), QStringLiteral("FROH"));
        QVERIFY(window.form.isVisible());
    }

    // For letter i of the note the outer ring stands i sectors ahead of the inner one; the inner
    // letter facing that note letter is the message letter.
    void theNoteReadOffTheDiskGivesTheMessage() {
        DiskWindow window;
        QString message;
        for (int i = 0; i < Note.size(); ++i) {
            if (i > 0)
                window.turn(AlbertiDisk::OuterRing, 1); // one sector further for each letter
            // Adding 26 before % keeps a negative rounded value inside 0..25.
            QCOMPARE((qRound(window.relativeSectors()) + 26) % 26, i);
            message += window.innerLetterFacing(Note.at(i)).toUpper();
        }
        QCOMPARE(message, QStringLiteral("FROHEWEIHNACHTEN"));
        // Typed in lower case and checked with Return; the answer is accepted.
        typeText(window.form.edInput, message.toLower());
        QTest::keyClick(window.form.edInput, Qt::Key_Return);
        QCOMPARE(window.form.result(), int(TTaskForm::mrOk));
    }

    // 1 means accepted, with the found message; 3 means rejected. Case is ignored, but blanks,
    // extra letters, umlauts and characters beyond Latin-1 all reject.
    void answers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::newRow("upper case") << "FROHEWEIHNACHTEN" << 1;
        QTest::newRow("lower case") << "froheweihnachten" << 1;
        QTest::newRow("mixed case") << "FroheWeihnachten" << 1;
        QTest::newRow("with a blank") << "FROHE WEIHNACHTEN" << 3;
        QTest::newRow("the note itself") << "FQMEARYBZEQRVGQY" << 3;
        QTest::newRow("one letter more") << "FROHEWEIHNACHTENX" << 3;
        QTest::newRow("the stored image") << "Wc`YVhVZY_RTYeV_" << 3;
        QTest::newRow("umlaut kept") << "FRÖHEWEIHNACHTEN" << 3;
        QTest::newRow("beyond Latin-1") << "FROHEWEIHNACHTE€" << 3;
        // 2000 characters outside Latin-1, a long input that must still just be rejected.
        QTest::newRow("very long") << QString(2000, QChar(0x263A)) << 3;
    }
    void answers() {
        QFETCH(QString, typed);
        QFETCH(int, result);
        DiskWindow window;
        TfrmAlberti &form = window.form;
        typeText(form.edInput, typed);
        QVERIFY(form.btnCheck->isEnabled());
        QTest::keyClick(form.edInput, Qt::Key_Return);
        QCOMPARE(form.result(), result);
        QCOMPARE(form.ResultMessage, result == 1 ? QStringLiteral("Nachricht gefunden!")
                                                 : QStringLiteral("Das ist nicht die Nachricht!"));
        // Either result closes the form.
        QVERIFY(!form.isVisible());
    }

    // Return in the empty answer field does nothing, since the default button is still disabled;
    // Return on the focused reset button neither closes the form nor sets a result.
    void enterDoesNothingBeforeAnythingIsTyped() {
        DiskWindow window;
        QTest::keyClick(window.form.edInput, Qt::Key_Return);
        QVERIFY(window.form.isVisible());
        window.form.btnReset->setFocus();
        QTest::keyClick(window.form.btnReset, Qt::Key_Return);
        QCOMPARE(window.form.result(), 0);
        QVERIFY(window.form.isVisible());
    }

    // Right turns the outer ring one sector on and Left one back; 26 Rights come back to A over A;
    // Up, Down, Home and End leave the ring where it is.
    void theArrowsTurnTheOuterRingBySectors_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("sectors");
        QTest::addColumn<QString>("name");
        QTest::newRow("as it opens") << QList<int>{} << 0 << "Außenring: A über A";
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 1 << "Außenring: A über B";
        QTest::newRow("left") << QList<int>{Qt::Key_Left} << -1 << "Außenring: A über Z";
        QTest::newRow("five right") << QList<int>(5, Qt::Key_Right) << 5 << "Außenring: A über F";
        QTest::newRow("there and back")
            << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Right} << -1 << "Außenring: A über Z";
        QTest::newRow("a whole turn")
            << QList<int>(26, Qt::Key_Right) << 26 << "Außenring: A über A";
        QTest::newRow("up, down, home and end stay")
            << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End} << 1
            << "Außenring: A über B";
    }

    // A key turns the ring as a drag that ends on a whole sector: the same angle, the same
    // picture, and the cursor's name tells the new reading.
    void theArrowsTurnTheOuterRingBySectors() {
        // The same turn is made by keys on one window and by a mouse drag on another; both must
        // end in the same sector with the same picture.
        QFETCH(QList<int>, keys);
        QFETCH(int, sectors);
        QFETCH(QString, name);
        DiskWindow byKeys;
        byKeys.activate();
        QCOMPARE(byKeys.heard(), QStringLiteral("Außenring: A über A"));
        for (const int key : keys)
            byKeys.press(Qt::Key(key));
        QCOMPARE(byKeys.heard(), name);
        // A key turn starts no drag and leaves the inner ring at zero.
        QCOMPARE(byKeys.form.Disk.DragRing, int(AlbertiDisk::NoRing));
        QCOMPARE(byKeys.form.Disk.InnerAngle, 0.0f);
        DiskWindow byMouse;
        byMouse.turn(AlbertiDisk::OuterRing, sectors);
        QCOMPARE(byKeys.form.Disk.outerSector(), byMouse.form.Disk.outerSector());
        // The key-turned angle is its own snap, so it lies on a whole sector.
        QCOMPARE(byKeys.form.Disk.OuterAngle,
                 AlbertiDisk::snapToSector(byKeys.form.Disk.OuterAngle));
        QCOMPARE(byKeys.form.PaintBox->shown(), byMouse.form.PaintBox->shown());
    }

    // The name tells how the rings stand to each other, whichever ring was turned and however.
    void theRingsNameFollowsTheMouseAndTheReset() {
        // Turning the inner ring back two sectors reads as the outer ring two ahead; three Right
        // presses emit one announcement each; Ctrl+N brings both rings back to the start and focus
        // stays on the disk.
        DiskWindow window;
        window.activate();
        window.turn(AlbertiDisk::InnerRing, -2);
        QCOMPARE(window.heard(), QStringLiteral("Außenring: A über C"));
        const QSignalSpy announced(window.form.Cursor, &keyboard::BoardCursor::announced);
        window.press(Qt::Key_Right, 3);
        QCOMPARE(announced.size(), 3);
        QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("Außenring: A über D"));
        QCOMPARE(announced.at(2).at(0).toString(), QStringLiteral("Außenring: A über F"));
        QCOMPARE(window.heard(), QStringLiteral("Außenring: A über F"));
        QCOMPARE(
            window.heard(QAccessible::Description),
            QStringLiteral("unter A bis Z: f g h i j k l m n o p q r s t u v w x y z a b c d e"));
        QTest::keyClick(window.form.PaintBox, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.heard(), QStringLiteral("Außenring: A über A"));
        QCOMPARE(window.form.focusWidget(), window.form.PaintBox);
    }

    // Played by keys alone, as a screen reader user does: the reading of the disk is heard,
    // the ring turned one sector further for each letter, the message typed from the disk and
    // checked with Return.
    void theNoteDecipheredByKeysAlone() {
        // The description after ": " is split into 26 letters and indexed by the note letter's
        // place among the outer letters.
        DiskWindow window;
        window.activate();
        QString message;
        for (int i = 0; i < Note.size(); ++i) {
            if (i > 0)
                window.press(Qt::Key_Right);
            const QStringList under =
                window.heard(QAccessible::Description).section(": ", 1).split(' ');
            message += under.at(AlbertiDisk::OuterLetters.indexOf(Note.at(i))).toUpper();
        }
        QCOMPARE(message, QStringLiteral("FROHEWEIHNACHTEN"));
        // 15 Right presses for the 16 letters leave the ring at A over P.
        QCOMPARE(window.heard(), QStringLiteral("Außenring: A über P"));
        // Typing while the disk has focus puts the text in the answer field and moves focus there.
        typeText(QApplication::focusWidget(), message);
        QCOMPARE(window.form.focusWidget(), window.form.edInput);
        QCOMPARE(window.form.edInput->text(), message);
        window.press(Qt::Key_Return);
        QCOMPARE(window.form.result(), int(TTaskForm::mrOk));
        QCOMPARE(window.form.ResultMessage, QStringLiteral("Nachricht gefunden!"));
    }

    // The disk comes first; a letter typed on it starts the message in the answer field, as
    // typing at the start always did; Return on the disk checks as the default button does.
    void fromTheDiskTabAndTypingReachTheAnswer() {
        // Return before anything is typed leaves the form open.
        DiskWindow window;
        window.activate();
        window.press(Qt::Key_Return);
        QVERIFY(window.form.isVisible());
        QStringList order;
        for (int k = 0; k < 4; ++k) {
            // Records the focused widget's class before each Tab, giving the Tab order.
            order << QApplication::focusWidget()->metaObject()->className();
            window.press(Qt::Key_Tab);
        }
        // "Kontrolle" is no Tab stop while it is disabled.
        QCOMPARE(order, (QStringList{"platform::PaintBox", "QLineEdit", "QPushButton",
                                     "platform::PaintBox"}));
        window.form.PaintBox->setFocus();
        // Letters typed on the disk go to the answer field and enable the check button.
        QTest::keyClicks(window.form.PaintBox, QStringLiteral("Fr"));
        QCOMPARE(window.form.edInput->text(), QStringLiteral("Fr"));
        QCOMPARE(window.form.focusWidget(), window.form.edInput);
        QVERIFY(window.form.btnCheck->isEnabled());
        window.form.PaintBox->setFocus();
        // Space on the disk neither types nor turns the ring.
        QTest::keyClick(window.form.PaintBox, Qt::Key_Space);
        QCOMPARE(window.form.edInput->text(), QStringLiteral("Fr"));
        QCOMPARE(window.form.Disk.OuterAngle, 0.0f);
        // Return on the disk checks the answer as the default button does; "Fr" is rejected.
        window.press(Qt::Key_Return);
        QCOMPARE(window.form.result(), int(TTaskForm::mrAbort));
        QCOMPARE(window.form.ResultMessage, QStringLiteral("Das ist nicht die Nachricht!"));
    }

    // The check ignores case and rejects empty text.
    void theAnswerRuleWorksOnEightBitCodes() {
        QVERIFY(TfrmAlberti::isMessage("frohEWEIHnachten"));
        QVERIFY(!TfrmAlberti::isMessage(""));
        // Sixteen euro signs, the same length as the message, are rejected: they are outside the
        // eight-bit codes.
        QVERIFY(!TfrmAlberti::isMessage(QString(16, QChar(0x20AC))));
    }
};

ADVENT_TEST_MAIN(AlbertiTest)
#include "tst_alberti.moc"

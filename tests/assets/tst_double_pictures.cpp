// The pictures embedded a second time at twice the size for high-density screens: each is exactly
// twice its 1x picture and drawn anew at that size, not the 1x picture enlarged in 2 x 2 blocks.
#include "assets/art/DrawnOrder.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <cstdlib>

namespace {

int colourStep(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
}

// A 1x pixel has detail where it differs visibly from its right or lower neighbour.
bool hasDetail(const QImage &picture, int x, int y) {
    const QRgb here = picture.pixel(x, y);
    return colourStep(here, picture.pixel(x + 1, y)) > drawn::VisibleColourStep ||
           colourStep(here, picture.pixel(x, y + 1)) > drawn::VisibleColourStep;
}

// Lossy formats leave some noise even in an enlarged block, always below a visible step.
constexpr int UniformTolerance = drawn::VisibleColourStep / 2;

bool blockIsUniform(const QImage &picture, int x, int y) {
    const QRgb corner = picture.pixel(x, y);
    return colourStep(corner, picture.pixel(x + 1, y)) <= UniformTolerance &&
           colourStep(corner, picture.pixel(x, y + 1)) <= UniformTolerance &&
           colourStep(corner, picture.pixel(x + 1, y + 1)) <= UniformTolerance;
}

// The share of the 1x picture's detailed pixels whose 2 x 2 block in the doubled picture is
// uniform: 1 for a block enlargement.
double uniformShareAtDetail(const QImage &single, const QImage &doubled) {
    int detailed = 0;
    int uniform = 0;
    for (int y = 0; y + 1 < single.height(); ++y)
        for (int x = 0; x + 1 < single.width(); ++x) {
            if (!hasDetail(single, x, y))
                continue;
            ++detailed;
            uniform += blockIsUniform(doubled, 2 * x, 2 * y);
        }
    return detailed == 0 ? 1.0 : double(uniform) / detailed;
}

QImage blockEnlarged(const QImage &picture) {
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QStringList embeddedDoubles() {
    platform::hasResource(QStringLiteral("advent_background")); // registers the embedded art
    QStringList names;
    QDirIterator it(QStringLiteral(":/res"), {QStringLiteral("*@2x.*")}, QDir::Files);
    while (it.hasNext())
        names << QFileInfo(it.next()).completeBaseName();
    names.sort();
    return names;
}

// Well below the 1 of a block enlargement: shapes drawn anew at 2x put much of their detail
// across 2 x 2 blocks; only edges on whole 1x pixels fall between them.
constexpr double MostUniformShare = 0.8;

// A picture enlarged in blocks and stored as the art program stores it.
QImage storedEnlargement(const QString &name, const char *format) {
    QByteArray stored;
    QBuffer buffer(&stored);
    buffer.open(QIODevice::WriteOnly);
    blockEnlarged(platform::loadPicture(name)).save(&buffer, format, 92);
    return QImage::fromData(stored);
}

} // namespace

class DoublePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveDoubles_data() {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"advent_background", "advent_icon", "advent_icon48", "dreipyr_cards", "krypto_note1",
              "krypto_note2", "memory_back", "memory_pictures", "ostern_kalender",
              "schokolade_maschine", "weih", "akari_lamp", "vexed_wall"})
            QTest::newRow(name) << QString::fromLatin1(name);
        for (int id : {3777, 3778, 3779, 3780}) // warehouse tiles
            QTest::newRow(qPrintable(QString::number(id))) << QString::number(id);
        for (int id : {4400, 4401, 4402, 4403, 4404, 4405, 4406, 4408}) // digger tiles
            QTest::newRow(qPrintable(QString::number(id))) << QString::number(id);
        for (int code = 1; code <= drawn::TileFaceCount; ++code) { // tile faces
            const QString id = QString::number(drawn::FirstTileId + code);
            QTest::newRow(qPrintable(id)) << id;
        }
        for (int id = 14040; id <= 14059; ++id) // digit discs and food symbols
            QTest::newRow(qPrintable(QString::number(id))) << QString::number(id);
    }

    void picturesHaveDoubles() {
        QFETCH(QString, name);
        QVERIFY(embeddedDoubles().contains(name + QStringLiteral("@2x")));
    }

    void doublesAreDrawnAnewAtTwiceTheSize_data() {
        QTest::addColumn<QString>("doubled");
        for (const QString &doubled : embeddedDoubles())
            QTest::newRow(qPrintable(doubled)) << doubled;
    }

    void doublesAreDrawnAnewAtTwiceTheSize() {
        QFETCH(QString, doubled);
        const QImage single = platform::loadPicture(QString(doubled).remove(QStringLiteral("@2x")));
        const QImage twice = platform::loadPicture(doubled);
        QCOMPARE(twice.size(), single.size() * 2);
        const double share = uniformShareAtDetail(single, twice);
        QVERIFY2(share < MostUniformShare, qPrintable(QString::number(share)));
    }

    // The measure itself: a block enlargement counts as one, also through a lossy format.
    void blockEnlargementIsFound_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("machine as PNG")
            << QStringLiteral("schokolade_maschine") << QByteArray("PNG");
        QTest::newRow("background as JPEG")
            << QStringLiteral("advent_background") << QByteArray("JPEG");
        QTest::newRow("page as JPEG") << QStringLiteral("ostern_kalender") << QByteArray("JPEG");
    }

    void blockEnlargementIsFound() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const double share = uniformShareAtDetail(platform::loadPicture(name),
                                                  storedEnlargement(name, format.constData()));
        QVERIFY2(share >= MostUniformShare, qPrintable(QString::number(share)));
    }
};

QTEST_GUILESS_MAIN(DoublePicturesTest)
#include "tst_double_pictures.moc"

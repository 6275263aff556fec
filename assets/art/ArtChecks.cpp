/*
 * Checks the drawn artwork in a folder. Every 2x picture must be exactly twice the size of its 1x
 * picture. Within each set, whether tile faces, food symbols or Memory motifs, every two pictures
 * must differ in at least the required number of pixels. Failures go to stderr with the game's own
 * numbering. All checks run even after one fails, so every problem is listed.
 */
#include "ArtChecks.h"
#include "DrawnOrder.h"
#include "PictureDistance.h"

#include <QImage>
#include <QImageReader>
#include <QList>
#include <cstdio>

namespace {

struct PictureSet {
    const char *what;
    // The number the set's first picture is reported under.
    int firstNumber; // as the game numbers them, for the report
    QList<QImage> pictures;
};

QImage readPicture(const QDir &dir, const QString &fileName) {
    // Converted to RGB32 so that pixel comparisons see one format; a missing file stays a null
    // image.
    return QImage(dir.filePath(fileName)).convertToFormat(QImage::Format_RGB32);
}

PictureSet tileFaces(const QDir &dir) {
    PictureSet set{"tile face", 1, {}};
    for (int code = 1; code <= drawn::TileFaceCount; ++code)
        set.pictures << readPicture(dir, QStringLiteral("%1.bmp").arg(drawn::FirstTileId + code));
    return set;
}

PictureSet foodSymbols(const QDir &dir) {
    PictureSet set{"food symbol", 0, {}};
    for (int symbol = 0; symbol < drawn::FoodCount; ++symbol)
        set.pictures << readPicture(dir, QStringLiteral("%1.bmp").arg(drawn::FirstFoodId + symbol));
    return set;
}

// The cells of the Memory sheet, 100 x 100, 4 per row.
PictureSet memoryMotifs(const QDir &dir) {
    constexpr int Cell = 100;
    const QImage sheet = readPicture(dir, QStringLiteral("memory_pictures.bmp"));
    PictureSet set{"memory motif", 1, {}};
    for (int p = 1; p <= drawn::MotifCount; ++p)
        set.pictures << sheet.copy((p - 1) % drawn::MotifColumns * Cell,
                                   (p - 1) / drawn::MotifColumns * Cell, Cell, Cell);
    return set;
}

// Every two pictures of a set differ in enough pixels.
bool allApart(const PictureSet &set) {
    bool apart = true;
    for (int i = 0; i < set.pictures.size(); ++i) {
        const QImage &first = set.pictures[i];
        if (first.isNull()) {
            // A missing picture is reported only here; as the second of a pair it is skipped, so
            // each is reported once.
            std::fprintf(stderr, "art: %s %d is missing\n", set.what, set.firstNumber + i);
            apart = false;
            continue;
        }
        // The threshold depends on the first picture's area.
        const int required = drawn::requiredDifference(first.width() * first.height());
        for (int j = i + 1; j < set.pictures.size(); ++j) {
            if (set.pictures[j].isNull())
                continue;
            const int difference = drawn::differentPixels(first, set.pictures[j]);
            if (difference < required) {
                std::fprintf(stderr, "art: %s %d and %d differ in %d pixels, fewer than %d\n",
                             set.what, set.firstNumber + i, set.firstNumber + j, difference,
                             required);
                apart = false;
            }
        }
    }
    return apart;
}

// Every picture drawn at twice the size is exactly twice its 1x picture, so that it covers the
// same logical area.
bool doublesMatchTheirPictures(const QDir &dir) {
    bool match = true;
    for (const QString &doubled : dir.entryList({QStringLiteral("*@2x.*")}, QDir::Files)) {
        const QSize size = QImageReader(dir.filePath(doubled)).size();
        const QString single = QString(doubled).remove(QStringLiteral("@2x"));
        // A missing 1x picture reads as size (-1, -1), so expected becomes (-2, -2), and the
        // mismatch is reported.
        const QSize expected = QImageReader(dir.filePath(single)).size() * 2;
        if (size != expected) {
            std::fprintf(stderr, "art: %s is %d x %d, not %d x %d\n", qPrintable(doubled),
                         size.width(), size.height(), expected.width(), expected.height());
            match = false;
        }
    }
    return match;
}

} // namespace

bool drawnArtPassesChecks(const QDir &dir) {
    bool passed = doublesMatchTheirPictures(dir);
    // passed stays the right operand, so allApart() runs for every set even after an earlier
    // failure.
    for (const PictureSet &set : {tileFaces(dir), foodSymbols(dir), memoryMotifs(dir)})
        passed = allApart(set) && passed;
    return passed;
}

/*
 * Checks the GIF, JPEG and BMP decoders against inputs built on the spot. GIFs come from giflib
 * and JPEGs from QImageWriter, and single header fields are then patched to make pictures that are
 * oversized, empty, cut short or malformed. Each data-driven slot pairs such bytes with the exact
 * PictureError text, and decode() picks the decoder. AddressSpaceLimit lowers RLIMIT_AS only while
 * the allocation test runs. The prefix tests cut real resources at the lengths from
 * samplePrefixLengths and accept only the full picture or the truncation message.
 */
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRect>
#include <cstdio>
#include <gif_lib.h>
#include <sys/resource.h>

// The decoders read only what they can check: sizes are capped before any memory is taken,
// truncated and corrupt data raise PictureError, and what decodes is exactly the picture.
namespace {

// Four entries, so every index from gifIndexAt (0 to 3) has a colour, and encodeGif can declare a
// 2-bit table.
constexpr GifColorType gifPalette[] = {{200, 0, 0}, {0, 150, 0}, {0, 0, 220}, {0, 0, 0}};

// Diagonal stripes: for example (1, 1) gives 3, which is black. encodeGif and expectedGif both
// index from the frame's own origin, so the two must agree.
int gifIndexAt(int x, int y) {
    return (x + 2 * y) % 4;
}

// giflib output callback: UserData is the QByteArray handed to EGifOpen. Returning length reports
// every byte as written.
int writeToByteArray(GifFileType *gif, const GifByteType *bytes, int length) {
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// Interlaced frames store every 8th row from row 0, every 8th from row 4, every 4th from row 2,
// then the odd rows.
QList<int> gifRowOrder(int height, bool interlaced) {
    // For height 19 interlaced, rows come out as 0, 8, 16, then 4, 12, then 2, 6, 10, 14, 18, then
    // 1, 3 … 17, so each row appears exactly once.
    const QList<std::pair<int, int>> passes =
        interlaced ? QList<std::pair<int, int>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                   : QList<std::pair<int, int>>{{0, 1}};
    QList<int> rows;
    for (const auto &[first, step] : passes)
        for (int y = first; y < height; y += step)
            rows << y;
    return rows;
}

// A frame of the given size at the screen's top left corner, with the four palette colours in
// diagonal stripes; interlaced frames are written in the interlaced row order.
QByteArray encodeGif(QSize screen, QSize frame, bool interlaced = false) {
    QByteArray data;
    int error = 0;
    // &data becomes the callback's UserData, so data has to outlive gif until EGifCloseFile has
    // written the last bytes.
    GifFileType *gif = EGifOpen(&data, writeToByteArray, &error);
    ColorMapObject *map = GifMakeMapObject(4, gifPalette);
    // A global four-colour table is written right after the 13-byte header (12 bytes).
    // gifColourTableSize and the offsets used below rely on this layout.
    EGifPutScreenDesc(gif, screen.width(), screen.height(), 2, 0, map);
    // The frame always starts at 0,0 with no local table. withGifFrame moves it afterwards, and
    // the colours keep coming from the global table.
    EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), interlaced, nullptr);
    // The colour depends on the real row y, not on the order of writing, so an interlaced decoder
    // must put the rows back in place to match expectedGif.
    for (const int y : gifRowOrder(frame.height(), interlaced)) {
        QList<GifPixelType> line;
        for (int x = 0; x < frame.width(); ++x)
            line << static_cast<GifPixelType>(gifIndexAt(x, y));
        EGifPutLine(gif, line.data(), frame.width());
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return data;
}

// Writes only the low 16 bits, low byte first, as GIF and BMP headers store them. For example
// 0xFFFF becomes FF FF.
void putLittleEndian(QByteArray &data, qsizetype at, int value) {
    data[at] = static_cast<char>(value & 0xFF);
    data[at + 1] = static_cast<char>(value >> 8);
}

// Bytes 6 to 9 follow the 6-byte signature and hold the logical screen width and height. The frame
// descriptor is left alone, so the frame and the screen can disagree.
QByteArray withGifScreen(QByteArray gif, int width, int height) {
    putLittleEndian(gif, 6, width);
    putLittleEndian(gif, 8, height);
    return gif;
}

// The screen's colour table follows its 13-byte header, then comes the first frame's descriptor.
qsizetype gifColourTableSize(const QByteArray &gif) {
    // Bit 7 of byte 10 flags a global table, and the low three bits N give 2^(N+1) entries of 3
    // bytes each. For four colours N is 1, so 3 * (2 << 1) = 12 bytes.
    const int flags = static_cast<uchar>(gif[10]);
    return (flags & 0x80) ? 3 * (2 << (flags & 7)) : 0;
}

QByteArray withoutGifColourTable(QByteArray gif) {
    // The size is read before the flag is cleared, since gifColourTableSize reads that flag.
    // Afterwards the frame descriptor starts at byte 13.
    gif.remove(13, gifColourTableSize(gif));
    gif[10] = static_cast<char>(gif[10] & 0x7F);
    return gif;
}

QByteArray withGifFrame(QByteArray gif, QRect frame) {
    // The image descriptor starts with ',' right after the table. Left, top, width and height
    // follow as 16-bit values at +1, +3, +5 and +7. The pixel data stays unchanged, so a frame
    // made larger runs out of data.
    const qsizetype at = 13 + gifColourTableSize(gif);
    Q_ASSERT(gif[at] == ',');
    putLittleEndian(gif, at + 1, frame.x());
    putLittleEndian(gif, at + 3, frame.y());
    putLittleEndian(gif, at + 5, frame.width());
    putLittleEndian(gif, at + 7, frame.height());
    return gif;
}

QImage expectedGif(QSize screen, QRect frame) {
    // White wherever the frame does not reach, and the parts of the frame beyond the screen are
    // dropped. For frame (3,2,5,4), pixel (3,2) takes index 0, which is (200,0,0).
    QImage image(screen, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (frame.contains(x, y)) {
                const GifColorType c = gifPalette[gifIndexAt(x - frame.x(), y - frame.y())];
                image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
    return image;
}

QByteArray encodeJpeg(QSize size, bool progressive = false) {
    // A single flat colour survives lossy compression almost unchanged, which is what the ±5
    // tolerance in jpegAtTheSideLimitDecodes relies on.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 200));
    QByteArray data;
    QBuffer buffer(&data);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(90);
    // Progressive output holds several scans, which the "later scan" truncation row needs.
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return data;
}

QByteArray withJpegSize(QByteArray jpeg, int width, int height) {
    // Finds the baseline frame header. After FF C0 come a 2-byte length and a precision byte, then
    // height and width, big-endian, at +5 to +8.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    Q_ASSERT(frame > 0);
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// The caps in the text match the decoders' limits: a side over 16384 is refused, and so is a
// picture over 64 megapixels (8192 × 8192 = 67108864 pixels). 8193 × 8193 exceeds the second
// limit, 16385 × 8 the first.
QString tooLarge(const char *format, int width, int height) {
    return QStringLiteral("%1-Bild ist zu groß: %2 × %3 Bildpunkte (höchstens 16384 je Seite und "
                          "64 Megapixel)")
        .arg(QLatin1String(format))
        .arg(width)
        .arg(height);
}

// BMP is not covered here; its tests call decodeBmp directly.
QImage decode(const QByteArray &data, bool gif) {
    return gif ? platform::decodeGif(data) : platform::decodeJpeg(data);
}

// Lets the process map only a little more than it has now, so that a big allocation fails.
class AddressSpaceLimit {
public:
    // Only the soft limit is lowered and the hard limit stays as it was, so the destructor can
    // raise the soft limit back again.
    AddressSpaceLimit() {
        getrlimit(RLIMIT_AS, &saved_);
        rlimit tight = saved_;
        tight.rlim_cur = mappedBytes() + headroom;
        setrlimit(RLIMIT_AS, &tight);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

private:
    // 8192 × 8192 pixels at 4 bytes is 256 MiB, more than this headroom, so that allocation fails
    // while the test itself still has room to run.
    static constexpr rlim_t headroom = 96 << 20;

    // The first field of /proc/self/statm is the total mapped size in pages, counted here at 4096
    // bytes each. If the file cannot be read, pages stays 0.
    static rlim_t mappedBytes() {
        unsigned long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%lu", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        return rlim_t{pages} * 4096;
    }

    rlimit saved_{};
};

// Lengths from every region of the data: the headers byte by byte, then evenly spread, then
// the last bytes.
QList<qsizetype> samplePrefixLengths(qsizetype size) {
    // For size 1000: lengths 1 to 39, then 64, 88 … 976 in steps of 24, then 997, 998 and 999. The
    // full length itself is never included.
    QList<qsizetype> lengths;
    for (qsizetype length = 1; length < 40; ++length)
        lengths << length;
    for (int step = 1; step < 40; ++step)
        lengths << 40 + (size - 40) * step / 40;
    lengths << size - 3 << size - 2 << size - 1;
    return lengths;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void brokenPicturesRaiseAClearError_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("gif");
        QTest::addColumn<QString>("message");
        // Only header bytes are edited later, so the 16 × 8 scan data no longer matches the sizes
        // the edited header claims.
        const QByteArray jpeg = encodeJpeg(QSize(16, 8));
        const QString jpegTruncated = QStringLiteral("JPEG-Bild ist unvollständig");
        QTest::newRow("jpeg huge header")
            << withJpegSize(jpeg, 65500, 65500) << false << tooLarge("JPEG", 65500, 65500);
        QTest::newRow("jpeg side too long")
            << withJpegSize(jpeg, 16385, 8) << false << tooLarge("JPEG", 16385, 8);
        QTest::newRow("jpeg too many pixels")
            << withJpegSize(jpeg, 8193, 8193) << false << tooLarge("JPEG", 8193, 8193);
        // For errors reported by libjpeg, the decoder's message carries libjpeg's own text after
        // the colon.
        QTest::newRow("jpeg zero width")
            << withJpegSize(jpeg, 0, 8) << false
            << "JPEG-Bild kann nicht gelesen werden: Empty JPEG image (DNL not supported)";
        QTest::newRow("jpeg after start marker") << jpeg.left(2) << false << jpegTruncated;
        // Cuts six bytes past the frame marker, in the middle of the length, precision and height
        // fields.
        QTest::newRow("jpeg in frame header")
            << jpeg.left(jpeg.indexOf("\xFF\xC0") + 6) << false << jpegTruncated;
        QTest::newRow("jpeg in scan data") << jpeg.left(jpeg.size() - 8) << false << jpegTruncated;
        QTest::newRow("jpeg without end marker")
            << jpeg.left(jpeg.size() - 2) << false << jpegTruncated;
        const QByteArray progressive = encodeJpeg(QSize(64, 32), true);
        // More than one start-of-scan marker means that dropping the last 20 bytes ends the data
        // inside a later scan.
        QVERIFY(progressive.count("\xFF\xDA") > 1); // several scans, so the cut is in a later one
        QTest::newRow("jpeg progressive in a later scan")
            << progressive.left(progressive.size() - 20) << false << jpegTruncated;
        // 1600 × 800 is within the caps, so the decoder gets as far as reading pixels and must
        // report the missing data as truncation.
        QTest::newRow("jpeg bigger than its data")
            << withJpegSize(jpeg, 1600, 800) << false << jpegTruncated;
        QTest::newRow("jpeg not a jpeg")
            << QByteArray("\x89PNG\r\n") << false
            << "JPEG-Bild kann nicht gelesen werden: Not a JPEG file: starts with 0x89 0x50";
        // Turns the baseline marker into SOF3 (lossless), which libjpeg refuses.
        QTest::newRow("jpeg unsupported process")
            << QByteArray(jpeg).replace("\xFF\xC0", "\xFF\xC3") << false
            << "JPEG-Bild kann nicht gelesen werden: Unsupported JPEG process: SOF type 0xc3";
        QTest::newRow("jpeg empty")
            << QByteArray() << false << "JPEG-Bild kann nicht gelesen werden: Empty input file";

        const QByteArray gif = encodeGif(QSize(8, 4), QSize(8, 4));
        const QString gifTruncated = QStringLiteral("GIF-Bild ist unvollständig");
        QTest::newRow("gif huge screen")
            << withGifScreen(gif, 65535, 65535) << true << tooLarge("GIF", 65535, 65535);
        QTest::newRow("gif screen too many pixels")
            << withGifScreen(gif, 8193, 8193) << true << tooLarge("GIF", 8193, 8193);
        // Without a colour table the descriptor sits at byte 13. The file is only a few dozen
        // bytes long, so the size has to be refused from the descriptor alone, before any memory
        // is taken.
        QTest::newRow("gif huge frame in a tiny file")
            << withGifFrame(withoutGifColourTable(encodeGif(QSize(1, 1), QSize(1, 1))),
                            QRect(0, 0, 65535, 30000))
            << true << tooLarge("GIF", 65535, 30000);
        QTest::newRow("gif frame side too long")
            << withGifFrame(gif, QRect(0, 0, 16385, 1)) << true << tooLarge("GIF", 16385, 1);
        QTest::newRow("gif zero screen")
            << withGifScreen(gif, 0, 4) << true << "GIF-Bild ohne Bildpunkte: 0 × 4";
        QTest::newRow("gif zero frame")
            << withGifFrame(gif, QRect(0, 0, 8, 0)) << true << "GIF-Bild ohne Bildpunkte: 8 × 0";
        // The header plus the table end at byte 25 and the descriptor runs from 25 to 35, so cuts
        // at 6, 16 and 30 land in the signature, the table and the descriptor.
        QTest::newRow("gif after signature") << gif.left(6) << true << gifTruncated;
        QTest::newRow("gif in colour table") << gif.left(16) << true << gifTruncated;
        QTest::newRow("gif in frame header") << gif.left(30) << true << gifTruncated;
        // The last four bytes are the end of the pixel data, the block terminator and the trailer.
        QTest::newRow("gif in pixel data") << gif.left(gif.size() - 4) << true << gifTruncated;
        // This size is within the caps, so giflib runs out of data and its own text is passed on.
        QTest::newRow("gif bigger frame than its data")
            << withGifFrame(gif, QRect(0, 0, 800, 400)) << true
            << "GIF-Bild kann nicht gelesen werden: Image EOF detected before image complete";
        // Header and table, then the trailer ';' at once, so the file has no image descriptor.
        QTest::newRow("gif no frame") << (gif.left(25) + ';') << true << "GIF-Bild ohne Einzelbild";
        QTest::newRow("gif no colour table")
            << withoutGifColourTable(gif) << true << "GIF-Bild ohne Farbtabelle";
        // '!' with label 0x01 starts a plain-text extension holding the 3-byte sub-block "abc" and
        // its terminator. The 'x' after it is no valid record type.
        QTest::newRow("gif unknown block")
            << (gif.left(25) + '!' + '\x01' + '\x03' + "abc" + '\0' + 'x') << true
            << "GIF-Bild kann nicht gelesen werden: Wrong record type detected";
        QTest::newRow("gif not a gif")
            << QByteArray("\x89PNG\r\n") << true
            << "GIF-Bild kann nicht gelesen werden: Data is not in GIF format";
    }
    // Only a PictureError counts. Any other exception leaves the slot and fails it, and a decode
    // that returns reaches QFAIL.
    void brokenPicturesRaiseAClearError() {
        QFETCH(QByteArray, data);
        QFETCH(bool, gif);
        QFETCH(QString, message);
        try {
            decode(data, gif);
            QFAIL("no error raised");
        } catch (const platform::PictureError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    // The largest picture allowed (64 megapixels, 256 MB of pixels) where memory runs out.
    void aFailedAllocationRaisesAClearError_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("gif");
        QTest::addColumn<QString>("message");
        QTest::newRow("jpeg") << withJpegSize(encodeJpeg(QSize(16, 8)), 8192, 8192) << false
                              << "JPEG-Bild: zu wenig Speicher für 8192 × 8192 Bildpunkte";
        QTest::newRow("gif screen")
            << withGifScreen(encodeGif(QSize(8, 4), QSize(8, 4)), 8192, 8192) << true
            << "GIF-Bild: zu wenig Speicher für 8192 × 8192 Bildpunkte";
    }
    // The address sanitizer reserves large shadow mappings, so it needs more address space than
    // the limit allows.
    void aFailedAllocationRaisesAClearError() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizer needs more address space than the limit leaves");
#endif
        QFETCH(QByteArray, data);
        QFETCH(bool, gif);
        QFETCH(QString, message);
        // The limit lives until the end of the slot and is restored before the next data row, so
        // only the decode of the 256 MiB picture meets it.
        const AddressSpaceLimit limit;
        try {
            decode(data, gif);
            QFAIL("no error raised");
        } catch (const platform::PictureError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }

    void gifFramesLandOnTheirScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("frame fills the screen") << QSize(8, 4) << QRect(0, 0, 8, 4) << false;
        QTest::newRow("interlaced") << QSize(7, 19) << QRect(0, 0, 7, 19) << true;
        QTest::newRow("inside, white around") << QSize(12, 9) << QRect(3, 2, 5, 4) << false;
        // Frame columns 4 to 8 and rows 3 to 6 on a 6 × 5 screen, so only columns 4 and 5 of rows
        // 3 and 4 remain.
        QTest::newRow("partly outside, cut off") << QSize(6, 5) << QRect(4, 3, 5, 4) << false;
        QTest::newRow("wholly outside, screen stays white")
            << QSize(6, 5) << QRect(60, 50, 5, 4) << false;
    }
    void gifFramesLandOnTheirScreen() {
        QFETCH(QSize, screen);
        QFETCH(QRect, frame);
        QFETCH(bool, interlaced);
        // Encoded at the origin and then moved by the descriptor, so the colours stay relative to
        // the frame's own top left corner.
        const QByteArray gif = withGifFrame(encodeGif(screen, frame.size(), interlaced), frame);
        QCOMPARE(platform::decodeGif(gif), expectedGif(screen, frame));
    }

    void jpegAtTheSideLimitDecodes() {
        // Exactly at the side limit, so a side of 16384 must be accepted. The comparison below
        // also pins MaxPictureSide to 16384.
        const QImage picture = platform::decodeJpeg(encodeJpeg(QSize(platform::MaxPictureSide, 8)));
        QCOMPARE(picture.size(), QSize(16384, 8));
        const QColor colour = picture.pixelColor(16000, 4);
        QVERIFY2(qAbs(colour.red() - 30) < 6 && qAbs(colour.green() - 90) < 6 &&
                     qAbs(colour.blue() - 200) < 6,
                 qPrintable(colour.name()));
    }

    void everyPrefixDecodesFullyOrRaises_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gif");
        QTest::newRow("jpeg") << "weih" << false;
        QTest::newRow("gif") << "krypto_note1" << true;
    }
    // Of all prefixes only the GIF without its closing byte still holds the whole picture.
    void everyPrefixDecodesFullyOrRaises() {
        QFETCH(QString, name);
        QFETCH(bool, gif);
        const QByteArray data = platform::loadResource(name);
        const QImage full = decode(data, gif);
        const QString truncated =
            gif ? QStringLiteral("GIF-Bild ist unvollständig") : "JPEG-Bild ist unvollständig";
        int decoded = 0;
        // Each prefix either yields exactly the full picture or raises the truncation text. Any
        // other message, or a partial picture, fails the test.
        for (const qsizetype length : samplePrefixLengths(data.size())) {
            try {
                QCOMPARE(decode(data.left(length), gif), full);
                ++decoded;
            } catch (const platform::PictureError &error) {
                QCOMPARE(QString::fromUtf8(error.what()), truncated);
            }
        }
        // Only length size - 1 drops just the GIF trailer ';'. The JPEG decoder raises even when
        // only the end marker is missing.
        QCOMPARE(decoded, gif ? 1 : 0); // the GIF without its closing byte
    }

    void truncatedBmpIsAnError_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("digger exit") << "4400";
        QTest::newRow("mahjong tile") << "12001";
        QTest::newRow("digit disc") << "14040";
    }
    // Every part of a tile is needed: a cut one would show blank rows.
    void truncatedBmpIsAnError() {
        QFETCH(QString, name);
        const QByteArray data = platform::loadResource(name);
        // Qt's own BMP reader, converted to RGB32, serves as the reference picture.
        QVERIFY(data.startsWith("BM"));
        QImage expected;
        QVERIFY(expected.loadFromData(data, "BMP"));
        QCOMPARE(platform::decodeBmp(data), expected.convertToFormat(QImage::Format_RGB32));
        for (const qsizetype length : samplePrefixLengths(data.size())) {
            try {
                platform::decodeBmp(data.left(length));
                QFAIL(qPrintable(
                    QStringLiteral("%1 of %2 bytes decoded").arg(length).arg(data.size())));
            } catch (const platform::PictureError &error) {
                QCOMPARE(QString::fromUtf8(error.what()),
                         QStringLiteral("BMP-Bild ist unvollständig"));
            }
        }
    }

    void brokenBmpRaisesAClearError_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        const QByteArray tile = platform::loadResource(QStringLiteral("4400"));
        QByteArray huge = tile;
        // In the info header the width is a 32-bit value at byte 18, the height at 22 and the bit
        // depth at 28. Setting bytes 18 to 21 to FF FF 7F 7F gives 0x7F7FFFFF = 2139095039, while
        // the height stays 32.
        putLittleEndian(huge, 18, 0xFFFF);
        huge[20] = huge[21] = '\x7F';
        QByteArray zeroWide = tile;
        putLittleEndian(zeroWide, 18, 0);
        QByteArray oddDepth = tile;
        putLittleEndian(oddDepth, 28, 7);
        QTest::newRow("huge width") << huge << tooLarge("BMP", 2139095039, 32);
        QTest::newRow("zero width") << zeroWide << "BMP-Bild ohne Bildpunkte: 0 × 32";
        QTest::newRow("seven bits per pixel") << oddDepth << "BMP-Bild kann nicht gelesen werden";
    }
    void brokenBmpRaisesAClearError() {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        try {
            platform::decodeBmp(data);
            QFAIL("no error raised");
        } catch (const platform::PictureError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }
};

ADVENT_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"

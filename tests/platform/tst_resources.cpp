/*
 * Tests resource lookup and picture decoding: resource names match without regard to case or
 * extension, a missing name raises ResourceNotFound with a message naming it, embedded JPEG and
 * GIF pictures decode to RGB32, and corrupt data raises PictureError naming the format. It also
 * checks how preloaded pictures and 2× pictures are handed to callers, and that an exception
 * thrown inside an event handler ends up as a message box, collected here by MessageRecorder.
 */
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QTimer>

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void namesIgnoreCaseAndExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "advent_background";
        QTest::newRow("upper case") << "ADVENT_BACKGROUND";
        QTest::newRow("with extension") << "Advent_Background.JPG";
    }
    // Every spelling must both be found and load the same bytes as the lower-case name with its
    // extension.
    void namesIgnoreCaseAndExtension() {
        QFETCH(QString, name);
        QVERIFY(platform::hasResource(name));
        QCOMPARE(platform::loadResource(name), platform::loadResource("advent_background.jpg"));
    }

    void missingResourceNamesItself() {
        QVERIFY(!platform::hasResource("nichtda"));
        // loadResource must throw; QFAIL is reached only if it returns.
        try {
            platform::loadResource("nichtda");
            QFAIL("no error raised");
        } catch (const platform::ResourceNotFound &error) {
            // The message contains the name that was asked for.
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Ressource nichtda wurde nicht gefunden"));
        }
    }

    void decodesTheEmbeddedPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg background") << "advent_background" << QSize(1096, 685);
        QTest::newRow("jpeg calendar page") << "ostern_kalender" << QSize(799, 565);
        QTest::newRow("gif note") << "krypto_note1" << QSize(412, 216);
    }
    // Each picture is converted to RGB32 whatever its source format, the GIF included.
    void decodesTheEmbeddedPictures() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage picture = platform::loadPicture(name);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
    }

    void jpegDecoderReadsOurOwnEncoding() {
        QImage original(40, 20, QImage::Format_RGB32);
        original.fill(QColor(200, 30, 30));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // Round trip through Qt's own JPEG writer at quality 95.
        QVERIFY(original.save(&buffer, "JPEG", 95));
        const QImage decoded = platform::decodeJpeg(data);
        QCOMPARE(decoded.size(), QSize(40, 20));
        const QColor centre = decoded.pixelColor(20, 10);
        // JPEG is lossy, so the centre is checked against the fill (200, 30, 30) within a
        // tolerance rather than exactly.
        QVERIFY(qAbs(centre.red() - 200) < 6 && centre.green() < 40 && centre.blue() < 40);
    }

    // The corrupt rows are made from the embedded files themselves, so the truncated ones are real
    // prefixes of valid pictures.
    void corruptPicturesRaiseAClearError_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("gif");
        const QByteArray jpeg = platform::loadResource("advent_background");
        const QByteArray gif = platform::loadResource("krypto_note1");
        QTest::newRow("jpeg header only") << jpeg.left(2) << false;
        // The usual start-of-image bytes of a JPEG followed by junk, so decoding gets past the
        // first check before it fails.
        QTest::newRow("jpeg garbage")
            << (QByteArray("\xFF\xD8\xFF") + QByteArray(300, 'x')) << false;
        QTest::newRow("jpeg empty") << QByteArray() << false;
        QTest::newRow("gif truncated") << gif.left(40) << true;
        // A valid GIF signature followed by junk.
        QTest::newRow("gif garbage") << (QByteArray("GIF89a") + QByteArray(100, '\x7F')) << true;
        QTest::newRow("gif empty") << QByteArray() << true;
    }
    void corruptPicturesRaiseAClearError() {
        QFETCH(QByteArray, data);
        QFETCH(bool, gif);
        try {
            // The conditional calls exactly one decoder; its result is discarded.
            gif ? platform::decodeGif(data) : platform::decodeJpeg(data);
            QFAIL("no error raised");
        } catch (const platform::PictureError &error) {
            // The message names the format, so the two decoders' errors can be told apart.
            QVERIFY(QString::fromUtf8(error.what()).contains(gif ? "GIF" : "JPEG"));
        }
    }

    // A preload under another case of the name serves the same picture as a direct load, and a
    // later load gives it again. Preloading a missing name raises nothing at that point; the error
    // comes from the load.
    void preloadedPicturesArriveOnceAsIfLoaded() {
        const QImage direct = platform::loadPicture("krypto_note1");
        platform::preloadPicture("KRYPTO_NOTE1");
        QCOMPARE(platform::loadPicture("krypto_note1"), direct);
        QCOMPARE(platform::loadPicture("krypto_note1"), direct); // decoded again, not cached
        platform::preloadPicture("fehlt");
        QVERIFY_THROWS_EXCEPTION(platform::ResourceNotFound, platform::loadPicture("fehlt"));
    }

    // The calendar preloads its 2x background on a dense screen: the first caller gets it as
    // the only holder, so drawing on it copies nothing; later callers get one that is kept.
    void aPreloadedSharperPictureIsHandedOverOnce() {
        const QImage picture = platform::loadPicture("advent_background");
        // The name is matched without regard to case, as for resources.
        platform::preloadSharperPicture("ADVENT_BACKGROUND");
        const QImage handedOver = platform::sharperPicture(picture);
        QCOMPARE(handedOver.size(), picture.size() * 2);
        QCOMPARE(handedOver.devicePixelRatio(), 2.0);
        // The first handover is the only holder of its pixel data, so drawing on it needs no copy.
        QVERIFY(handedOver.isDetached());
        const QImage kept = platform::sharperPicture(picture);
        QCOMPARE(kept, handedOver);
        // The later call returns an equal picture that is a distinct copy, different from the one
        // handed over.
        QVERIFY(kept.cacheKey() != handedOver.cacheKey());
        // From then on each call returns the same kept copy.
        QCOMPARE(platform::sharperPicture(picture).cacheKey(), kept.cacheKey());
    }

    void anErrorInAHandlerShowsTheToolkitBox() {
        MessageRecorder recorder;
        // The exception is thrown inside a timer handler, not in the test body.
        QTimer::singleShot(0, [] { platform::loadPicture("fehlt"); });
        // QTRY_COMPARE keeps handling events until the box's text has been recorded.
        QTRY_COMPARE(recorder.messages, QStringList{"Ressource fehlt wurde nicht gefunden"});
    }
};

ADVENT_TEST_MAIN(ResourcesTest)
#include "tst_resources.moc"

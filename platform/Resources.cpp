#include "platform/Resources.h"

#include "platform/PicturePieces.h"
#include "platform/Pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <future>
#include <map>
#include <mutex>
#include <optional>

static void initEmbeddedArt() {
    Q_INIT_RESOURCE(art);
}

namespace platform {
namespace {

const QString resourceRoot = QStringLiteral(":/res");

// Every embedded file under both its full name and its name without extension, lower-cased.
const QHash<QString, QString> &resourceIndex() {
    static const QHash<QString, QString> index = [] {
        initEmbeddedArt();
        QHash<QString, QString> found;
        QDirIterator it(resourceRoot, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            found.insert(info.fileName().toLower(), path);
            found.insert(info.completeBaseName().toLower(), path);
        }
        return found;
    }();
    return index;
}

QString resourcePath(const QString &name) {
    const QString path = resourceIndex().value(name.toLower());
    if (path.isEmpty())
        throw ResourceNotFound(name);
    return path;
}

bool startsWith(const QByteArray &data, const char *magic) {
    return data.startsWith(QByteArray(magic));
}

} // namespace

ResourceNotFound::ResourceNotFound(const QString &name)
    : std::runtime_error(
          QStringLiteral("Ressource %1 wurde nicht gefunden").arg(name).toStdString()) {}

PictureError::PictureError(const QString &message) : std::runtime_error(message.toStdString()) {}

DataError::DataError(const QString &reason)
    : std::runtime_error(
          QStringLiteral("Die eingebauten Daten sind beschädigt: %1").arg(reason).toStdString()) {}

bool hasResource(const QString &name) {
    return resourceIndex().contains(name.toLower());
}

namespace {

std::mutex replacementsGuard;
QHash<QString, QByteArray> replacements; // by resource path

} // namespace

void replaceResource(const QString &name, const QByteArray &data) {
    const QString path = resourcePath(name);
    const std::lock_guard lock(replacementsGuard);
    if (data.isNull())
        replacements.remove(path);
    else
        replacements.insert(path, data);
}

QByteArray loadResource(const QString &name) {
    const QString path = resourcePath(name);
    {
        const std::lock_guard lock(replacementsGuard);
        if (const auto found = replacements.constFind(path); found != replacements.cend())
            return *found;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ResourceNotFound(name);
    return file.readAll();
}

QStringList loadResourceLines(const QString &name) {
    QString text = QString::fromUtf8(loadResource(name));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

namespace {

std::mutex preloadsGuard;
std::map<QString, std::future<QImage>> preloads;

std::optional<std::future<QImage>> takePreload(const QString &name) {
    const std::lock_guard lock(preloadsGuard);
    const auto found = preloads.find(name.toLower());
    if (found == preloads.end())
        return std::nullopt;
    std::future<QImage> result = std::move(found->second);
    preloads.erase(found);
    return result;
}

// A preloaded variant goes to the picture it was preloaded for and is not kept: the canvas that
// draws on it holds the only reference, so its first drawing copies none of its pixels.
QImage handedOverSharper(const QString &variant, QSize pictureSize) {
    std::optional<std::future<QImage>> preloaded = takePreload(variant);
    if (!preloaded)
        return {};
    try {
        QImage sharper = preloaded->get();
        if (sharper.size() != pictureSize * 2)
            return {};
        sharper.setDevicePixelRatio(2);
        return sharper;
    } catch (const std::exception &) {
        return {}; // decoded again, and warned about, by the caller
    }
}

QImage decodePicture(const QString &name) {
    const QByteArray data = loadResource(name);
    if (startsWith(data, "\xFF\xD8"))
        return decodeJpeg(data);
    if (startsWith(data, "GIF8"))
        return decodeGif(data);
    if (startsWith(data, "BM"))
        return decodeBmp(data);
    QImage image;
    if (!image.loadFromData(data))
        throw PictureError(QStringLiteral("Ungültiges Bild: %1").arg(name));
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

} // namespace

namespace {

const QString sharperKey = QStringLiteral("advent-sharper");
// The size of the picture the variant doubles, which pieces cut from it no longer have.
const QString wholeSizeKey = QStringLiteral("advent-sharper-size");

QSize wholeSizeOf(const QImage &picture) {
    const QStringList sides = picture.text(wholeSizeKey).split('x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}

// The resource name of a picture's 2x variant, empty when it has none.
QString sharperName(const QString &name) {
    const QString path = resourceIndex().value(name.toLower());
    if (path.isEmpty())
        return {};
    const QString variant = QFileInfo(path).completeBaseName() + QStringLiteral("@2x");
    return hasResource(variant) ? variant : QString();
}

// Tells the picture where its 2x variant lives, so that it can be found when it is drawn.
QImage withSharperName(QImage picture, const QString &name) {
    const QString variant = sharperName(name);
    if (!variant.isEmpty()) {
        picture.setText(sharperKey, variant);
        picture.setText(wholeSizeKey,
                        QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    }
    return picture;
}

// The 2x variants of whole pictures and of the pieces made from them, by variant name and the
// piece's steps: as many as the program makes pieces, however often a window opens.
std::mutex sharperGuard;
QHash<QString, QImage> sharperPictures;

// A damaged 2x variant costs only sharpness: the 1x picture is shown, with one warning.
QImage refusedVariant(const QString &variant, const QString &reason) {
    qWarning("Bild %s wird nicht verwendet: %s", qUtf8Printable(variant), qUtf8Printable(reason));
    return {};
}

QImage decodedSharper(const QString &variant, QSize pictureSize) {
    try {
        const QImage sharper = decodePicture(variant);
        if (sharper.size() != pictureSize * 2)
            return refusedVariant(variant, QStringLiteral("falsche Größe"));
        return sharper;
    } catch (const std::exception &error) {
        return refusedVariant(variant, QString::fromUtf8(error.what()));
    }
}

// Decoded or made on the first call, a refused variant kept as a null image; the caller holds
// sharperGuard.
QImage keptSharper(const QString &variant, const QString &steps, QSize pictureSize) {
    const QString key = variant + '\n' + steps;
    if (const auto found = sharperPictures.constFind(key); found != sharperPictures.cend())
        return *found;
    QImage sharper;
    if (steps.isEmpty()) {
        sharper = decodedSharper(variant, pictureSize);
    } else if (const QImage whole = keptSharper(variant, {}, pictureSize); !whole.isNull()) {
        sharper = followPieceSteps(whole, steps, 2);
    }
    sharper.setDevicePixelRatio(2);
    sharperPictures.insert(key, sharper);
    return sharper;
}

} // namespace

QImage loadPicture(const QString &name) {
    if (std::optional<std::future<QImage>> preloaded = takePreload(name))
        return withSharperName(preloaded->get(), name);
    return withSharperName(decodePicture(name), name);
}

QImage sharperPicture(const QImage &picture) {
    const QString variant = picture.text(sharperKey);
    if (variant.isEmpty())
        return {};
    if (QImage preloaded = handedOverSharper(variant, picture.size()); !preloaded.isNull())
        return preloaded;
    const std::lock_guard lock(sharperGuard);
    const QImage sharper = keptSharper(variant, pieceSteps(picture), wholeSizeOf(picture));
    // A piece cut otherwise (a plain copy) keeps the picture's name but is not the picture.
    if (sharper.size() != picture.size() * 2)
        return {};
    return sharper;
}

QImage pictureAtRatio(const QImage &picture, double ratio) {
    if (ratio <= 1)
        return picture;
    const QImage sharper = sharperPicture(picture);
    return sharper.isNull() ? picture : sharper;
}

void preloadPicture(const QString &name) {
    // Qt takes the first thread that asks for it for its main thread: the caller's, not the
    // worker's, even before the application object exists.
    QThread::currentThread();
    const std::lock_guard lock(preloadsGuard);
    const QString key = name.toLower();
    if (!preloads.contains(key))
        preloads.emplace(key, std::async(std::launch::async, decodePicture, name));
}

void preloadSharperPicture(const QString &name) {
    const QString variant = sharperName(name);
    if (!variant.isEmpty())
        preloadPicture(variant);
}

QImage loadBitmap(int id) {
    return loadPicture(QString::number(id));
}

} // namespace platform

/*
 * Makes pieces from a picture by cutting or finishing it, and writes each step into the piece's
 * text under one key, after the steps its source already carried. followPieceSteps replays such a
 * step list on another picture at a scale, multiplying cut rectangles and passing the scale to
 * each finish. A finish can be replayed only by name, so finishPicture registers it in a table
 * shared by all threads. A list naming a finish that was not registered earlier in the process
 * yields a null image.
 */
#include "platform/PicturePieces.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <mutex>
#include <optional>

namespace platform {
namespace {

// The steps are words: "cut x y width height" or "finish name", separated by semicolons.
const QString stepsKey = QStringLiteral("advent-piece");
const QString cutWord = QStringLiteral("cut");
const QString finishWord = QStringLiteral("finish");

using FinishRoutine = QImage (*)(const QImage &, int);

// Every finish a piece was made with, so that its 2x variant can be finished alike later.
std::mutex finishesGuard;
QHash<QString, FinishRoutine> finishes;

void rememberFinish(const PictureFinish &finish) {
    const std::lock_guard lock(finishesGuard);
    // A second finish under the same name replaces the first.
    finishes.insert(QString::fromLatin1(finish.name), finish.apply);
}

FinishRoutine knownFinish(const QString &name) {
    const std::lock_guard lock(finishesGuard);
    // Null for a name never registered.
    return finishes.value(name);
}

// The piece starts white, and only the part of the rectangle that lies over the picture is copied:
// for rect (-2, 0, 4, 1) on a picture 3 pixels wide, picture columns 0 and 1 land in piece columns
// 2 and 3.
QImage cutPixels(const QImage &picture, const QRect &rect) {
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage piece(rect.size(), format);
    piece.fill(Qt::white);
    const QImage source = picture.convertToFormat(format);
    const QRect shown = rect.intersected(source.rect());
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(piece.scanLine(y - rect.top()));
        std::copy_n(from + shown.left(), shown.width(), to + shown.left() - rect.left());
    }
    return piece;
}

// The piece with the picture's text (its way to the 2x variant) and one step more.
QImage withStep(QImage piece, const QImage &picture, const QString &step) {
    for (const QString &key : picture.textKeys())
        piece.setText(key, picture.text(key));
    const QString before = picture.text(stepsKey);
    // Copying every text key also carries the old steps over, and this line then extends them.
    piece.setText(stepsKey, before.isEmpty() ? step : before + ';' + step);
    return piece;
}

std::optional<QRect> cutRect(const QStringList &words) {
    // A cut step is exactly the word cut followed by four integers; anything else is not a cut.
    if (words.size() != 5 || words[0] != cutWord)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = words[i + 1].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

QImage cutPicture(const QImage &picture, const QRect &rect) {
    const QString step = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(cutWord)
                             .arg(rect.x())
                             .arg(rect.y())
                             .arg(rect.width())
                             .arg(rect.height());
    return withStep(cutPixels(picture, rect), picture, step);
}

QImage finishPicture(const QImage &picture, const PictureFinish &finish) {
    rememberFinish(finish);
    const QString step = finishWord + ' ' + QString::fromLatin1(finish.name);
    return withStep(finish.apply(picture, 1), picture, step);
}

QString pieceSteps(const QImage &piece) {
    return piece.text(stepsKey);
}

QImage followPieceSteps(const QImage &picture, const QString &steps, int scale) {
    // The steps count in pixels, whatever the picture's device pixel ratio.
    QImage piece = picture;
    piece.setDevicePixelRatio(1);
    for (const QString &step : steps.split(';', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(' ');
        if (const std::optional<QRect> rect = cutRect(words)) {
            // At scale 2, the step cut 10 20 30 40 becomes the rectangle (20, 40, 60, 80).
            piece = cutPixels(piece, QRect(rect->topLeft() * scale, rect->size() * scale));
            continue;
        }
        const FinishRoutine finish =
            words.size() == 2 && words[0] == finishWord ? knownFinish(words[1]) : nullptr;
        if (!finish)
            return {};
        piece = finish(piece, scale);
    }
    return piece;
}

} // namespace platform

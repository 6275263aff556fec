// The art program: draws every picture of the calendar into a folder, checks that the pictures
// a player must tell apart differ clearly, and writes the resource list that embeds them.
#include "ArtChecks.h"
#include "ArtRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

// Draws each registered art piece into the output folder, checks the drawn files, then writes the
// resource list. The pieces live in one function-local static vector. main copies that vector and
// sorts the copy by file name, so files are written in a fixed order. Drawing stops at the first
// piece that fails.
std::vector<ArtPiece> &artPieces() {
    static std::vector<ArtPiece> pieces;
    return pieces;
}

QString doubleFileName(const QString &fileName) {
    const QFileInfo info(fileName);
    return info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

namespace {

// A null image counts as a failure. JPEG has no alpha channel, so the image is converted to RGB32
// and saved at quality 92. Any suffix other than gif or jpg leaves Qt to choose the format from
// the file name.
bool writeImage(const QImage &image, const QString &path) {
    if (image.isNull())
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "gif")
        return writeGif(image, path);
    if (suffix == "jpg")
        return image.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 92);
    return image.save(path);
}

bool writePiece(const ArtPiece &piece, const QDir &dir) {
    if (!writeImage(piece.draw(1), dir.filePath(piece.fileName)))
        return false;
    // The 2x variant is drawn only after the 1x file is written, so a failure at scale 1 skips it.
    return !piece.drawnAtDouble ||
           writeImage(piece.draw(2), dir.filePath(doubleFileName(piece.fileName)));
}

bool writeResourceList(const QDir &dir, const std::vector<ArtPiece> &pieces) {
    QFile file(dir.filePath("art.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<RCC>\n  <qresource prefix=\"/res\">\n";
    for (const ArtPiece &piece : pieces) {
        // Only embedded pieces go into the resource list, each with its 2x file if it has one.
        if (piece.use != ArtUse::Embedded)
            continue;
        out << "    <file>" << piece.fileName << "</file>\n";
        if (piece.drawnAtDouble)
            out << "    <file>" << doubleFileName(piece.fileName) << "</file>\n";
    }
    out << "  </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: art OUTPUT-FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(".");
    // Sorting a copy leaves the registry's own order untouched.
    std::vector<ArtPiece> pieces = artPieces();
    std::sort(pieces.begin(), pieces.end(),
              [](const ArtPiece &a, const ArtPiece &b) { return a.fileName < b.fileName; });
    for (const ArtPiece &piece : pieces) {
        if (!writePiece(piece, dir)) {
            std::fprintf(stderr, "art: could not draw %s\n", qPrintable(piece.fileName));
            return 1;
        }
    }
    // The checks read the written files, so they must run after all pieces are drawn. The resource
    // list is written only when they pass.
    if (!drawnArtPassesChecks(dir))
        return 1;
    return writeResourceList(dir, pieces) ? 0 : 1;
}

#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

// Every picture the program embeds is drawn by a function registered here. The file name's
// extension picks the format: .jpg (quality 92), .bmp, .png, or .gif (through giflib; the image
// should hold few colours). The name, without extension and compared without letter case, is
// the resource name the program asks for. Install-only pieces (the icon theme's sizes) are
// written beside the others but not embedded.
enum class ArtUse { Embedded, InstallOnly };

// A piece drawn at a scale is drawn a second time at twice its size for high-density screens
// and written beside the first as name@2x.ext, in the same format, and embedded with it.
struct ArtPiece {
    QString fileName;
    std::function<QImage(int scale)> draw;
    ArtUse use = ArtUse::Embedded;
    bool drawnAtDouble = false;
};

std::vector<ArtPiece> &artPieces();

// The file name of a piece's picture at twice the size: "name@2x.ext".
QString doubleFileName(const QString &fileName);

struct ArtRegistration {
    ArtRegistration(const QString &fileName, std::function<QImage()> draw,
                    ArtUse use = ArtUse::Embedded) {
        artPieces().push_back({fileName, [draw](int) { return draw(); }, use, false});
    }
    ArtRegistration(const QString &fileName, std::function<QImage(int scale)> draw,
                    ArtUse use = ArtUse::Embedded) {
        artPieces().push_back({fileName, std::move(draw), use, true});
    }
};

// Writes an image with at most 256 colours as a GIF; false on failure.
bool writeGif(const QImage &image, const QString &path);

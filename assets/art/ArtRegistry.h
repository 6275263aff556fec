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

struct ArtPiece {
    QString fileName;
    std::function<QImage()> draw;
    ArtUse use = ArtUse::Embedded;
};

std::vector<ArtPiece> &artPieces();

struct ArtRegistration {
    ArtRegistration(const QString &fileName, std::function<QImage()> draw,
                    ArtUse use = ArtUse::Embedded) {
        artPieces().push_back({fileName, std::move(draw), use});
    }
};

// Writes an image with at most 256 colours as a GIF; false on failure.
bool writeGif(const QImage &image, const QString &path);

#pragma once

#include "platform/Canvas.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Drawing and resource helpers shared by the puzzle windows. The unit keeps no state.

// Raised when data is not one complete, valid zlib stream.
class DecompressionError : public std::runtime_error {
public:
    explicit DecompressionError(const QString &reason);
};

// A line with the canvas's current pen from (X1, Y1) to (X2, Y2); the end point stays unpainted.
void Line(platform::Canvas &Canvas, int X1, int Y1, int X2, int Y2);

// Text drawn afterwards is turned counter-clockwise by Angle degrees about its start point, kept
// in tenths truncated toward zero. A later change of font name, size or style drops the rotation.
void SetFontAngle(platform::Canvas &Canvas, float Angle);

// Inflates the zlib stream from Source's position to its end and writes the result at Dest's
// position; Dest is left at position 0. A source at its end writes nothing. Corrupt data raises
// DecompressionError before anything is written.
void DecompressStream(QIODevice &Source, QIODevice &Dest);

// Replaces Target's lines with the unpacked text of the compressed data resource ResName, found
// without regard to letter case. A missing resource raises platform::ResourceNotFound.
void LoadCompressedResource(QStringList &Target, const QString &ResName);

#pragma once

#include <QImage>
#include <array>

// Turns every pixel of a bitmap grey (as 32 bits): R, G and B all become (77 R + 151 G + 28 B) div
// 256.
void MakeGrey(QImage &bitmap);

// The sliding picture cut into its 8 x 6 pieces of 80 pixels, each kept in colour and in grey,
// so that a paint during a drag only copies them.
class SchiebebildPicture {
public:
    static constexpr int Cols = 8;
    static constexpr int Rows = 6;
    static constexpr int PieceSize = 80;

    explicit SchiebebildPicture(const QImage &picture);

    // The piece of picture column col and row row, both counted from 1.
    const QImage &piece(int col, int row, bool grey) const;

private:
    static int indexOf(int col, int row) { return (row - 1) * Cols + col - 1; }

    std::array<QImage, Cols * Rows> colour_;
    std::array<QImage, Cols * Rows> grey_;
};

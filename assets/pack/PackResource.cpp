// Packs one data file as a single zlib stream, the form the program's compressed data resources
// take. Run by the build: PackResource <readable file> <packed file>.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

// Reads the whole input in binary and compresses it as one zlib stream at the highest level.
// Writes the stream unchanged to the output. A failing step prints a message and exits with 1. A
// wrong argument count exits with 2.
bool readFile(const char *path, std::string &content) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool pack(const std::string &content, std::vector<Bytef> &packed) {
    // compressBound gives the largest output compress2 can produce, so the buffer always fits.
    // compress2 then sets packedSize to the real length, and the vector shrinks to it.
    uLongf packedSize = compressBound(content.size());
    packed.resize(packedSize);
    const int status =
        compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef *>(content.data()),
                  content.size(), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    return status == Z_OK;
}

bool writeFile(const char *path, const std::vector<Bytef> &packed) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(packed.data()),
              static_cast<std::streamsize>(packed.size()));
    // The stream state reports a failure either to open the file or to write it.
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <readable file> <packed file>\n", argv[0]);
        return 2;
    }
    std::string content;
    if (!readFile(argv[1], content)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Bytef> packed;
    if (!pack(content, packed)) {
        std::fprintf(stderr, "cannot pack %s\n", argv[1]);
        return 1;
    }
    if (!writeFile(argv[2], packed)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

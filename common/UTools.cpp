/*
 * Unpacks zlib-compressed data and the compressed text resources built on it, and passes two
 * drawing calls through to the canvas. LoadCompressedResource finds the resource by a
 * case-insensitive name. DecompressStream reads everything after the source position into memory.
 * inflateAll unpacks that as one stream, with an Inflater that ends the zlib state on every way
 * out, and linesOf splits the text into lines. Failures surface as DecompressionError or
 * platform::ResourceNotFound, and nothing is kept between calls.
 */
#include "common/UTools.h"

#include "platform/Resources.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <zlib.h>

namespace {

// Compressed resources are kept apart from the plain data, under their own resource type.
const QString compressedResourceFolder = QStringLiteral(":/res/RT_RCDATA");

// Ends the inflate state on every way out, errors included.
class Inflater {
public:
    // The stream is zeroed, so zlib uses its default allocators; if init fails the constructor
    // throws, the destructor never runs, and inflateEnd is never called on a state that was not
    // set up.
    Inflater() {
        if (inflateInit(&stream) != Z_OK)
            throw DecompressionError(QStringLiteral("zlib lässt sich nicht starten"));
    }
    ~Inflater() { inflateEnd(&stream); }
    // Copies are removed because two copies would both end the same zlib state.
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    z_stream stream{};
};

// Z_BUF_ERROR can only mean the input ran out before the stream's end, because inflateAll always
// gives at least one byte of output room before each call.
QString failureReason(const z_stream &stream, int status) {
    if (status == Z_BUF_ERROR)
        return QStringLiteral("Daten enden vorzeitig");
    if (status == Z_NEED_DICT)
        return QStringLiteral("Wörterbuch erforderlich");
    return stream.msg ? QString::fromLatin1(stream.msg) : QStringLiteral("Fehler %1").arg(status);
}

// One complete zlib stream; bytes after its end are ignored.
QByteArray inflateAll(const QByteArray &packed) {
    // avail_in is a uInt, so input longer than it can count is refused instead of being cut short.
    if (packed.size() > std::numeric_limits<uInt>::max())
        throw DecompressionError(QStringLiteral("Daten zu groß"));
    Inflater inflater;
    z_stream &stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    // Room starts at four times the packed size and at least 256 bytes: 100 packed bytes get 400,
    // then 800, 1600 and so on as each fills.
    QByteArray unpacked(std::max<qsizetype>(4 * packed.size(), 256), Qt::Uninitialized);
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out == static_cast<uLong>(unpacked.size()))
            unpacked.resize(2 * unpacked.size());
        // Writing resumes at total_out on each pass, because a resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef *>(unpacked.data()) + stream.total_out;
        stream.avail_out = static_cast<uInt>(unpacked.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Only a reached stream end counts as success; any other status that ended the loop is turned
    // into the reason text.
    if (status != Z_STREAM_END)
        throw DecompressionError(failureReason(stream, status));
    // Drops the unused tail left by the last growth.
    unpacked.truncate(static_cast<qsizetype>(stream.total_out));
    return unpacked;
}

// Returns the first file in the compressed folder whose name matches, ignoring letter case.
QString compressedResourcePath(const QString &name) {
    QDirIterator it(compressedResourceFolder, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0)
            return path;
    }
    throw platform::ResourceNotFound(name);
}

// Lines as a string list loads them from a stream: split at CR LF, LF or CR; a final line
// break ends the last line rather than starting an empty one.
QStringList linesOf(const QByteArray &data) {
    QString text = QString::fromUtf8(data);
    // CR LF is folded first; replacing single CRs first would turn each CR LF into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace('\r', '\n');
    if (text.isEmpty())
        return {};
    // Example: "a\r\nb\r" becomes "a\nb\n", then "a\nb", so the result is ["a", "b"]; a lone "\n"
    // gives one empty line, and empty data gives no lines.
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

} // namespace

DecompressionError::DecompressionError(const QString &reason)
    : std::runtime_error(
          QStringLiteral("Ungültige komprimierte Daten: %1").arg(reason).toStdString()) {}

void Line(platform::Canvas &Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.moveTo(X1, Y1);
    Canvas.lineTo(X2, Y2);
}

void SetFontAngle(platform::Canvas &Canvas, float Angle) {
    Canvas.setFontAngle(Angle);
}

void DecompressStream(QIODevice &Source, QIODevice &Dest) {
    // Only the bytes after the current position are read, so anything the caller has already read
    // is not inflated.
    const qint64 n = Source.size() - Source.pos();
    if (n > 0)
        Dest.write(inflateAll(Source.read(n)));
    // The seek also runs when nothing was written.
    Dest.seek(0);
}

void LoadCompressedResource(QStringList &Target, const QString &ResName) {
    QFile resource(compressedResourcePath(ResName));
    // A resource that is found but cannot be opened is reported as missing too.
    if (!resource.open(QIODevice::ReadOnly))
        throw platform::ResourceNotFound(ResName);
    QBuffer unpacked;
    // ReadWrite, because DecompressStream writes into the buffer and its closing rewind lets
    // readAll return the whole text.
    unpacked.open(QIODevice::ReadWrite);
    DecompressStream(resource, unpacked);
    Target = linesOf(unpacked.readAll());
}

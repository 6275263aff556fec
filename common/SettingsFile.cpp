/*
 * Finds, reads and writes the settings file. location picks a path from the portable marker and
 * the configuration folder, which configFolder takes from the environment. read opens the file
 * without blocking, checks its type and size on the open descriptor, and reads one byte past the
 * limit to notice growth. write first creates any missing folders with mode 0700, then swaps the
 * file in through QSaveFile.
 */
#include "common/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settingsfile {
namespace {

const QString fileName = QStringLiteral("Dovevadavudedidaredi.ini");

// The program path with its extension (if any) replaced.
QString withExtension(const QString &path, const QString &extension) {
    const QFileInfo info(path);
    // A name without a suffix is kept whole, so "/opt/run" and "/opt/run.bin" both lead to
    // "/opt/run.ini".
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.path() + QLatin1Char('/') + base + extension;
}

// Opened without blocking, so a FIFO or a device in the file's place cannot stall the start.
int openRegularFile(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    // Type and size are checked on the descriptor already opened, so the file checked is the file
    // that is read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxSize) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<QByteArray> readAtMost(int fd, qint64 limit) {
    // One byte beyond the limit: with a limit of 65536, a 65537th byte that arrives shows the file
    // grew while it was read.
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return std::nullopt;
        // Zero means end of file; a short read just loops for the rest.
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        return std::nullopt; // grew while it was read
    bytes.truncate(filled);
    return bytes;
}

// A folder named by the environment; the XDG base-directory rules ignore a relative one.
QString absoluteFolderFromEnvironment(const char *variable) {
    const QString folder = QFile::decodeName(qgetenv(variable));
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

// Creates the folder and any missing parent for its owner's eyes only, as the settings inside
// hold a password.
bool makeOwnerFolder(const QString &folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    // Parents are made first; a path that is its own parent ends the recursion.
    if (parent != info.absoluteFilePath() && !makeOwnerFolder(parent))
        return false;
    // A folder that another process created between the check and mkdir counts as success.
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

} // namespace

QString location(const QString &programPath, const QString &configFolder) {
    if (QFileInfo::exists(withExtension(programPath, QStringLiteral(".portable"))))
        return withExtension(programPath, QStringLiteral(".ini"));
    const QString folder =
        configFolder.isEmpty() ? QFileInfo(programPath).absolutePath() : configFolder;
    return QDir(folder).filePath(fileName);
}

QString configFolder() {
    const QString configHome = absoluteFolderFromEnvironment("XDG_CONFIG_HOME");
    if (!configHome.isEmpty())
        return configHome;
    const QString home = absoluteFolderFromEnvironment("HOME");
    return home.isEmpty() ? QString() : QDir(home).filePath(QStringLiteral(".config"));
}

QString programPath() {
    return QCoreApplication::applicationFilePath();
}

std::optional<QByteArray> read(const QString &path) {
    const int fd = openRegularFile(path);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes = readAtMost(fd, maxSize);
    ::close(fd);
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes) {
    if (!makeOwnerFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Permissions are set before any byte is written and before commit renames the file into
    // place.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write returns without commit, so the old file stays as it was.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace settingsfile

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reading and writing the settings file. The file holds the proxy password in plain text, so
// it is written for its owner's eyes only, and a damaged or hostile file must not stall the
// start: it is read only when it is a regular file of sensible size.
namespace settingsfile {

// A settings file is a few hundred bytes; anything beyond this is not ours.
inline constexpr qint64 maxSize = 64 * 1024;

// "<program>.ini" beside the program when "<program>.portable" is there; otherwise the name in
// the configuration folder, or beside the program when there is no configuration folder.
QString location(const QString &programPath, const QString &configFolder);

// The user's configuration folder: XDG_CONFIG_HOME, else ~/.config; a relative or missing value
// does not count, and without either the result is empty.
QString configFolder();

// The path of the running program.
QString programPath();

// The file's bytes; none when it is missing, no regular file, too large or unreadable.
std::optional<QByteArray> read(const QString &path);

// Replaces the file in one step, readable and writable by its owner only; a missing folder is
// created for the owner only (0700). False on failure.
bool write(const QString &path, const QByteArray &bytes);

} // namespace settingsfile

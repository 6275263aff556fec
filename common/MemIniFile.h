#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// The contents of an INI file in memory, read and written as whole text. Section and key
// names are compared without regard to case; values are UTF-8 text.
class MemIniFile {
public:
    MemIniFile();
    ~MemIniFile();
    MemIniFile(const MemIniFile &) = delete;
    MemIniFile &operator=(const MemIniFile &) = delete;

    // Replaces the contents by the parsed text. Text that is no INI text (a NUL byte, a UTF-16
    // or UTF-32 signature) or cannot be parsed leaves them empty and gives false: written back,
    // such a file would lose what was not understood.
    bool setText(const QByteArray &text);
    QByteArray text() const;

    QString readString(const char *section, const char *key, const QString &fallback) const;
    // Decimal or hexadecimal ("$", "0x"); anything else gives the fallback.
    int readInteger(const char *section, const char *key, int fallback) const;
    // The INI convention: 0 is false, any other integer true.
    bool readBool(const char *section, const char *key, bool fallback) const;

    void writeString(const char *section, const char *key, const QString &value);
    void writeInteger(const char *section, const char *key, int value);
    void writeBool(const char *section, const char *key, bool value);

private:
    struct Contents;
    std::unique_ptr<Contents> contents_;
};

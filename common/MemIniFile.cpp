#include "common/MemIniFile.h"

#include "platform/Conversions.h"

// The converter the packaged library was built with; the narrow variant used here keeps the
// values as UTF-8 bytes.
#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <string>

namespace {

// Text with a NUL byte or a UTF-16/32 signature is no INI text: the parser would stop at the
// first NUL or read nothing, and a save would drop all it did not read.
bool isIniText(const QByteArray &text) {
    return !text.contains('\0') && !text.startsWith("\xFF\xFE") && !text.startsWith("\xFE\xFF");
}

} // namespace

struct MemIniFile::Contents {
    // The case-insensitive variant: "proxyhost" and "ProxyHost" are one key, as in INI files.
    CSimpleIniA ini;
};

MemIniFile::MemIniFile() : contents_(std::make_unique<Contents>()) {
    // "Key=Value" without blanks around the sign.
    contents_->ini.SetSpaces(false);
}

MemIniFile::~MemIniFile() = default;

bool MemIniFile::setText(const QByteArray &text) {
    contents_->ini.Reset();
    if (isIniText(text) &&
        contents_->ini.LoadData(text.constData(), static_cast<size_t>(text.size())) >= 0)
        return true;
    contents_->ini.Reset();
    return false;
}

QByteArray MemIniFile::text() const {
    std::string out;
    // A file that started with the UTF-8 signature keeps it.
    contents_->ini.Save(out, contents_->ini.IsUnicode());
    return QByteArray::fromStdString(out);
}

QString MemIniFile::readString(const char *section, const char *key,
                               const QString &fallback) const {
    const char *value = contents_->ini.GetValue(section, key);
    return value ? QString::fromUtf8(value) : fallback;
}

int MemIniFile::readInteger(const char *section, const char *key, int fallback) const {
    const char *value = contents_->ini.GetValue(section, key);
    return value ? platform::strToIntDef(QString::fromUtf8(value), fallback) : fallback;
}

bool MemIniFile::readBool(const char *section, const char *key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void MemIniFile::writeString(const char *section, const char *key, const QString &value) {
    contents_->ini.SetValue(section, key, value.toUtf8().constData());
}

void MemIniFile::writeInteger(const char *section, const char *key, int value) {
    writeString(section, key, QString::number(value));
}

void MemIniFile::writeBool(const char *section, const char *key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

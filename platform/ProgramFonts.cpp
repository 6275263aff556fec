#include "platform/ProgramFonts.h"

#include <QDir>
#include <fontconfig/fontconfig.h>

namespace platform {
namespace {

const char *const programFontConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)";

const QString systemRules = QStringLiteral("/etc/fonts/conf.d");

// Fontconfig numbers its rule files by purpose: 10-19 are the system's rendering defaults
// (antialiasing, hinting, subpixel filter), 20-29 the per-font rendering options. Only these
// change how our fonts are drawn; the family aliases, language rules and font selections that
// make up the rest cost more to read and apply than drawing the whole window.
bool isRenderingRule(const QString &fileName) {
    bool numbered = false;
    const int number = fileName.left(2).toInt(&numbered);
    return numbered && fileName.at(2) == u'-' && number >= 10 && number <= 29;
}

void loadRenderingRules(FcConfig *config) {
    const QStringList files =
        QDir(systemRules).entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        if (isRenderingRule(file))
            FcConfigParseAndLoad(config,
                                 reinterpret_cast<const FcChar8 *>(
                                     QFile::encodeName(systemRules + u'/' + file).constData()),
                                 FcFalse);
}

bool hasFonts(FcConfig *config) {
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

} // namespace

ProgramFonts::ProgramFonts() {
    FcConfig *config = FcConfigCreate();
    const auto *xml = reinterpret_cast<const FcChar8 *>(programFontConfig);
    if (config && FcConfigParseAndLoadFromMemory(config, xml, FcTrue)) {
        loadRenderingRules(config);
        if (FcConfigBuildFonts(config) && hasFonts(config) && FcConfigSetCurrent(config)) {
            FcConfigDestroy(config); // the current configuration holds its own reference
            return;
        }
    }
    if (config)
        FcConfigDestroy(config);
}

} // namespace platform

#include "platform/ProgramFonts.h"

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
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
)";

bool hasFonts(FcConfig *config) {
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

} // namespace

ProgramFonts::ProgramFonts() {
    FcConfig *config = FcConfigCreate();
    const auto *xml = reinterpret_cast<const FcChar8 *>(programFontConfig);
    if (config && FcConfigParseAndLoadFromMemory(config, xml, FcTrue) &&
        FcConfigBuildFonts(config) && hasFonts(config) && FcConfigSetCurrent(config)) {
        FcConfigDestroy(config); // the current configuration holds its own reference
        return;
    }
    if (config)
        FcConfigDestroy(config);
}

} // namespace platform

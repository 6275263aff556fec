/*
 * Opens a painter on the device with pixmap smoothing turned off.
 */
#include "platform/CrispPainter.h"

namespace platform {

CrispPainter::CrispPainter(QPaintDevice *device) : QPainter(device) {
    setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace platform

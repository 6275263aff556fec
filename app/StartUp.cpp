#include "app/StartUp.h"

#include "app/UAdventMain.h"
#include "app/UMeldung.h"
#include "common/AppTitle.h"
#include "common/ServerConnection.h"
#include "common/USettings.h"
#include "platform/AfterFirstPaint.h"
#include "platform/Dialogs.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"
#include "riddles/U_Ostern.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <exception>

namespace {

const QString calendarBackground = QStringLiteral("advent_background");

// What the largest window needs on its first opening.
constexpr std::size_t doorMemoryReserve = 12 << 20;

QIcon programIcon(const QStringList &iconNames) {
    QIcon icon;
    for (const QString &name : iconNames)
        icon.addPixmap(QPixmap::fromImage(platform::loadPicture(name)));
    return icon;
}

// Once the calendar has painted: the window icon where it was not set before (a broken one ends
// the program as at start-up), then the doors' preparation.
void finishStartUp(const QStringList &iconNames, bool iconSet) {
    if (!iconSet) {
        try {
            QApplication::setWindowIcon(programIcon(iconNames));
        } catch (const std::exception &error) {
            platform::showError(error);
            QApplication::exit(1);
            return;
        }
    }
    prepareDoors();
}

int showCalendar(const QStringList &iconNames) {
    preloadCalendarBackground();
    // The screen's ratio is known from here on: a dense screen shows the 2x background, which
    // then decodes beside the 1x one instead of after it. A plain screen never decodes it.
    if (qGuiApp->devicePixelRatio() > 1)
        platform::preloadSharperPicture(calendarBackground);
    // Before any window: the connection seeds the generator (every start deals its own door
    // order) and creates the HTTP client; the settings configure it. Both end in reverse order
    // after the loop, the settings writing their file only when a value changed.
    const server::ServerConnection connection;
    const TAppSettings AppSettings;
    QApplication::setApplicationName(applicationTitle());

    TfrmAdventMain frmAdventMain;
    // Where the title bar would not pick up a later icon, the icon comes first; elsewhere the
    // icons decode once the calendar has painted (decoded beside its first paint, they slowed
    // it), and a window manager shows them a moment later.
    const bool iconFirst = !platform::titleBarFollowsIconChanges();
    if (iconFirst)
        QApplication::setWindowIcon(programIcon(iconNames));
    platform::afterFirstPaint(frmAdventMain,
                              [&iconNames, iconFirst] { finishStartUp(iconNames, iconFirst); });
    frmAdventMain.show();
    TfrmMeldung frmMeldung;
    return QApplication::exec();
}

} // namespace

void preloadCalendarBackground() {
    platform::preloadPicture(calendarBackground);
}

void prepareDoors() {
    TfrmOstern::preloadPicture();
    QImageReader::supportedImageFormats();
    platform::reserveMemory(doorMemoryReserve);
}

int runCalendar(const QStringList &iconNames) {
    try {
        return showCalendar(iconNames);
    } catch (const std::exception &error) {
        platform::showError(error);
        return 1;
    }
}

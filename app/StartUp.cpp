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
#include "riddles/U_Ostern.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <exception>

namespace {

// What the largest window needs on its first opening.
constexpr std::size_t doorMemoryReserve = 12 << 20;

QIcon programIcon(const QStringList &iconNames) {
    QIcon icon;
    for (const QString &name : iconNames)
        icon.addPixmap(QPixmap::fromImage(platform::loadPicture(name)));
    return icon;
}

int showCalendar(const QStringList &iconNames) {
    preloadCalendarPictures(iconNames);
    // Before any window: the connection seeds the generator (every start deals its own door
    // order) and creates the HTTP client; the settings configure it. Both end in reverse order
    // after the loop, the settings writing their file only when a value changed.
    const server::ServerConnection connection;
    const TAppSettings AppSettings;
    QApplication::setApplicationName(applicationTitle());

    TfrmAdventMain frmAdventMain;
    QApplication::setWindowIcon(programIcon(iconNames));
    platform::afterFirstPaint(frmAdventMain, prepareDoors);
    frmAdventMain.show();
    TfrmMeldung frmMeldung;
    return QApplication::exec();
}

} // namespace

void preloadCalendarPictures(const QStringList &iconNames) {
    platform::preloadPicture(QStringLiteral("advent_background"));
    for (const QString &name : iconNames)
        platform::preloadPicture(name);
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

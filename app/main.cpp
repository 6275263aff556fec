#include "app/CommandLine.h"
#include "app/UAdventMain.h"
#include "app/UMeldung.h"
#include "common/AppTitle.h"
#include "common/ServerConnection.h"
#include "common/USettings.h"
#include "platform/Application.h"
#include "platform/Resources.h"

#include <QIcon>

namespace {

QIcon programIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(platform::loadPicture(QStringLiteral("advent_icon48"))));
    icon.addPixmap(QPixmap::fromImage(platform::loadPicture(QStringLiteral("advent_icon"))));
    return icon;
}

} // namespace

int main(int argc, char **argv) {
    if (const std::optional<int> status = commandline::answerInformationRequest(argc, argv))
        return *status;
    platform::Application app(argc, argv);
    if (const std::optional<int> status =
            commandline::rejectUnknownArguments(QApplication::arguments()))
        return *status;
    platform::preloadPicture(QStringLiteral("advent_background"));
    // Before any window: the connection seeds the generator (every start deals its own door
    // order) and creates the HTTP client; the settings configure it. Both end in reverse order
    // after the loop, the settings writing their file only when a value changed.
    const server::ServerConnection connection;
    const TAppSettings AppSettings;
    QApplication::setApplicationName(applicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral(ADVENT_APP_ID));
    QApplication::setWindowIcon(programIcon());

    TfrmAdventMain frmAdventMain;
    frmAdventMain.show();
    TfrmMeldung frmMeldung;
    return QApplication::exec();
}

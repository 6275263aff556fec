#include "app/UAdventMain.h"
#include "app/UMeldung.h"
#include "common/AppTitle.h"
#include "platform/Application.h"
#include "platform/Random.h"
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
    // Seeded once before any window exists, so every start deals its own door order.
    platform::randomize();
    platform::Application app(argc, argv);
    platform::preloadPicture(QStringLiteral("advent_background"));
    QApplication::setApplicationName(applicationTitle());
    QApplication::setWindowIcon(programIcon());

    TfrmAdventMain frmAdventMain;
    frmAdventMain.show();
    TfrmMeldung frmMeldung;
    return QApplication::exec();
}

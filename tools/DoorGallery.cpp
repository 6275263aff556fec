// Draws the README's pictures: the calendar and every door's window as a player first sees it,
// rendered offscreen into a folder (calendar.png, door-01.png … door-24.png by day), and prints
// the gallery table that shows them. A fixed seed and clock keep the pictures stable.
#include "app/UAdventMain.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

constexpr int galleryColumns = 4;

// Lets the first paint and the windows' start-up timers run.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QString doorFileName(int day) {
    return QStringLiteral("door-%1.png").arg(day, 2, 10, QLatin1Char('0'));
}

bool saveCalendar(const QDir &folder) {
    platform::setRandomSeed(2016);
    TfrmAdventMain calendar;
    calendar.show();
    settle();
    return calendar.grab().save(folder.filePath(QStringLiteral("calendar.png")));
}

bool saveDoor(const QDir &folder, const TRaetselDef &def, int day) {
    platform::setRandomSeed(2016);
    const std::unique_ptr<TTaskForm> form(def.FormClass());
    form->TaskName = def.Name;
    form->show();
    settle();
    const bool saved = form->grab().save(folder.filePath(doorFileName(day)));
    form->close();
    form->FormDestroy();
    return saved;
}

// A markdown table of galleryColumns columns: day and door name above each picture.
QString galleryTable(const QString &prefix) {
    QString table = QStringLiteral("|") + QStringLiteral(" |").repeated(galleryColumns) +
                    QStringLiteral("\n|") + QStringLiteral("---|").repeated(galleryColumns);
    const TRaetselDefTable &defs = RaetselDefs();
    for (int i = 0; i < int(defs.size()); ++i) {
        if (i % galleryColumns == 0)
            table += QStringLiteral("\n|");
        table += QStringLiteral(" %1. „%2“<br>![%2](%3%4) |")
                     .arg(i + 1)
                     .arg(defs[i].Name, prefix, doorFileName(i + 1));
    }
    return table + QLatin1Char('\n');
}

} // namespace

int main(int argc, char **argv) {
    platform::Application app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: door-gallery OUTPUT-FOLDER LINK-PREFIX\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    platform::clock::setFixed(QDateTime(QDate(2016, 12, 1), QTime(18, 0)));
    platform::setMessageHook([](const QString &) {});
    bool saved = saveCalendar(folder);
    const TRaetselDefTable &defs = RaetselDefs();
    for (int i = 0; i < int(defs.size()); ++i)
        saved = saveDoor(folder, defs[i], i + 1) && saved;
    QTextStream(stdout) << galleryTable(QString::fromLocal8Bit(argv[2]));
    return saved ? 0 : 1;
}

/*
 * Test helpers for a private settings folder, recorded message boxes, scripted key input, pixel
 * checks on the calendar picture, and doors opened at a fixed random seed.
 */
#include "tests/support/TestSupport.h"

#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

OwnConfigurationFolder::OwnConfigurationFolder() {
    if (!folder_.isValid())
        qFatal("no temporary configuration folder: %s", qPrintable(folder_.errorString()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
}

MessageRecorder::MessageRecorder() {
    platform::setMessageHook([this](const QString &text) { messages << text; });
}

MessageRecorder::~MessageRecorder() {
    // Cleared so that the hook, which captures this, never outlives the recorder.
    platform::setMessageHook({});
}

void whenModal(std::function<void()> action) {
    QTimer::singleShot(0, std::move(action));
}

void typeText(QWidget *widget, const QString &text) {
    // Each character is sent as text with Qt::Key_unknown, so characters without a key code still
    // arrive.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

Qt::Key arrowKey(QChar move) {
    switch (move.toLatin1()) {
    case 'L':
        return Qt::Key_Left;
    case 'R':
        return Qt::Key_Right;
    case 'U':
        return Qt::Key_Up;
    case 'D':
        return Qt::Key_Down;
    default:
        return Qt::Key_unknown;
    }
}

bool hasSnowflakeMark(const platform::Canvas &picture, int gridPosition) {
    // Doors sit in a grid of 5 columns: position 7 gives column 2 and row 1, a 25 x 25 square
    // starting at (810, 340).
    const QPoint origin(570 + 120 * (gridPosition % 5), 250 + 90 * (gridPosition / 5));
    for (int y = origin.y(); y < origin.y() + 25; ++y)
        for (int x = origin.x(); x < origin.x() + 25; ++x)
            if (picture.pixel(x, y) == QColor(0, 0, 255))
                return true;
    return false;
}

std::unique_ptr<TTaskForm> openDoorWindow(const TRaetselDef &def) {
    // Seeded before the form is made so that its deal is always the same; the caller owns the
    // returned window.
    platform::setRandomSeed(4711);
    std::unique_ptr<TTaskForm> form(def.FormClass());
    form->TaskName = def.Name;
    form->show();
    QApplication::setActiveWindow(form.get());
    return form;
}

void addDoorRows() {
    QTest::addColumn<int>("door");
    for (int i = 0; i < 24; ++i)
        QTest::newRow(qPrintable(RaetselDefs()[i].Name)) << i;
}

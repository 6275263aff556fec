#pragma once

#include "app/UAdventMain.h"
#include "platform/Application.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Points XDG_CONFIG_HOME at a fresh empty folder for as long as it lives, so that a test never
// reads or writes the settings of whoever runs it.
class OwnConfigurationFolder {
public:
    OwnConfigurationFolder();

private:
    QTemporaryDir folder_;
};

// Every test program runs with its own configuration folder on a real platform::Application
// (palette, fonts, key filter, error box) on the offscreen platform.
#define ADVENT_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv) {                                                              \
        const OwnConfigurationFolder configuration;                                                \
        platform::Application app(argc, argv);                                                     \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Records message boxes instead of showing them, for as long as it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList messages;
};

// Runs an action inside the next modal loop (the one exec() is about to start).
void whenModal(std::function<void()> action);

// Types text key by key as a player does, also characters beyond ASCII.
void typeText(QWidget *widget, const QString &text);

// The arrow key of a move letter in a stored solution (L, R, U, D); Qt::Key_unknown otherwise.
Qt::Key arrowKey(QChar move);

// Whether the blue snowflake mark is painted beside the door at this grid position.
bool hasSnowflakeMark(const platform::Canvas &picture, int gridPosition);

// Opens a door's window as the calendar does, shown and active, with the generator at a fixed
// seed so that its deal is always the same.
std::unique_ptr<TTaskForm> openDoorWindow(const TRaetselDef &def);

// One data row per door of the door table, named after the door, its index in column "door".
void addDoorRows();

// The door table with every door opening a window of the given kind: a test's scripted door.
template <class Form> TRaetselDefTable everyDoorOpening() {
    TRaetselDefTable defs = RaetselDefs();
    for (TRaetselDef &def : defs)
        def.FormClass = []() -> TTaskForm * { return new Form; };
    return defs;
}

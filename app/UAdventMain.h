#pragma once

#include "app/TitleLabel.h"
#include "common/UTaskForm.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

// Creates a fresh puzzle window.
using TTaskFormClass = TTaskForm *(*)();

struct TRaetselDef {
    QString Name;
    TTaskFormClass FormClass;
};

// One door of the calendar: which puzzle, and the button at its grid position.
struct TRaetsel {
    int Index = 0;
    QString Name;
    TTaskFormClass FormClass = nullptr;
    QPushButton *Button = nullptr;
};

using TRaetselDefTable = std::array<TRaetselDef, 24>;

// The 24 puzzles in day order: the door table of the calendar.
const TRaetselDefTable &RaetselDefs();

// The calendar window: a Christmas picture with the day numbers drawn into it and 24 door
// buttons in a shuffled grid of five columns.
class TfrmAdventMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAdventMain(const TRaetselDefTable &defs = RaetselDefs(),
                            QWidget *parent = nullptr);

    platform::PaintBox *imgKalender;
    QAction *ShowComLog;
    QAction *ResetIni;
    QAction *ProxySettings;
    TitleLabel *lbTitle;

    std::array<TRaetsel, 24> Raetsel;

    // The picture with day numbers and marks drawn into it.
    platform::Canvas Picture;

    void FormCreate();
    void RaetselButtonHandler(QObject *Sender);
    void FlockeMalen(int I);

    static QPoint doorButtonPosition(int gridPosition);

private:
    void createHiddenActions();
    void shuffleDoors();
    void createDoorButton(int gridPosition);
    void prepareDoorCaptions();
    void composePicture(); // background, day numbers and the marks of solved doors
    void drawDayNumber(int gridPosition);
    void drawMark(int gridPosition);
    void showPicture();
    // Creates, shows and frees the door's puzzle window; errors raised on the way reach the caller.
    void openDoor(const TRaetsel &door, int gridPosition);
    // Back on screen and active after a door, minimised or not while it was open.
    void returnFromDoor(bool minimised);
    void announceVerdict(TTaskForm &form, int result, int gridPosition);

    const TRaetselDefTable defs_;
    std::array<bool, 24> marked_{}; // doors marked with a snowflake
};

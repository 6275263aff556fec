/*
 * Tests that the four grid puzzles turn away damaged task catalogues, along two paths.
 * damagedCatalogueIsRefused deals on a board that already holds a game from its built-in data
 * (dealsAfterAGame, dealsOnBoard, then dealFrom) and expects the refusal reason followed by
 * "dealt" from a sound catalogue. damagedFirstTaskClosesTheWindow puts the catalogue into a fresh
 * window before show() (showsOnOpening, shownWithCatalogue, errorsOnShow) and expects the error
 * box text. Both pick the puzzle by its display name, and any name other than "Licht", "Fillomino"
 * and "Sudoku 2D" falls through to the Gitter board or window.
 */
#include "tests/support/TestSupport.h"

#include "tests/grids/DamagedData.h"

#include "grids/AkariBoard.h"
#include "grids/FillominoBoard.h"
#include "grids/Sudoku2DBoard.h"
#include "grids/U_Akari.h"
#include "grids/U_Sudoku2D.h"
#include "grids/U_Zgitter.h"
#include "grids/U_fillomino.h"
#include "grids/ZgitterBoard.h"
#include "platform/Resources.h"

#include <QTimer>
#include <tuple>

// Every grid board refuses a damaged task catalogue before it changes anything, and every grid
// window whose first task is damaged shows why and closes without a verdict.
namespace {

// A board of the puzzle holding a game from its built-in catalogue deals from `damage`, then
// from `sound`: the two outcomes as dealFrom() names them, or a note when no first game came.
template <typename Board, typename Game>
QStringList dealsOnBoard(const QString &resourceName, const QStringList &damage,
                         const QStringList &sound, Game game) {
    // The board starts from its built-in resource; a first game must be dealt so that the refusal
    // is checked against a board that holds one.
    Board board(platform::loadResourceLines(resourceName));
    if (!board.newGame())
        return {QStringLiteral("no first game")};
    // The damaged deal comes first; the sound deal after it shows that the refusal left the board
    // able to deal.
    const QString refused = dealFrom(board, damage, game);
    return {refused, dealFrom(board, sound, game)};
}

QStringList dealsAfterAGame(const QString &puzzle, const QStringList &damage) {
    // Licht's sound deal uses the full built-in resource, and its game is compared by CellType
    // alone; the other boards compare solution, givens and current or shown cells together.
    if (puzzle == QLatin1String("Licht"))
        return dealsOnBoard<grids::AkariBoard>(
            QStringLiteral("akari"), damage, platform::loadResourceLines(QStringLiteral("akari")),
            [](const grids::AkariBoard &b) { return b.CellType; });
    if (puzzle == QLatin1String("Fillomino"))
        return dealsOnBoard<grids::FillominoBoard>(
            QStringLiteral("fillomino"), damage, oneTask::fillomino,
            [](const grids::FillominoBoard &b) {
                return std::make_tuple(b.Solution, b.Given, b.Current);
            });
    if (puzzle == QLatin1String("Sudoku 2D"))
        return dealsOnBoard<grids::Sudoku2DBoard>(
            QStringLiteral("sudoku2d"), damage, oneTask::sudoku2d,
            [](const grids::Sudoku2DBoard &b) {
                return std::make_tuple(b.Solution, b.Given, b.CellText);
            });
    // Any other name, "Gitter" included, lands here.
    return dealsOnBoard<grids::ZgitterBoard>(
        QStringLiteral("zgitter"), damage, oneTask::zgitter, [](const grids::ZgitterBoard &b) {
            return std::make_tuple(b.Solution, b.Given, b.Current);
        });
}

// Shows a window whose catalogue was replaced: the error boxes it showed (see errorsOnShow),
// with a note when it is left busy or with its clock running.
template <typename Form>
QString shownWithCatalogue(Form &form, const QStringList &catalogue,
                           const QTimer *clock = nullptr) {
    // Set before show(), so the window's first deal reads this catalogue.
    form.Board.Catalogue = catalogue;
    QString shown = errorsOnShow(form);
    if (form.Board.Busy)
        shown += QStringLiteral(" (still busy)");
    // clock is null for Licht and Sudoku 2D, which pass none.
    if (clock && clock->isActive())
        shown += QStringLiteral(" (clock running)");
    return shown;
}

QString showsOnOpening(const QString &puzzle, const QStringList &catalogue) {
    if (puzzle == QLatin1String("Licht")) {
        // Each form is a local that lives only through this call, so every row opens a fresh
        // window.
        TfrmAkari form;
        return shownWithCatalogue(form, catalogue);
    }
    if (puzzle == QLatin1String("Fillomino")) {
        Tfrmfillo form;
        return shownWithCatalogue(form, catalogue, form.Timer1);
    }
    if (puzzle == QLatin1String("Sudoku 2D")) {
        Tfrmsudoku2 form;
        return shownWithCatalogue(form, catalogue);
    }
    TfrmZgitter form;
    return shownWithCatalogue(form, catalogue, form.Timer1);
}

} // namespace

class TestDamagedCatalogues : public QObject {
    Q_OBJECT

    QStringList akari;

    void addAkariRows() {
        // Message line numbers are the catalogue index + 1: damaging index 3 gives "Zeile 4".
        const QString row = "Zeile %1 des Aufgabenkatalogs hat nicht 10 Zeichen aus „xos01234“.";
        QTest::newRow("Licht: sound") << "Licht" << akari << "dealt";
        QTest::newRow("Licht: empty") << "Licht" << QStringList{} << row.arg(2);
        QTest::newRow("Licht: column missing")
            << "Licht" << damaged(akari, 10, QString()) << row.arg(11);
        QTest::newRow("Licht: short column")
            << "Licht" << damaged(akari, 3, "1xo1xxxox") << row.arg(4);
        QTest::newRow("Licht: unknown code")
            << "Licht" << damaged(akari, 5, "xxxxxxqxxx") << row.arg(6);
        QTest::newRow("Licht: no white cell")
            << "Licht" << QStringList{"[",          "ssss1sssss", "ssssssssss", "ssssssssss",
                                      "ssssssssss", "ssssssssss", "ssssssssss", "ssssssssss",
                                      "ssssssssss", "ssssssssss", "ssssssssss", "["}
            << "Die Aufgabe in den Zeilen 2 bis 11 des Aufgabenkatalogs hat kein freies Feld.";
    }

    void addFillominoRows() {
        const QStringList &task = oneTask::fillomino;
        const QString taskRow = "Zeile %1 des Aufgabenkatalogs hat nicht 5 Zeichen aus „01234“.";
        const QString solutionRow = "Zeile %1 des Aufgabenkatalogs hat nicht 5 Zeichen aus „1234“.";
        QTest::newRow("Fillomino: sound") << "Fillomino" << task << "dealt";
        // Index 1 is the count; zero tasks is refused.
        QTest::newRow("Fillomino: no tasks") << "Fillomino" << damaged(task, 1, "0")
                                             << "Der Aufgabenkatalog enthält keine Aufgaben.";
        // The key was changed, so the expected key "[5-1" is absent.
        QTest::newRow("Fillomino: key missing") << "Fillomino" << damaged(task, 2, "[5-2")
                                                << "Im Aufgabenkatalog fehlt die Aufgabe „[5-1“.";
        QTest::newRow("Fillomino: task rows missing")
            << "Fillomino" << damaged(task, 5, QString()) << taskRow.arg(6);
        // Task rows take 0 to 4, so a 5 is refused; solution rows take only 1 to 4, so the 0 at
        // index 12 is refused too.
        QTest::newRow("Fillomino: number 5 given")
            << "Fillomino" << damaged(task, 3, "00050") << taskRow.arg(4);
        QTest::newRow("Fillomino: long task row")
            << "Fillomino" << damaged(task, 7, "000100") << taskRow.arg(8);
        QTest::newRow("Fillomino: solution rows missing")
            << "Fillomino" << damaged(task, 8, QString()) << solutionRow.arg(9);
        QTest::newRow("Fillomino: empty solution cell")
            << "Fillomino" << damaged(task, 12, "33310") << solutionRow.arg(13);
        QTest::newRow("Fillomino: no free cell")
            << "Fillomino" << withoutFreeCell(task, 3, 8, grids::FillominoBoard::GridSize)
            << "Die Aufgabe in den Zeilen 4 bis 8 des Aufgabenkatalogs hat kein freies Feld.";
    }

    void addSudoku2DRows() {
        const QStringList &task = oneTask::sudoku2d;
        const QString solutionRow =
            "Zeile %1 des Aufgabenkatalogs hat nicht 6 Zeichen aus „123456“.";
        const QString taskRow = "Zeile %1 des Aufgabenkatalogs hat nicht 6 Zeichen aus „0123456“.";
        const QString noSection = QStringLiteral("Im Aufgabenkatalog fehlt der Abschnitt „#6“.");
        const QString noTasks = QStringLiteral("Der Aufgabenkatalog enthält keine Aufgaben.");
        QTest::newRow("Sudoku 2D: sound") << "Sudoku 2D" << task << "dealt";
        // An empty catalogue and a section "#5" both lack "#6", so the section is reported before
        // any count.
        QTest::newRow("Sudoku 2D: empty") << "Sudoku 2D" << QStringList{} << noSection;
        QTest::newRow("Sudoku 2D: other size")
            << "Sudoku 2D" << damaged(task, 0, "#5") << noSection;
        QTest::newRow("Sudoku 2D: no tasks") << "Sudoku 2D" << damaged(task, 1, "0") << noTasks;
        // Cutting at index 1 leaves only the section line, which reads as no tasks.
        QTest::newRow("Sudoku 2D: no count")
            << "Sudoku 2D" << damaged(task, 1, QString()) << noTasks;
        QTest::newRow("Sudoku 2D: key missing") << "Sudoku 2D" << damaged(task, 2, "[2")
                                                << "Im Aufgabenkatalog fehlt die Aufgabe „[1“.";
        QTest::newRow("Sudoku 2D: rows missing")
            << "Sudoku 2D" << damaged(task, 6, QString()) << solutionRow.arg(7);
        QTest::newRow("Sudoku 2D: short solution row")
            << "Sudoku 2D" << damaged(task, 4, "43162") << solutionRow.arg(5);
        // Solution rows take only 1 to 6, so both 0 and 7 are refused; task rows also take 0.
        QTest::newRow("Sudoku 2D: solution digit 0")
            << "Sudoku 2D" << damaged(task, 3, "642350") << solutionRow.arg(4);
        QTest::newRow("Sudoku 2D: solution digit 7")
            << "Sudoku 2D" << damaged(task, 8, "364517") << solutionRow.arg(9);
        QTest::newRow("Sudoku 2D: letter in a task row")
            << "Sudoku 2D" << damaged(task, 11, "20a060") << taskRow.arg(12);
        QTest::newRow("Sudoku 2D: task rows missing")
            << "Sudoku 2D" << damaged(task, 12, QString()) << taskRow.arg(13);
        QTest::newRow("Sudoku 2D: no free cell")
            << "Sudoku 2D" << withoutFreeCell(task, 9, 3, grids::Sudoku2DBoard::GridSize)
            << "Die Aufgabe in den Zeilen 10 bis 15 des Aufgabenkatalogs hat kein freies Feld.";
    }

    void addZgitterRows() {
        const QStringList &task = oneTask::zgitter;
        // Gitter has no section line: index 0 is the count, the task rows allow "." as well as
        // digits, and the solution rows take digits only.
        const QString solutionRow =
            "Zeile %1 des Aufgabenkatalogs hat nicht 10 Zeichen aus „0123456789“.";
        const QString taskRow =
            "Zeile %1 des Aufgabenkatalogs hat nicht 10 Zeichen aus „0123456789.“.";
        const QString noTasks = QStringLiteral("Der Aufgabenkatalog enthält keine Aufgaben.");
        QTest::newRow("Gitter: sound") << "Gitter" << task << "dealt";
        // With no section to miss, an empty catalogue reads as having no tasks.
        QTest::newRow("Gitter: empty") << "Gitter" << QStringList{} << noTasks;
        QTest::newRow("Gitter: no tasks") << "Gitter" << damaged(task, 0, "0") << noTasks;
        QTest::newRow("Gitter: key missing")
            << "Gitter" << damaged(task, 1, "[10") << "Im Aufgabenkatalog fehlt die Aufgabe „[1“.";
        QTest::newRow("Gitter: solution without digits")
            << "Gitter" << damaged(task, 7, "..........") << solutionRow.arg(8);
        QTest::newRow("Gitter: solution rows missing")
            << "Gitter" << damaged(task, 9, QString()) << solutionRow.arg(10);
        QTest::newRow("Gitter: short task row")
            << "Gitter" << damaged(task, 3, "4...5.918") << taskRow.arg(4);
        // Cutting at index 4 removes later task rows and all solution rows; the first missing
        // line, 5, is named.
        QTest::newRow("Gitter: task rows missing")
            << "Gitter" << damaged(task, 4, QString()) << taskRow.arg(5);
        QTest::newRow("Gitter: no free cell")
            << "Gitter" << withoutFreeCell(task, 2, 7, grids::ZgitterBoard::Rows)
            << "Die Aufgabe in den Zeilen 3 bis 7 des Aufgabenkatalogs hat kein freies Feld.";
    }

private slots:
    void initTestCase() { akari = platform::loadResourceLines(QStringLiteral("akari")); }

    void damagedCatalogueIsRefused_data() {
        // All four puzzles share these three columns; a sound row expects "dealt" both times.
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QString>("reason");
        addAkariRows();
        addFillominoRows();
        addSudoku2DRows();
        addZgitterRows();
    }
    // A damaged task is refused before the board changes, and a later deal is not blocked.
    void damagedCatalogueIsRefused() {
        QFETCH(QString, puzzle);
        QFETCH(QStringList, catalogue);
        QFETCH(QString, reason);
        // Any note that dealFrom appends, such as " (the game changed)" or " (still busy)", makes
        // this compare fail.
        QCOMPARE(dealsAfterAGame(puzzle, catalogue), (QStringList{reason, "dealt"}));
    }

    void damagedFirstTaskClosesTheWindow_data() {
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QString>("shown");
        // The error box shows the full text, including the shared opening that dealFrom strips.
        const QString opening = QStringLiteral("Die eingebauten Daten sind beschädigt: ");
        QTest::newRow("Licht: short column")
            << "Licht" << damaged(akari, 3, "1xo1xxxox")
            << opening + "Zeile 4 des Aufgabenkatalogs hat nicht 10 Zeichen aus „xos01234“.";
        QTest::newRow("Fillomino: empty solution cell")
            << "Fillomino" << damaged(oneTask::fillomino, 12, "33310")
            << opening + "Zeile 13 des Aufgabenkatalogs hat nicht 5 Zeichen aus „1234“.";
        QTest::newRow("Sudoku 2D: no tasks") << "Sudoku 2D" << damaged(oneTask::sudoku2d, 1, "0")
                                             << opening + "Der Aufgabenkatalog enthält keine "
                                                          "Aufgaben.";
        QTest::newRow("Gitter: solution without digits")
            << "Gitter" << damaged(oneTask::zgitter, 7, "..........")
            << opening + "Zeile 8 des Aufgabenkatalogs hat nicht 10 Zeichen aus „0123456789“.";
    }
    // A damaged first task shows the error and closes the window with no verdict, neither busy
    // nor with its clock running.
    void damagedFirstTaskClosesTheWindow() {
        QFETCH(QString, puzzle);
        QFETCH(QStringList, catalogue);
        QFETCH(QString, shown);
        // errorsOnShow's "open or with a verdict", and the busy or clock notes, would each differ
        // from the expected text.
        QCOMPARE(showsOnOpening(puzzle, catalogue), shown);
    }
};

ADVENT_TEST_MAIN(TestDamagedCatalogues)
#include "tst_damaged_catalogues.moc"

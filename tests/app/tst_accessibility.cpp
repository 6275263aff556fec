#include "app/UAdventMain.h"
#include "platform/PaintBox.h"
#include "riddles/U_Hanoi.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

// What a screen reader learns through Qt's accessibility interface, and how clearly a player
// who steers by the keyboard sees where the focus is.
namespace {

int scriptedResult = TTaskForm::mrOk;

// Ends with the result the test chose as soon as its modal loop runs.
class VerdictForm : public TTaskForm {
public:
    void FormShow() override {
        TTaskForm::FormShow();
        QTimer::singleShot(0, this, [this] { setModalResult(scriptedResult); });
    }
};

TRaetselDefTable verdictDefs() {
    TRaetselDefTable defs = RaetselDefs();
    for (TRaetselDef &def : defs)
        def.FormClass = []() -> TTaskForm * { return new VerdictForm; };
    return defs;
}

QString accessibleText(QObject *object, QAccessible::Text text) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QStringLiteral("no interface");
}

QStringList descriptionsOf(const TfrmAdventMain &main) {
    QStringList descriptions;
    for (const TRaetsel &door : main.Raetsel)
        descriptions << accessibleText(door.Button, QAccessible::Description);
    return descriptions;
}

int gridPositionOf(const TfrmAdventMain &main, const QString &name) {
    for (int i = 0; i < 24; ++i)
        if (main.Raetsel[i].Name == name)
            return i;
    return -1;
}

// How often each name occurs in the accessibility tree below the interface.
void countNames(QAccessibleInterface *face, QMap<QString, int> &names) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        ++names[child->text(QAccessible::Name)];
        countNames(child, names);
    }
}

const QString TaskTextName = QStringLiteral("Aufgabe");

// How many objects below the interface a screen reader calls "Aufgabe", by name or description.
int countTaskTexts(QAccessibleInterface *face) {
    int count = 0;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        if (child->text(QAccessible::Name) == TaskTextName ||
            child->text(QAccessible::Description) == TaskTextName)
            ++count;
        count += countTaskTexts(child);
    }
    return count;
}

// The interfaces below this one whose description is the given text.
QList<QAccessibleInterface *> describedAs(QAccessibleInterface *face, const QString &description) {
    QList<QAccessibleInterface *> found;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        if (child->text(QAccessible::Description) == description)
            found << child;
        found << describedAs(child, description);
    }
    return found;
}

// What a screen reader calls the edits and radio buttons, in the order Tab visits them.
QStringList answerFieldNames(QWidget &window) {
    QStringList names;
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QRadioButton *>(w))
            names << accessibleText(w, QAccessible::Name);
    return names;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where the frame is: the smallest rectangle in the control holding every pixel that stands
// out from the ground beside the control by at least 3 : 1 (the frame, and what it encloses).
QRect standingOut(const QImage &shot, const QRect &control) {
    const QRgb ground = shot.pixel(control.left() - 1, control.center().y());
    QRect found;
    for (int y = control.top(); y <= control.bottom(); ++y)
        for (int x = control.left(); x <= control.right(); ++x)
            if (contrast(shot.pixel(x, y), ground) >= 3)
                found |= QRect(x, y, 1, 1);
    return found;
}

// The colour that fills most of the area: a face or a ground, not the lettering on it.
QRgb mostCommon(const QImage &shot, const QRect &area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QRgb{} : most.key();
}

struct EdgeSample {
    QPoint outer;  // the frame's outer pixel at the middle of the edge
    QPoint inner;  // the frame's second pixel
    QPoint around; // just outside it
};

QList<EdgeSample> edgeSamples(const QRect &r) {
    const QPoint c = r.center();
    return {{{r.left(), c.y()}, {r.left() + 1, c.y()}, {r.left() - 1, c.y()}},
            {{r.right(), c.y()}, {r.right() - 1, c.y()}, {r.right() + 1, c.y()}},
            {{c.x(), r.top()}, {c.x(), r.top() + 1}, {c.x(), r.top() - 1}},
            {{c.x(), r.bottom()}, {c.x(), r.bottom() - 1}, {c.x(), r.bottom() + 1}}};
}

QString describe(const QRgb colour) {
    return QColor(colour).name();
}

// Every edge of the focused control's frame is 2 pixels wide and stands out by at least 3 : 1
// from the face it encloses and from the ground around it.
void checkFocusFrame(QWidget &window) {
    QWidget *focused = window.focusWidget();
    QVERIFY(focused);
    const QImage shot = window.grab().toImage();
    // A frame may lie on the control's edge or just around it.
    const QRect control(focused->mapTo(&window, QPoint(0, 0)), focused->size());
    const QRect frame = standingOut(shot, control.adjusted(-2, -2, 2, 2));
    QVERIFY(frame.width() > 4 && frame.height() > 4);
    const QRgb face = mostCommon(shot, frame.adjusted(2, 2, -2, -2));
    for (const EdgeSample &edge : edgeSamples(frame)) {
        const QRgb outer = shot.pixel(edge.outer);
        const QRgb around = shot.pixel(edge.around);
        const QString where = QStringLiteral("%1 at (%2, %3): frame %4, face %5, around %6")
                                  .arg(focused->metaObject()->className())
                                  .arg(edge.outer.x())
                                  .arg(edge.outer.y())
                                  .arg(describe(outer), describe(face), describe(around));
        QVERIFY2(shot.pixel(edge.inner) == outer, qPrintable(where));
        QVERIFY2(contrast(outer, face) >= 3, qPrintable(where));
        QVERIFY2(contrast(outer, around) >= 3, qPrintable(where));
    }
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void doorsTellTheirDayAndState() {
        TfrmAdventMain main(verdictDefs());
        main.show();
        QStringList unsolved;
        for (int i = 0; i < 24; ++i) {
            const TRaetsel &door = main.Raetsel[i];
            QCOMPARE(accessibleText(door.Button, QAccessible::Name), door.Name);
            unsolved << QStringLiteral("Tag %1").arg(door.Index + 1);
        }
        QCOMPARE(descriptionsOf(main), unsolved);
        QCOMPARE(accessibleText(main.imgKalender, QAccessible::Name),
                 QStringLiteral("Weihnachtsbild"));
        const int pyramids = gridPositionOf(main, QStringLiteral("Pyramiden"));
        QCOMPARE(accessibleText(main.Raetsel[pyramids].Button, QAccessible::Description),
                 QStringLiteral("Tag 6"));

        MessageRecorder recorder;
        scriptedResult = TTaskForm::mrAbort;
        QTest::mouseClick(main.Raetsel[pyramids].Button, Qt::LeftButton);
        QCOMPARE(descriptionsOf(main), unsolved);
        scriptedResult = TTaskForm::mrOk;
        QTest::mouseClick(main.Raetsel[pyramids].Button, Qt::LeftButton);
        QStringList solved = unsolved;
        solved[pyramids] = QStringLiteral("Tag 6, gelöst");
        QCOMPARE(descriptionsOf(main), solved);
        QCOMPARE(recorder.messages,
                 QStringList({"Die Lösung ist leider falsch!", "Die Lösung ist korrekt!"}));
        QCOMPARE(accessibleText(main.Raetsel[pyramids].Button, QAccessible::Name),
                 QStringLiteral("Pyramiden"));
    }

    void boardsAndTaskTextsAreNamed_data() {
        QTest::addColumn<int>("door");
        QTest::addColumn<int>("boards");
        QTest::addColumn<int>("taskTexts");
        // Per door in day order: boards, task texts; a caption that reads "Aufgabe" counts too.
        const QList<std::pair<int, int>> counts = {{1, 1}, {1, 1}, {1, 2}, {1, 1}, {0, 1}, {1, 1},
                                                   {1, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1},
                                                   {1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},
                                                   {1, 1}, {0, 1}, {1, 0}, {0, 1}, {2, 2}, {1, 1}};
        for (int i = 0; i < 24; ++i)
            QTest::newRow(qPrintable(RaetselDefs()[i].Name))
                << i << counts[i].first << counts[i].second;
    }
    void boardsAndTaskTextsAreNamed() {
        QFETCH(int, door);
        QFETCH(int, boards);
        QFETCH(int, taskTexts);
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        QMap<QString, int> names;
        countNames(QAccessible::queryAccessibleInterface(form.get()), names);
        QCOMPARE(names.value(QStringLiteral("Spielfeld")), boards);
        QCOMPARE(countTaskTexts(QAccessible::queryAccessibleInterface(form.get())), taskTexts);
    }

    // A task text in a label is read as its name, and described as "Aufgabe".
    void taskTextLabelsReadTheirText_data() {
        QTest::addColumn<int>("door");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Code") << 15
                              << QStringList{"Auf einem Zettel steht", "     FQMEARYBZEQRVGQY",
                                             "Hinweis: Die Ringe der Scheibe können mit"};
        QTest::newRow("Türme") << 12 << QStringList{"D mit nur 17 Zügen ", "Scheibe Ausgangssäule"};
        QTest::newRow("Memory") << 9
                                << QStringList{"Für alle 20 Paare stehen 3 Minuten Zeit zur "
                                               "Verfügung."};
        QTest::newRow("Vogelhaus")
            << 10
            << QStringList{"Das Vogelhaus des Weihnachtsmanns soll mit bunten Spielsteinen, den "
                           "Pentominos, lückenlos gefüllt werden."};
    }
    void taskTextLabelsReadTheirText() {
        QFETCH(int, door);
        QFETCH(QStringList, lines);
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        QStringList read;
        for (QAccessibleInterface *text :
             describedAs(QAccessible::queryAccessibleInterface(form.get()), TaskTextName)) {
            QCOMPARE(text->role(), QAccessible::StaticText);
            read << text->text(QAccessible::Name).split('\n');
        }
        for (const QString &line : lines)
            QVERIFY2(read.contains(line), qPrintable(line));
    }

    // Every edit and radio button is named after the label beside it.
    void answerFieldsAreNamedAfterTheirLabels_data() {
        QTest::addColumn<int>("door");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Test") << 4 << QStringList{"HOCUS", "POCUS", "PRESTO"};
        QTest::newRow("Kalender") << 7 << QStringList{"Jahreszahl"};
        QStringList funnels;
        for (const QChar letter : QStringLiteral("ABCDE"))
            funnels << QStringLiteral("Trichter %1: Gift").arg(letter)
                    << QStringLiteral("Trichter %1: Schokolade").arg(letter);
        QTest::newRow("Schokolade") << 11 << funnels;
        QTest::newRow("Code") << 15 << QStringList{"Nachricht"};
        QTest::newRow("Buch") << 19 << QStringList{"Preis des Buches in Cent"};
        QTest::newRow("Nachricht") << 21 << QStringList{"Nachricht"};
    }
    void answerFieldsAreNamedAfterTheirLabels() {
        QFETCH(int, door);
        QFETCH(QStringList, names);
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        QCOMPARE(answerFieldNames(*form), names);
    }

    // Counters and clocks are heard with their meaning, whatever they show.
    void countersAndClocksReadWithTheirMeaning_data() {
        QTest::addColumn<int>("door");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Fillomino") << 1 << QStringList{"Spielzeit: 00:00:00"};
        QTest::newRow("Pyramiden") << 5 << QStringList{"Spielzeit: 00:00:00"};
        QTest::newRow("1024") << 8 << QStringList{"Punktestand: 4"};
        QTest::newRow("Memory") << 9 << QStringList{"Spielzeit: 00:00:00", "0 Paare"};
        QTest::newRow("Türme") << 12 << QStringList{"Gesamtzüge: 17", "Züge: 0"};
        QTest::newRow("Gitter") << 13 << QStringList{"Spielzeit: 00:00:00"};
    }
    void countersAndClocksReadWithTheirMeaning() {
        QFETCH(int, door);
        QFETCH(QStringList, names);
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        QMap<QString, int> found;
        countNames(QAccessible::queryAccessibleInterface(form.get()), found);
        for (const QString &name : names)
            QVERIFY2(found.value(name) == 1, qPrintable(name));
    }

    // The same interface reads the counter's new value after a move.
    void aCounterIsReadWithItsNewValue() {
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[12]); // "Türme"
        auto &hanoi = static_cast<TfrmHanoi &>(*form);
        QAccessibleInterface *moves = QAccessible::queryAccessibleInterface(hanoi.Label6);
        QCOMPARE(moves->text(QAccessible::Name), QStringLiteral("Züge: 0"));
        for (const int peg : {1, 3})
            QTest::mouseClick(hanoi.PB1, Qt::LeftButton, Qt::NoModifier,
                              QPoint(hanoi.Geometry.pegX(peg), 150));
        QCOMPARE(moves->text(QAccessible::Name), QStringLiteral("Züge: 1"));
        QCOMPARE(accessibleText(hanoi.Label3, QAccessible::Name), QStringLiteral("Gesamtzüge: 17"));
    }

    // Boards of loose pieces, pegs and rings: from the opening an arrow moves the cursor, and
    // what a screen reader reads of it changes.
    void piecesBoardsNameTheirCursorFromTheOpening_data() {
        QTest::addColumn<int>("door");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("afterRight");
        QTest::newRow("Vogelhaus") << 10 << "Zeile 1, Spalte 1: leer"
                                   << "Zeile 1, Spalte 2: leer";
        QTest::newRow("Türme") << 12 << "Stab A: 6 Scheiben, oben Scheibe 6"
                               << "Stab B: leer";
        QTest::newRow("Code") << 15 << "Außenring: A über A"
                              << "Außenring: A über B";
    }
    void piecesBoardsNameTheirCursorFromTheOpening() {
        QFETCH(int, door);
        QFETCH(QString, opening);
        QFETCH(QString, afterRight);
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto *board = qobject_cast<platform::PaintBox *>(form->focusWidget());
        QVERIFY(board);
        const auto heard = [board] {
            QAccessibleInterface *focused =
                QAccessible::queryAccessibleInterface(board)->focusChild();
            return focused ? focused->text(QAccessible::Name) : QString();
        };
        QCOMPARE(heard(), opening);
        QTest::keyClick(board, Qt::Key_Right);
        QCOMPARE(heard(), afterRight);
    }

    // "Weihnachten" opens with its board focused, named, and its cursor's first piece framed
    // while it has the focus.
    void theSlidingPictureOpensWithItsBoardFocused() {
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[23]);
        QAccessibleInterface *focused =
            QAccessible::queryAccessibleInterface(form.get())->focusChild();
        QVERIFY(focused);
        // The focus is on the cursor's first piece, on the board named "Spielfeld".
        QVERIFY(focused->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Zeile 1, Spalte 1: Teil ")));
        QCOMPARE(focused->parent()->text(QAccessible::Name), QStringLiteral("Spielfeld"));
        auto *board = qobject_cast<platform::PaintBox *>(form->focusWidget());
        QVERIFY(board);
        const QPoint edge(0, 40); // the middle of the first piece's left edge
        QCOMPARE(board->grab().toImage().pixel(edge + QPoint(1, 0)), qRgb(0, 0, 0));
        QTest::keyClick(board, Qt::Key_Tab);
        QVERIFY(!board->hasFocus());
        QCOMPARE(board->grab().toImage().pixel(edge), board->shown().pixel(edge));
    }

    void theCalendarsFocusedDoorStandsOutFromTheSky() {
        TfrmAdventMain main;
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton *>(main.focusWidget()));
        checkFocusFrame(main);
    }

    void aWindowsFocusedControlStandsOutFromItsFace_data() {
        QTest::addColumn<int>("door");
        QTest::addColumn<QString>("control");
        QTest::newRow("button") << 10 << "QPushButton";        // "Vogelhaus"
        QTest::newRow("edit") << 19 << "QLineEdit";            // "Buch"
        QTest::newRow("memo") << 7 << "QPlainTextEdit";        // "Kalender"
        QTest::newRow("radio button") << 11 << "QRadioButton"; // "Schokolade"
        QTest::newRow("check box") << 17 << "QCheckBox";       // "Sudoku 2D"
    }
    // The player tabs to the control.
    void aWindowsFocusedControlStandsOutFromItsFace() {
        QFETCH(int, door);
        QFETCH(QString, control);
        const std::unique_ptr<TTaskForm> form = openDoorWindow(RaetselDefs()[door]);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const auto focusedClass = [&form] {
            const QWidget *focused = form->focusWidget();
            return focused ? QString::fromLatin1(focused->metaObject()->className()) : QString();
        };
        for (int k = 0; k < 20 && focusedClass() != control; ++k)
            QTest::keyClick(form->focusWidget() ? form->focusWidget() : form.get(), Qt::Key_Tab);
        QCOMPARE(focusedClass(), control);
        checkFocusFrame(*form);
    }
};

ADVENT_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

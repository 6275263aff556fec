/*
 * Checks four forms that take a typed answer: TfrmWege for the book price, TfrmOstern for the
 * Easter year, TfrmWichtelTest for the three-number letter sum, and TfrmKrypto for the message.
 * Most tests type through the answer helper, which presses Return and reads result(); the rows
 * expect 1 for a right answer and 3 for a wrong one, and each test compares ResultMessage with the
 * matching text. Other tests work each riddle out from its story (the price equation, a calendar
 * search, a brute-force letter sum, a wrapping byte shift) and check the form's constants against
 * the outcome. Closing the window instead gives result 2 and no message.
 */
#include "riddles/U_Ostern.h"
#include "riddles/U_Schach.h"
#include "riddles/U_Wege.h"
#include "riddles/U_WichtelTest.h"
#include "tests/support/TestSupport.h"

namespace {

// Types an answer as a player does and presses Enter (the check button is the default one).
template <class Form> int answer(Form &form, QLineEdit *edit, const QString &text) {
    // Focus comes first so that the keys and Return go to this edit. The value returned is
    // result() after Return, which stays 0 when nothing was handed in.
    edit->setFocus();
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    return form.result();
}

} // namespace

class RiddlesTest : public QObject {
    Q_OBJECT
private slots:
    // The accepted rows show the text is read as an integer that may carry leading blanks, a plus
    // sign, leading zeros or a hex prefix: $1AB5 and 0x1AB5 are 1×4096 + 10×256 + 11×16 + 5 =
    // 6837. A trailing blank, an inner space, letters, another number, or 300 sevens (far past any
    // int) all count as wrong.
    void bookPrice_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::newRow("right") << "6837" << 1;
        QTest::newRow("leading blanks") << "  6837" << 1;
        QTest::newRow("plus sign") << "+6837" << 1;
        QTest::newRow("leading zeros") << "006837" << 1;
        QTest::newRow("dollar hex") << "$1AB5" << 1;
        QTest::newRow("0x hex") << "0x1AB5" << 1;
        QTest::newRow("trailing blank") << "6837 " << 3;
        QTest::newRow("old value") << "4743" << 3;
        QTest::newRow("letters") << "Buch" << 3;
        QTest::newRow("digits with spaces") << "68 37" << 3;
        QTest::newRow("non-ASCII") << "ÄÖÜ€" << 3;
        QTest::newRow("very long") << QString(300, '7') << 3;
    }
    // Besides the verdict, the form opens at 657 by 174 with focus in edInput, and it hides once
    // an answer is handed in, right or wrong.
    void bookPrice() {
        QFETCH(QString, typed);
        QFETCH(int, result);
        TfrmWege form;
        form.TaskName = "Buch";
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Tarvo-Zerarevuvaviziz 2016 - Buch - "));
        QCOMPARE(form.size(), QSize(657, 174));
        QCOMPARE(form.focusWidget(), form.edInput);
        QCOMPARE(answer(form, form.edInput, typed), result);
        QCOMPARE(form.ResultMessage, result == 1
                                         ? QStringLiteral("So teuer war das Buch!")
                                         : QStringLiteral("Das Ergebnis ist leider falsch!"));
        QVERIFY(!form.isVisible());
    }

    // Only the player's own typing enables the check button; setText does not, and Backspace to an
    // empty field disables it again. Return with the button disabled hands nothing in, so result
    // stays 0 and the window stays open.
    void checkButtonFollowsTheTypedText() {
        TfrmWege form;
        form.show();
        QVERIFY(!form.btnCheck->isEnabled());
        form.edInput->setText("6837"); // not typed by the player
        QVERIFY(!form.btnCheck->isEnabled());
        form.edInput->clear();
        QTest::keyClicks(form.edInput, "1");
        QVERIFY(form.btnCheck->isEnabled());
        QTest::keyClick(form.edInput, Qt::Key_Backspace);
        QVERIFY(!form.btnCheck->isEnabled());
        QTest::keyClick(form.edInput, Qt::Key_Return); // nothing to check yet
        QCOMPARE(form.result(), 0);
        QVERIFY(form.isVisible());
    }

    // Only 2168 is accepted; any other year gives 3 and the wrong-answer text.
    void easterYear_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::newRow("right") << "2168" << 1;
        QTest::newRow("no leap year") << "6022" << 3;
        QTest::newRow("only new year on friday") << "2021" << 3;
    }
    // Image1 shows a 799 by 565 pixmap scaled down into a 417 by 281 label.
    void easterYear() {
        QFETCH(QString, typed);
        QFETCH(int, result);
        TfrmOstern form;
        form.show();
        QCOMPARE(form.size(), QSize(834, 324));
        QCOMPARE(form.Image1->geometry(), QRect(16, 16, 417, 281));
        QCOMPARE(form.Image1->pixmap().size(), QSize(799, 565));
        QVERIFY(form.Image1->hasScaledContents());
        QCOMPARE(answer(form, form.edInput, typed), result);
        QCOMPARE(form.ResultMessage,
                 result == 1
                     ? QStringLiteral(
                           "Richtig, dann liegt Ostern auch wieder richtig in einem Schaltjahr!")
                     : QStringLiteral("Die Lösung ist nicht korrekt!"));
    }

    // The three values go into edUN, edHUIT and edONZE in that order. A wrong value in any field,
    // or the first two values swapped, makes the answer wrong.
    void letterSum_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("result");
        QTest::newRow("right") << QStringList{"92836", "12836", "105672"} << 1;
        QTest::newRow("old values") << QStringList{"58300", "28599", "274733"} << 3;
        QTest::newRow("one wrong") << QStringList{"92836", "12836", "105673"} << 3;
        QTest::newRow("swapped") << QStringList{"12836", "92836", "105672"} << 3;
    }
    // btnCheck is checked before each field is typed and must stay disabled until all three hold
    // text. Here the answer is handed in by a mouse click, not by Return.
    void letterSum() {
        QFETCH(QStringList, typed);
        QFETCH(int, result);
        TfrmWichtelTest form;
        form.show();
        QCOMPARE(form.focusWidget(), form.edUN);
        const QList<QLineEdit *> edits{form.edUN, form.edHUIT, form.edONZE};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!form.btnCheck->isEnabled());
            QTest::keyClicks(edits[i], typed[i]);
        }
        QVERIFY(form.btnCheck->isEnabled());
        QTest::mouseClick(form.btnCheck, Qt::LeftButton);
        QCOMPARE(form.result(), result);
        QCOMPARE(form.ResultMessage, result == 1 ? QStringLiteral("Die Zahlen sind korrekt!")
                                                 : QStringLiteral("Zahlen sind nicht korrekt!"));
    }

    void letterSumHasOneSolution() {
        // HOCUS + POCUS = PRESTO with distinct digits, H > 0 and P > 0.
        int solutions = 0;
        // hocus covers all five-digit numbers, so H > 0 holds by range. Indices 1 to 3 are O, C
        // and U; skipping O = U or C = U only prunes early, since full distinctness is checked
        // further down.
        for (int hocus = 10000; hocus < 100000; ++hocus) {
            const QString h = QString::number(hocus);
            if (h[1] == h[3] || h[2] == h[3])
                continue;
            for (QChar p = '1'; p <= '9'; p = QChar(p.unicode() + 1)) {
                // POCUS shares OCUS with HOCUS, so only its first digit p varies, from 1 to 9 to
                // keep P > 0.
                const QString pocus = QString(p) + h.mid(1);
                const QString presto = QString::number(hocus + pocus.toInt());
                // PRESTO must have six digits and start with the same P. For example, 92836 +
                // 12836 = 105672 passes.
                if (presto.size() != 6 || presto[0] != p)
                    continue;
                QMap<QChar, QChar> digitOf;
                bool consistent = true;
                const QString letters = "HOCUSPRET";
                const QString word = "HOCUS" + QStringLiteral("PRESTO");
                const QString digits = h + presto;
                // Walks the eleven letters of HOCUSPRESTO against the digits of hocus followed by
                // presto. A letter already seen must repeat its digit, and the comma expression
                // records each new letter while keeping the condition true. With 92836 and 105672,
                // O is 2 in both places and S is 6 in both, so the run stays consistent.
                for (int i = 0; i < word.size() && consistent; ++i)
                    consistent = digitOf.value(word[i], digits[i]) == digits[i] &&
                                 (digitOf.insert(word[i], digits[i]), true);
                // The nine different letters must use nine different digits. This set is used only
                // together with consistent, because an early stop leaves digitOf partly filled.
                QSet<QChar> used;
                for (QChar letter : letters)
                    used.insert(digitOf.value(letter));
                if (consistent && used.size() == letters.size()) {
                    ++solutions;
                    // The one solution must match the form's constants, and the final count proves
                    // there is no second solution.
                    QCOMPARE(hocus, TfrmWichtelTest::Hocus);
                    QCOMPARE(pocus.toInt(), TfrmWichtelTest::Pocus);
                    QCOMPARE(presto.toInt(), TfrmWichtelTest::Presto);
                }
            }
        }
        QCOMPARE(solutions, 1);
    }

    void bookPriceSolvesTheStory() {
        // Change due c = 10000 - price; paid out: cents and euros swapped = 2c + 5.
        const int change = 10000 - TfrmWege::Price;
        QCOMPARE((change % 100) * 100 + change / 100, 2 * change + 5);
    }

    void easterYearSolvesTheStory() {
        // The first later leap year that starts on a Friday and has Easter on 27 March.
        int year = 2017;
        while (!(QDate::isLeapYear(year) && QDate(year, 1, 1).dayOfWeek() == Qt::Friday &&
                 easterSunday(year) == QDate(year, 3, 27)))
            ++year;
        QCOMPARE(year, TfrmOstern::Year);
    }

    void message_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::newRow("right") << "WEIHNACHTSSTERNE" << 1;
        QTest::newRow("lower case") << "weihnachtssterne" << 3;
        QTest::newRow("mixed case") << "Weihnachtssterne" << 3;
        QTest::newRow("with blank") << "WEIHNACHTS STERNE" << 3;
        QTest::newRow("shifted form") << "_MQPVIKP\\[[\\MZVM" << 3;
        QTest::newRow("umlauts") << "WÄIHNACHTSSTERNE" << 3;
        QTest::newRow("very long") << QString(1000, 'W') << 3;
    }
    // Only the exact upper-case word is accepted. Lower or mixed case, an inner blank, an umlaut,
    // an overlong entry or the shifted row are all wrong.
    void message() {
        QFETCH(QString, typed);
        QFETCH(int, result);
        TfrmKrypto form;
        form.show();
        // abbildung sits directly above Image1, both 412 by 216, filling rows 16 to 447.
        QCOMPARE(form.abbildung->geometry(), QRect(16, 16, 412, 216));
        QCOMPARE(form.Image1->geometry(), QRect(16, 232, 412, 216));
        QCOMPARE(answer(form, form.edInput, typed), result);
        QCOMPARE(form.ResultMessage, result == 1 ? QStringLiteral("Das ist die Nachricht!")
                                                 : QStringLiteral("Das ist nicht die Nachricht!"));
    }

    // The expected bytes match each character code rising by 8 and keeping only its low byte: 0x41
    // becomes 0x49, 0xFF becomes 0x07 and 0xF8 becomes 0x00. storedMessage holds 16 bytes, as many
    // as the letters of the accepted answer.
    void shiftWrapsAround() {
        QCOMPARE(TfrmKrypto::shiftedAnswer(QStringLiteral("A\u00FF\u00F8")),
                 QByteArray("I\x07\x00", 3));
        QCOMPARE(TfrmKrypto::storedMessage().size(), 16);
    }

    // Even with the right word typed, closing the window gives no verdict: result 2 and an empty
    // message.
    void closeBoxGivesNoVerdict() {
        TfrmKrypto form;
        form.show();
        QTest::keyClicks(form.edInput, "WEIHNACHTSSTERNE");
        QTest::keyClick(form.edInput, Qt::Key_Escape); // a stray Escape keeps the window
        QVERIFY(form.isVisible());
        form.close();
        QCOMPARE(form.result(), 2);
        QVERIFY(form.ResultMessage.isEmpty());
    }

private:
    // Gauss's Easter formula (anonymous Gregorian algorithm).
    static QDate easterSunday(int year) {
        // Worked for 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1, g = 6, h = 4, i = 6, k =
        // 0, l = 5, m = 0. The shared sum is 123, so month = 123 / 31 = 3 and day = 123 % 31 + 1 =
        // 31, giving 31 March.
        const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
        const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
        const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
        const int m = (a + 11 * h + 22 * l) / 451;
        const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
        return QDate(year, month, day);
    }
};

ADVENT_TEST_MAIN(RiddlesTest)
#include "tst_riddles.moc"

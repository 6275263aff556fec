/*
 * Runs a jug-pouring puzzle: Kanne holds the litres in jugs A, B and C, Capacity gives their
 * sizes, and six buttons each pour from one fixed jug into another. Each pour moves as much as
 * fits, repaints the jugs into the JugBitmap canvas, and then checks whether any jug holds Goal
 * litres; if one does, the window closes as solved. FormShow fills A and empties the others, and
 * the reset button simply calls FormShow again.
 */
#include "riddles/U_Milch.h"

#include "common/WindowParts.h"

#include <algorithm>

namespace {

const QString SolvedText = QStringLiteral("Die Aufgabe ist gelöst!");

const QStringList TaskText = {
    QStringLiteral("Wichtel Pralinia soll 4 Liter des köstlichen Schokoladenüberzugs abfüllen."),
    QStringLiteral("In einer Kanne A befinden sich 13 Liter flüssige Schokolade. "),
    QStringLiteral("Zum Umfüllen hat sie zwei weitere Kannen, eine mit einem Volumen von 8 Litern, "
                   "die andere "),
    QStringLiteral("mit 5 Litern."),
    QStringLiteral("Ziel ist es, dass sich am Ende in der Kanne C 4 Liter Schokolade befinden."),
};

const QColor Navy(0, 0, 128);
const QColor ChocolateRed(255, 0, 0);
// Heights scale at 15 pixels per litre above the base line at y 300, so the 13-litre outline
// reaches 300 - 20 - 15 * 13 = 85.
constexpr int PixelsPerLitre = 15;
constexpr int JugWidth = 150;
constexpr int JugBottom = 300;

} // namespace

TfrmMilch::TfrmMilch() {
    setObjectName(QStringLiteral("frmMilch"));
    setClientSize(714, 610);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 13));
    PaintBox1 = new platform::PaintBox(this);
    // The box takes the top PaintHeight rows, and the panel built next starts right below it; 393
    // + 217 = 610 is the client height.
    PaintBox1->setGeometry(0, 0, PaintWidth, PaintHeight);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    buildPanel();
    FormCreate();
}

void TfrmMilch::buildPanel() {
    Panel1 = parts::addPanel(this, {0, PaintHeight, 714, 217}, parts::SidePanelGrey);
    Button1 =
        addPourButton({88, 16, 145, 25}, QStringLiteral("Von A nach B"), &TfrmMilch::Button1Click);
    Button2 =
        addPourButton({88, 48, 145, 25}, QStringLiteral("Von A nach C"), &TfrmMilch::Button2Click);
    Button3 =
        addPourButton({280, 16, 145, 25}, QStringLiteral("Von B nach A"), &TfrmMilch::Button3Click);
    Button4 =
        addPourButton({280, 48, 145, 25}, QStringLiteral("Von B nach C"), &TfrmMilch::Button4Click);
    Button5 =
        addPourButton({480, 16, 145, 25}, QStringLiteral("Von C nach A"), &TfrmMilch::Button5Click);
    Button6 =
        addPourButton({480, 48, 145, 25}, QStringLiteral("Von C nach B"), &TfrmMilch::Button6Click);

    Label4 = parts::addLabel(Panel1, 16, 96, QStringLiteral("Aufgabe"));
    Label4->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13, true));
    QPalette navyText = Label4->palette();
    navyText.setColor(QPalette::WindowText, Navy);
    Label4->setPalette(navyText);
    Label4->adjustSize();

    Memo1 = parts::addMemo(Panel1, {88, 96, 593, 81}, TaskText,
                           {.tabStop = false, .background = parts::SidePanelGrey});
    Memo1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    Button7 = parts::addButton(Panel1, {488, 176, 137, 25}, QStringLiteral("Zurücksetzen"));
    // Reset reuses FormShow, so TTaskForm::FormShow also runs on every reset.
    connect(Button7, &QPushButton::clicked, this, &TfrmMilch::FormShow);
}

QPushButton *TfrmMilch::addPourButton(const QRect &geometry, const QString &caption,
                                      void (TfrmMilch::*handler)()) {
    QPushButton *button = parts::addButton(Panel1, geometry, caption);
    // The clicked signal's bool argument is dropped, because each handler takes no arguments.
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void TfrmMilch::FormShow() {
    TTaskForm::FormShow();
    // A starts full and B and C start empty; every pour keeps the total at 13.
    Kanne = {Capacity[JugA], 0, 0};
    PaintBox1Paint();
}

void TfrmMilch::Button1Click() {
    Umfuellen(JugA, JugB);
}

void TfrmMilch::Button2Click() {
    Umfuellen(JugA, JugC);
}

void TfrmMilch::Button3Click() {
    Umfuellen(JugB, JugA);
}

void TfrmMilch::Button4Click() {
    Umfuellen(JugB, JugC);
}

void TfrmMilch::Button5Click() {
    Umfuellen(JugC, JugA);
}

void TfrmMilch::Button6Click() {
    Umfuellen(JugC, JugB);
}

void TfrmMilch::Umfuellen(int s, int t) {
    // The amount is the smaller of the free room in t and the contents of s. For example, pouring
    // full A into empty B gives min(8 - 0, 13) = 8 and leaves 5 in A. An empty source or a full
    // target moves 0 but still repaints and evaluates.
    const int amount = std::min(Capacity[t] - Kanne[t], Kanne[s]);
    Kanne[t] += amount;
    Kanne[s] -= amount;
    PaintBox1Paint();
    auswertung();
}

void TfrmMilch::auswertung() {
    // Any of the three jugs holding Goal litres ends the window.
    if (std::find(Kanne.begin(), Kanne.end(), Goal) == Kanne.end())
        return;
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

void TfrmMilch::PaintBox1Paint() {
    JugBitmap.setBrushStyle(platform::BrushStyle::Solid);
    // The whole canvas is cleared to white on every paint before the letter font is set.
    JugBitmap.fill(Qt::white);
    JugBitmap.setFontName(QStringLiteral("Verdana"));
    JugBitmap.setFontSize(32);
    JugBitmap.setFontBold(true);
    JugBitmap.setFontColor(Qt::black);
    drawJug(80, JugA, QStringLiteral("A"));
    drawJug(280, JugB, QStringLiteral("B"));
    drawJug(480, JugC, QStringLiteral("C"));
    PaintBox1->drawImage(0, 0, JugBitmap);
}

void TfrmMilch::drawJug(int x, int jug, const QString &letter) {
    const int litres = Kanne[jug];
    JugBitmap.setBrushColor(Qt::white);
    JugBitmap.setPenColor(Qt::black);
    // The outline stands 20 pixels above the capacity line; for C, with 5 litres, its top is 300 -
    // 20 - 75 = 205.
    JugBitmap.rectangle(x, JugBottom - 20 - PixelsPerLitre * Capacity[jug], x + JugWidth,
                        JugBottom);
    drawCentred(x + JugWidth / 2, 320, QString::number(litres));
    drawCentred(x + JugWidth / 2, 20, letter);
    JugBitmap.setBrushColor(ChocolateRed);
    JugBitmap.setPenColor(ChocolateRed);
    // The fill sits one pixel inside the outline; for example, 3 litres spans y 300 - 1 - 45 = 254
    // down to 299.
    JugBitmap.rectangle(x + 1, JugBottom - 1 - PixelsPerLitre * litres, x + JugWidth - 1,
                        JugBottom - 1);
}

void TfrmMilch::drawCentred(int centreX, int y, const QString &text) {
    // Half the text width is taken off the centre x, so the text is centred horizontally.
    JugBitmap.textOut(centreX - JugBitmap.textWidth(text) / 2, y, text);
}

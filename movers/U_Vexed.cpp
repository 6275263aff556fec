#include "movers/U_Vexed.h"

#include "common/WindowParts.h"
#include "platform/Resources.h"

#include <QCoreApplication>

namespace {

const QString LevelName = QStringLiteral("vexed_level");
const QString WallName = QStringLiteral("vexed_wall");
const QString SolvedText = QStringLiteral("Gratulation! Alle Geschenke sind bei den \"Kindern\"!");
constexpr int VanishSteps = 32;

const QStringList TaskText = {
    QStringLiteral("Das neue Geschenke-"),
    QStringLiteral("Transportsystem des "),
    QStringLiteral("Weihnachtsmanns "),
    QStringLiteral("\"teleportiert\" die "),
    QStringLiteral("Geschenke mit der "),
    QStringLiteral("gleichen Adresse, wenn "),
    QStringLiteral("diese unmittelbar neben "),
    QStringLiteral("oder übereinander liegen."),
    QStringLiteral("Leider ist das Lager "),
    QStringLiteral("schlecht eingeräumt. "),
    QStringLiteral("Aufgabe ist es, alle "),
    QStringLiteral("Geschenke zu senden."),
    QString(),
    QStringLiteral("Kein Geschenk darf "),
    QStringLiteral("vergessen werden, sonst "),
    QStringLiteral("ist ein \"Kind\" sehr traurig."),
    QString(),
    QStringLiteral("Die Geschenke werden mit "),
    QStringLiteral("der Maus nach links oder "),
    QStringLiteral("rechts verschoben."),
    QStringLiteral("Nach unten fallen die "),
    QStringLiteral("Päckchen, wenn sich unter "),
    QStringLiteral("ihnen ein leeres Feld "),
    QStringLiteral("befindet."),
};

} // namespace

TfrmVexed::TfrmVexed() : Wall(platform::loadPicture(WallName)) {
    setObjectName(QStringLiteral("frmVexed"));
    setClientSize(976, 627);
    buildPanel();
    Pbox1 = new platform::PaintBox(this);
    Pbox1->setGeometry(193, 0, PaintWidth, PaintHeight);
    Pbox1->OnPaint = [this] { Pbox1Paint(); };
    Pbox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        Pbox1MouseDown(button, shift, x, y);
    };
    Pbox1->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        Pbox1MouseMove(shift, x, y);
    };
    Pbox1->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        Pbox1MouseUp(button, shift, x, y);
    };
    Image1 = parts::addPicture(this, {240, 544, 64, 64}, Wall);
    Image1->hide();
    btnZurueck->setFocus();
    FormCreate();
}

void TfrmVexed::buildPanel() {
    Panel1 = parts::addPanel(this, {0, 0, 193, 627}, parts::SidePanelGrey);
    Panel1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    btnZurueck = parts::addButton(Panel1, {28, 32, 137, 25}, QStringLiteral("Zurücksetzen"));
    connect(btnZurueck, &QPushButton::clicked, this, guarded(&TfrmVexed::D2Click));

    Memo1 =
        parts::addMemo(Panel1, {8, 78, 177, 377}, TaskText,
                       {.readOnly = false, .tabStop = false, .background = parts::SidePanelGrey});
}

void TfrmVexed::FormShow() {
    TTaskForm::FormShow();
    D2Click();
}

void TfrmVexed::FormClose() {
    closing_ = true;
    TTaskForm::FormClose();
}

void TfrmVexed::D2Click() {
    if (animating_)
        return;
    Game->load(platform::loadResourceLines(LevelName));
    Pbox1Paint();
}

void TfrmVexed::Pbox1Paint() {
    Game->paint(OffScreen, Wall);
    Pbox1->drawImage(0, 0, OffScreen);
}

void TfrmVexed::Pbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!animating_)
        Game->press(storeGeometry().cellAt(x, y));
}

void TfrmVexed::Pbox1MouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (animating_ || !Game->Dragging)
        return;
    const QPoint cell = storeGeometry().cellAt(x, y);
    runRules(
        [cell](VexedGame &game, const VexedAnimator &animate) { return game.drag(cell, animate); });
}

void TfrmVexed::Pbox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (animating_) {
        // The button came up while the gift's neighbours were falling: let go afterwards.
        pendingRelease_ = QPoint(x, y);
        return;
    }
    if (!Game->Dragging)
        return;
    const QPoint cell = storeGeometry().cellAt(x, y);
    runRules([cell](VexedGame &game, const VexedAnimator &animate) {
        return game.release(cell, animate);
    });
}

void TfrmVexed::runRules(const Rules &rules) {
    const QPointer<TfrmVexed> form(this);
    const std::shared_ptr<VexedGame> game = Game;
    animating_ = true;
    const bool finished =
        rules(*game, [form](const VexedStep &step) { return showStep(form, step); });
    if (!form)
        return;
    animating_ = false;
    if (!finished)
        return;
    if (!Game->Dragging && Game->solved()) {
        ResultMessage = SolvedText;
        setModalResult(mrOk);
        return;
    }
    if (pendingRelease_) {
        const QPoint release = *pendingRelease_;
        pendingRelease_.reset();
        Pbox1MouseUp(Qt::LeftButton, Qt::NoModifier, release.x(), release.y());
    }
}

bool TfrmVexed::letEventsThrough(const QPointer<TfrmVexed> &form) {
    QCoreApplication::processEvents();
    return form && !form->closing_;
}

bool TfrmVexed::showStep(const QPointer<TfrmVexed> &form, const VexedStep &step) {
    if (!form || form->closing_)
        return false;
    if (step.kind == VexedStep::Vanish)
        return showVanishing(form, step);
    form->Pbox1Paint();
    return letEventsThrough(form);
}

bool TfrmVexed::showVanishing(const QPointer<TfrmVexed> &form, const VexedStep &step) {
    // Growing white squares over the gift, drawn over what the screen shows.
    const QPoint centre = form->storeGeometry().cellCentre(step.col, step.row);
    platform::Canvas screen(form->OffScreen);
    screen.setPenStyle(platform::PenStyle::Solid);
    screen.setPenColor(Qt::black);
    screen.setPenWidth(1);
    screen.setBrushStyle(platform::BrushStyle::Solid);
    screen.setBrushColor(Qt::white);
    for (int k = 1; k <= VanishSteps; ++k) {
        screen.rectangle(centre.x() - k, centre.y() - k, centre.x() + k + 1, centre.y() + k + 1);
        form->Pbox1->drawImage(0, 0, screen);
        if (!letEventsThrough(form))
            return false;
    }
    return true;
}

/*
 * Drives one window with random mouse and keyboard input, fed in at the window system's entry
 * points so that Qt routes each event as it would a player's. act picks one action method by
 * weight. Each action chooses its target and position from the shared generator, sends events
 * through sendMouse or sendKey, and returns a line for the log. sendMouse keeps heldButtons_,
 * pointer_ and timestamp_, and the key actions keep heldKeys_, so drags, held keys and repeats
 * span several act calls until releaseAll lets go.
 */
#include "tests/harness/RandomInput.h"

#include "tests/harness/RandomText.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <array>

QT_BEGIN_NAMESPACE
// The window system's entry points that Qt Test declares for simulated input.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace harness {
namespace {

// text is what the key event carries as typed characters, empty for keys that type nothing.
struct Key {
    int code;
    const char *text;
};

// The keys the windows bind (arrows, Enter, Space, the menu key, the boards' letters: F for the
// next free tile, N, P, R, M for pieces, A to D for pegs) and the keys a player hits anyway.
constexpr std::array<Key, 35> keys{{
    {Qt::Key_Left, ""},       {Qt::Key_Right, ""},      {Qt::Key_Up, ""},
    {Qt::Key_Down, ""},       {Qt::Key_Left, ""},       {Qt::Key_Right, ""},
    {Qt::Key_Up, ""},         {Qt::Key_Down, ""},       {Qt::Key_Return, "\r"},
    {Qt::Key_Enter, "\r"},    {Qt::Key_Escape, "\x1b"}, {Qt::Key_Space, " "},
    {Qt::Key_Tab, "\t"},      {Qt::Key_Backtab, ""},    {Qt::Key_Backspace, "\b"},
    {Qt::Key_Delete, "\x7f"}, {Qt::Key_Home, ""},       {Qt::Key_End, ""},
    {Qt::Key_PageUp, ""},     {Qt::Key_PageDown, ""},   {Qt::Key_Insert, ""},
    {Qt::Key_F1, ""},         {Qt::Key_F2, ""},         {Qt::Key_Plus, "+"},
    {Qt::Key_Minus, "-"},     {Qt::Key_A, "a"},         {Qt::Key_B, "b"},
    {Qt::Key_C, "c"},         {Qt::Key_D, "d"},         {Qt::Key_N, "n"},
    {Qt::Key_P, "p"},         {Qt::Key_R, "r"},         {Qt::Key_M, "m"},
    {Qt::Key_F, "f"},         {Qt::Key_Menu, ""},
}};

// pressShortcut sends these with no text, so only the key code and the modifiers reach the widget.
struct Shortcut {
    int code;
    Qt::KeyboardModifiers modifiers;
};

constexpr std::array<Shortcut, 12> shortcuts{{
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_N, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Space, Qt::ShiftModifier},
    {Qt::Key_Return, Qt::ControlModifier},
    {Qt::Key_F4, Qt::AltModifier},
    {Qt::Key_Tab, Qt::ControlModifier},
}};

// Targets for typeIntoEdit: any widget of these classes, whether or not it is read-only or, for a
// combo box, editable.
bool isEdit(const QWidget *widget) {
    return qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QComboBox *>(widget);
}

QString keyName(int code) {
    return QKeySequence(code).toString();
}

// Up to 40 characters pass unchanged; a 100-character text becomes its first 40, an ellipsis and
// (100).
QString shortened(const QString &text) {
    constexpr int shown = 40;
    return text.size() <= shown ? text
                                : text.left(shown) + QStringLiteral("… (%1)").arg(text.size());
}

} // namespace

// window_ is a QPointer, so it reads null once the window is destroyed: the actions that search
// for children then return an empty description, and sendMouse and sendKey send nothing. The
// generator is borrowed and must outlive this object.
RandomInput::RandomInput(QWidget &window, std::mt19937 &rng) : window_(&window), rng_(rng) {}

QString RandomInput::act() {
    using Action = QString (RandomInput::*)();
    struct Weighted {
        int weight;
        Action action;
    };
    static constexpr std::array<Weighted, 13> actions{{
        {12, &RandomInput::pressMouse},
        {16, &RandomInput::moveMouse},
        {10, &RandomInput::releaseMouse},
        {12, &RandomInput::clickAnywhere},
        {3, &RandomInput::doubleClick},
        {8, &RandomInput::clickButton},
        {8, &RandomInput::clickChild},
        {16, &RandomInput::tapKey},
        {4, &RandomInput::holdKey},
        {4, &RandomInput::releaseKey},
        {3, &RandomInput::repeatKey},
        {5, &RandomInput::typeIntoEdit},
        {2, &RandomInput::pressShortcut},
    }};
    // The weights sum to 103, and each entry takes the next slice of that size. For roll 30: past
    // pressMouse's 12 (18 left), past moveMouse's 16 (2 left), under releaseMouse's 10, so
    // releaseMouse runs.
    int total = 0;
    for (const Weighted &entry : actions)
        total += entry.weight;
    int roll = randomInt(0, total - 1);
    for (const Weighted &entry : actions) {
        if (roll < entry.weight)
            return (this->*entry.action)();
        roll -= entry.weight;
    }
    // Not reached: roll is always below the sum of the weights the loop subtracts.
    return {};
}

// Buttons are released at the last pointer position, so no move comes first; keys are released in
// reverse order of pressing.
void RandomInput::releaseAll() {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (heldButtons_.testFlag(button))
            sendMouse(QEvent::MouseButtonRelease, pointer_, button);
    while (!heldKeys_.empty()) {
        sendKey(QEvent::KeyRelease, heldKeys_.back(), QString());
        heldKeys_.pop_back();
    }
}

QString RandomInput::pressMouse() {
    const Qt::MouseButton button = randomButton();
    const QPoint pos = randomPoint();
    sendMouse(QEvent::MouseButtonPress, pos, button);
    return QStringLiteral("press %1 at %2,%3").arg(int(button)).arg(pos.x()).arg(pos.y());
}

// The step starts from pointer_, the last position sent, so it can drift past the window's edges;
// heldButtons_ goes with it as the button state, which makes the move a drag while a button is
// held.
QString RandomInput::moveMouse() {
    // Mostly small steps, as a drag goes; now and then a jump.
    const QPoint pos = randomInt(0, 3) == 0
                           ? randomPoint()
                           : pointer_ + QPoint(randomInt(-30, 30), randomInt(-30, 30));
    sendMouse(QEvent::MouseMove, pos, Qt::NoButton);
    return QStringLiteral("move to %1,%2 with buttons %3")
        .arg(pos.x())
        .arg(pos.y())
        .arg(int(heldButtons_));
}

// Half the time this releases at the current pointer, as a drag ends. The button need not be held;
// a release of an unheld button is sent anyway.
QString RandomInput::releaseMouse() {
    const Qt::MouseButton button = randomButton();
    const QPoint pos = randomInt(0, 1) == 0 ? pointer_ : randomPoint();
    sendMouse(QEvent::MouseButtonRelease, pos, button);
    return QStringLiteral("release %1 at %2,%3").arg(int(button)).arg(pos.x()).arg(pos.y());
}

QString RandomInput::clickAnywhere() {
    const Qt::MouseButton button = randomButton();
    const QPoint pos = randomPoint();
    sendMouse(QEvent::MouseButtonPress, pos, button);
    sendMouse(QEvent::MouseButtonRelease, pos, button);
    return QStringLiteral("click %1 at %2,%3").arg(int(button)).arg(pos.x()).arg(pos.y());
}

// Each of the four events advances the timestamp by a random gap, so the second press counts as a
// double click only when those gaps come out short.
QString RandomInput::doubleClick() {
    const QPoint pos = randomPoint();
    for (int i = 0; i < 2; ++i) {
        sendMouse(QEvent::MouseButtonPress, pos, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton);
    }
    return QStringLiteral("double click at %1,%2").arg(pos.x()).arg(pos.y());
}

// findChildren searches every depth. When no button is visible and enabled, this clicks a random
// point instead.
QString RandomInput::clickButton() {
    if (!window_)
        return {};
    QList<QWidget *> buttons;
    for (QAbstractButton *button : window_->findChildren<QAbstractButton *>())
        buttons << button;
    QWidget *button = randomVisibleChild(buttons);
    if (!button)
        return clickAnywhere();
    const QPoint pos = centreOf(*button);
    sendMouse(QEvent::MouseButtonPress, pos, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton);
    return QStringLiteral("click button \"%1\"")
        .arg(static_cast<QAbstractButton *>(button)->text());
}

// Any visible, enabled descendant, containers included. The jitter of up to 8 pixels can put a
// small widget's click on its neighbour or its parent.
QString RandomInput::clickChild() {
    if (!window_)
        return {};
    QWidget *child = randomVisibleChild(window_->findChildren<QWidget *>());
    if (!child)
        return clickAnywhere();
    const QPoint pos = centreOf(*child) + QPoint(randomInt(-8, 8), randomInt(-8, 8));
    sendMouse(QEvent::MouseButtonPress, pos, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton);
    return QStringLiteral("click %1 \"%2\" near its centre")
        .arg(QLatin1String(child->metaObject()->className()), child->objectName());
}

// Picked uniformly from a table that lists the four arrows twice, so an arrow comes up 8 times in
// 35.
QString RandomInput::tapKey() {
    const Key &key = keys[randomInt(0, int(keys.size()) - 1)];
    const QString text = QString::fromLatin1(key.text);
    sendKey(QEvent::KeyPress, key.code, text);
    sendKey(QEvent::KeyRelease, key.code, text);
    return QStringLiteral("tap %1").arg(keyName(key.code));
}

// The same arrow can be held twice; it then has two entries, each released once.
QString RandomInput::holdKey() {
    const Key &key = keys[randomInt(0, 7)]; // the arrows
    sendKey(QEvent::KeyPress, key.code, QString());
    heldKeys_.push_back(key.code);
    return QStringLiteral("hold %1").arg(keyName(key.code));
}

// With nothing held this taps a key instead. Otherwise it releases any held key, not just the
// latest.
QString RandomInput::releaseKey() {
    if (heldKeys_.empty())
        return tapKey();
    const auto held = heldKeys_.begin() + randomInt(0, int(heldKeys_.size()) - 1);
    const int code = *held;
    heldKeys_.erase(held);
    sendKey(QEvent::KeyRelease, code, QString());
    return QStringLiteral("release %1").arg(keyName(code));
}

// This is an auto-repeat press with no release, as a key held down sends. With nothing held, it
// holds an arrow and reports that instead.
QString RandomInput::repeatKey() {
    if (heldKeys_.empty())
        return holdKey();
    const int code = heldKeys_[randomInt(0, int(heldKeys_.size()) - 1)];
    sendKey(QEvent::KeyPress, code, QString(), Qt::NoModifier, true);
    return QStringLiteral("repeat %1").arg(keyName(code));
}

// The click moves the focus to the edit for widgets that take the focus on a click. With no
// visible, enabled edit, the text goes wherever the focus already is.
QString RandomInput::typeIntoEdit() {
    if (!window_)
        return {};
    QList<QWidget *> edits;
    for (QWidget *child : window_->findChildren<QWidget *>())
        if (isEdit(child))
            edits << child;
    QWidget *edit = randomVisibleChild(edits);
    if (edit) {
        const QPoint pos = centreOf(*edit);
        sendMouse(QEvent::MouseButtonPress, pos, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton);
    }
    const QString text = randomText(rng_);
    // One text in five is pasted: the clipboard is overwritten, and Ctrl+V is sent with no text.
    if (randomInt(0, 4) == 0) {
        QGuiApplication::clipboard()->setText(text);
        sendKey(QEvent::KeyPress, Qt::Key_V, QString(), Qt::ControlModifier);
        sendKey(QEvent::KeyRelease, Qt::Key_V, QString(), Qt::ControlModifier);
        return QStringLiteral("paste \"%1\"").arg(shortened(text));
    }
    if (text.size() > 12) {
        // A long text arrives in one event, as an input method commits it.
        sendKey(QEvent::KeyPress, Qt::Key_unknown, text);
        sendKey(QEvent::KeyRelease, Qt::Key_unknown, text);
    } else {
        // Each QChar becomes one Key_unknown press and release, so only the text identifies it. A
        // character outside the basic plane arrives as the two halves of its surrogate pair, in
        // separate events.
        for (const QChar c : text) {
            sendKey(QEvent::KeyPress, Qt::Key_unknown, QString(c));
            sendKey(QEvent::KeyRelease, Qt::Key_unknown, QString(c));
        }
    }
    return QStringLiteral("type \"%1\"").arg(shortened(text));
}

QString RandomInput::pressShortcut() {
    const Shortcut &shortcut = shortcuts[randomInt(0, int(shortcuts.size()) - 1)];
    sendKey(QEvent::KeyPress, shortcut.code, QString(), shortcut.modifiers);
    sendKey(QEvent::KeyRelease, shortcut.code, QString(), shortcut.modifiers);
    return QStringLiteral("shortcut %1")
        .arg(QKeySequence(QKeyCombination(shortcut.modifiers, Qt::Key(shortcut.code))).toString());
}

// Coordinates are local to the window. For a 300 by 200 window, x falls in -200..499 and y in
// -200..399 with the margin, and in 0..299 and 0..199 without it.
QPoint RandomInput::randomPoint() {
    if (!window_)
        return {};
    // One in six lands outside the window.
    const int margin = randomInt(0, 5) == 0 ? 200 : 0;
    return {randomInt(-margin, window_->width() - 1 + margin),
            randomInt(-margin, window_->height() - 1 + margin)};
}

// Window coordinates, the frame in which events are sent; every caller has checked window_ first.
QPoint RandomInput::centreOf(const QWidget &child) const {
    return child.mapTo(window_.data(), child.rect().center());
}

// Rolls 0 to 6 give left, 7 and 8 right, and 9 middle: 70, 20 and 10 percent.
Qt::MouseButton RandomInput::randomButton() {
    const int roll = randomInt(0, 9);
    return roll < 7 ? Qt::LeftButton : roll < 9 ? Qt::RightButton : Qt::MiddleButton;
}

// Without a native window nothing changes and nothing is sent. The held set is updated before
// sending, so the state of a press already includes its button and the state of a release no
// longer does.
void RandomInput::sendMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button) {
    if (!window_ || !window_->windowHandle())
        return;
    if (type == QEvent::MouseButtonPress)
        heldButtons_ |= button;
    else if (type == QEvent::MouseButtonRelease)
        heldButtons_ &= ~Qt::MouseButtons(button);
    pointer_ = pos;
    // Now and then quick enough for the toolkit to see a double click.
    timestamp_ += randomInt(0, 3) == 0 ? randomInt(1, 100) : randomInt(500, 3000);
    qt_handleMouseEvent(window_->windowHandle(), pos, window_->mapToGlobal(pos), heldButtons_,
                        button, type, Qt::NoModifier, timestamp_);
}

// The repeat count is always 1; Qt delivers the event to the focus widget.
void RandomInput::sendKey(QEvent::Type type, int key, const QString &text,
                          Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    if (!window_ || !window_->windowHandle())
        return;
    qt_handleKeyEvent(window_->windowHandle(), type, key, modifiers, text, autoRepeat, 1);
}

// Returns null when no candidate is visible and enabled; each caller has its own fallback.
QWidget *RandomInput::randomVisibleChild(const QList<QWidget *> &candidates) {
    QList<QWidget *> visible;
    for (QWidget *widget : candidates)
        if (widget->isVisible() && widget->isEnabled())
            visible << widget;
    if (visible.isEmpty())
        return nullptr;
    return visible.at(randomInt(0, int(visible.size()) - 1));
}

// Both bounds are inclusive; the distribution requires that low not exceed high.
int RandomInput::randomInt(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

} // namespace harness

/*
 * Builds what accessibility tools see of a paint box that has a BoardCursor as a direct child. A
 * factory, installed once, makes a table interface for such a box. Its children are lightweight
 * cell interfaces that ask the cursor for their name, description, rectangle and focus on every
 * call, so they never hold stale text. Cells are made and registered only when first asked for,
 * and the board interface deletes them when it goes. exposeBoard drops any plain interface cached
 * earlier, so that the next query for the box goes through the factory.
 */
#include "common/BoardAccessible.h"

#include "common/BoardCursor.h"
#include "platform/PaintBox.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace keyboard {

namespace {

// Searches direct children only and returns null when the box has none.
BoardCursor *cursorOf(const platform::PaintBox &box) {
    return box.findChild<BoardCursor *>(QString(), Qt::FindDirectChildrenOnly);
}

// One place of the board. It has no object of its own: it asks the cursor each time, so its
// name always tells what the place holds now.
class PlaceAccessible : public QAccessibleInterface {
public:
    // The cursor is held through a QPointer, so once the cursor is destroyed isValid turns false
    // and every query answers empty or null instead of touching freed memory.
    PlaceAccessible(BoardCursor &cursor, int index) : cursor_(&cursor), index_(index) {}

    bool isValid() const override { return cursor_ != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        return cursor_ ? cursor_->box().window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return cursor_ ? QAccessible::queryAccessibleInterface(&cursor_->box()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (!cursor_)
            return {};
        // The index is turned into a place on every call, so the text follows whatever the place
        // holds at that moment.
        const QPoint place = cursor_->placeAt(index_);
        if (kind == QAccessible::Name)
            return cursor_->nameOf(place);
        if (kind == QAccessible::Description && cursor_->Description)
            return cursor_->Description(place);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!cursor_ || !cursor_->PlaceRect)
            return {};
        const QRect local = cursor_->PlaceRect(cursor_->placeAt(index_));
        // PlaceRect works in box-local pixels; accessibility wants screen coordinates, so only the
        // top-left corner is mapped and the size is kept.
        return {cursor_->box().mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        if (cursor_) {
            // A cell reports focus only while the box holds keyboard focus and the cursor's place
            // is this cell's index.
            state.focused =
                cursor_->box().hasFocus() && cursor_->indexOf(cursor_->place()) == index_;
            state.invisible = !cursor_->box().isVisible();
        }
        return state;
    }

private:
    QPointer<BoardCursor> cursor_;
    int index_;
};

// The board: its children are the places, made when first asked for and kept registered so
// that events can name them.
class BoardInterface : public QAccessibleWidget {
public:
    // One id slot per place, taken from the cursor's size at construction (9 columns by 9 rows
    // gives 81 slots); 0 marks a cell that is not registered yet.
    BoardInterface(platform::PaintBox &box, BoardCursor &cursor)
        : QAccessibleWidget(&box, QAccessible::Table), cursor_(&cursor),
          places_(cursor.columns() * cursor.rows(), 0) {}

    ~BoardInterface() override {
        // Unregisters every cell that was made, so Qt's registry keeps no cell that outlives its
        // board.
        for (const QAccessible::Id id : places_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(places_.size()); }

    QAccessibleInterface *child(int index) const override {
        if (!cursor_ || index < 0 || index >= childCount())
            return nullptr;
        // A reference into the mutable vector, so the const child() can store the id it registers.
        QAccessible::Id &id = places_[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new PlaceAccessible(*cursor_, index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        // Only registered slots are compared; a cell that was never made cannot be the one asked
        // about.
        for (int i = 0; i < childCount(); ++i)
            if (places_[i] && QAccessible::accessibleInterface(places_[i]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface *focusChild() const override {
        if (!cursor_ || !cursor_->box().hasFocus())
            return nullptr;
        return child(cursor_->indexOf(cursor_->place()));
    }

    // Scans every place, creating cells on the way; x and y are screen coordinates, the same space
    // rect() reports in.
    QAccessibleInterface *childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *place = child(i);
            if (place && place->rect().contains(x, y))
                return place;
        }
        return nullptr;
    }

private:
    QPointer<BoardCursor> cursor_;
    mutable std::vector<QAccessible::Id> places_;
};

QAccessibleInterface *boardFactory(const QString &, QObject *object) {
    auto *box = qobject_cast<platform::PaintBox *>(object);
    BoardCursor *cursor = box ? cursorOf(*box) : nullptr;
    // Returning null for any object that is not a paint box with a cursor leaves that object to
    // Qt's other factories.
    return cursor ? new BoardInterface(*box, *cursor) : nullptr;
}

} // namespace

void exposeBoard(platform::PaintBox &box) {
    // A function-local static runs its initializer once per process, so the factory is installed a
    // single time however many boards call this.
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    Q_UNUSED(installed);
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(&box);
    // A plain interface may have been cached before the cursor existed; deleting it makes the next
    // query reach the factory. An existing BoardInterface is kept.
    if (known && !dynamic_cast<BoardInterface *>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace keyboard

#include "tests/harness/QtOwnTimers.h"

#include "tests/harness/ObjectRegistry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

QT_BEGIN_NAMESPACE
// The font cache of the calling thread: QtGui exports it, no public interface names it.
class Q_GUI_EXPORT QFontCache : public QObject {
public:
    static QFontCache *instance();
};
QT_END_NAMESPACE

namespace harness {
namespace {

// The pixmap cache is a hidden global that starts its flush timer with its first pixmap; before
// any window it is the only object besides the application with a timer.
std::set<const QObject *> objectsWithTimersBesidesTheApplication() {
    std::set<const QObject *> found;
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (const auto &[object, born] : objects::aliveInThisThread())
        if (object != qApp && !dispatcher->registeredTimers(object).isEmpty())
            found.insert(object);
    return found;
}

bool isTooltipDelay(int interval) {
    const QStyle *style = QApplication::style();
    return interval == style->styleHint(QStyle::SH_ToolTip_WakeUpDelay) ||
           interval == style->styleHint(QStyle::SH_ToolTip_FallAsleepDelay);
}

} // namespace

QtOwnTimers::QtOwnTimers() {
    QPixmapCache::insert(QStringLiteral("random play"), QPixmap(1, 1));
    caches_ = objectsWithTimersBesidesTheApplication();
    caches_.insert(QFontCache::instance());
}

bool QtOwnTimers::owns(const QObject &object, int interval) const {
    // A mouse move wakes tooltips after the style's delay, and they fall asleep after another.
    if (&object == qApp)
        return isTooltipDelay(interval);
    return caches_.count(&object) > 0;
}

} // namespace harness

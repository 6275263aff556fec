#pragma once

#include <QStringList>
#include <QtMessageHandler>

namespace harness {

// Catches every Qt warning, critical and fatal message while it lives (they still reach the
// test log): random play fails on any of them.
class WarningTrap {
public:
    WarningTrap();
    ~WarningTrap();
    WarningTrap(const WarningTrap &) = delete;
    WarningTrap &operator=(const WarningTrap &) = delete;

    bool caughtAny() const;
    QStringList caught() const;
    void clear();

private:
    QtMessageHandler previous_;
};

} // namespace harness

#pragma once

#include "platform/ProgramFonts.h"

#include <QApplication>
#include <QStringList>

// The application object: the classic light palette, the font substitutions, Qt's German
// texts, the key-state filter, freed memory kept for reuse, and the toolkit's error box for
// exceptions that leave a handler.
namespace platform {

// ProgramFonts comes first so that the fonts are narrowed before Qt looks at any.
class Application : private ProgramFonts, public QApplication {
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    // An error raised while a widget paints or a timer ticks: its box would run an event loop
    // inside the paint (or open again at every tick), so it is shown once, after the event.
    void showAfterwards(const QString &text);

    QStringList deferredShown_;
};

// Maps the old font names to installed fonts ("Verdana" to DejaVu Sans, "Arial" to Liberation
// Sans, the symbol fonts to DejaVu Sans). Called by Application; the art program needs none.
void installFontSubstitutions();

} // namespace platform

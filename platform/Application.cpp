#include "platform/Application.h"

#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/Memory.h"

#include <QAbstractScrollArea>
#include <QFocusFrame>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <algorithm>
#include <exception>
#include <vector>

namespace platform {
namespace {

// The classic light look the fixed colours of the boards were chosen against.
QPalette classicPalette() {
    const QColor face(240, 240, 240);
    QPalette pal(Qt::black, face);
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0, 120, 215));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 160, 160));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(160, 160, 160));
    return pal;
}

// The keyboard focus: a 2-px frame along the control's edge, dark enough to stand out against
// the light button face inside it and against the calendar's sky or a window's face around it.
const QColor FocusFrameColour(0, 0, 96);
constexpr int FocusFrameWidth = 2;

void drawFocusFrame(QPainter &painter, const QRect &rect) {
    const QRect inner =
        rect.adjusted(FocusFrameWidth, FocusFrameWidth, -FocusFrameWidth, -FocusFrameWidth);
    painter.save();
    painter.setClipRegion(QRegion(rect).subtracted(QRegion(inner)));
    painter.fillRect(rect, FocusFrameColour);
    painter.restore();
}

bool framesFocus(QStyle::ControlElement element) {
    return element == QStyle::CE_PushButton || element == QStyle::CE_CheckBox ||
           element == QStyle::CE_RadioButton;
}

// Check boxes and radio buttons frame their caption, so the frame leaves their mark whole.
QStyle::SubElement focusFrameArea(QStyle::ControlElement element) {
    switch (element) {
    case QStyle::CE_CheckBox:
        return QStyle::SE_CheckBoxFocusRect;
    case QStyle::CE_RadioButton:
        return QStyle::SE_RadioButtonFocusRect;
    default:
        return QStyle::SE_CustomBase;
    }
}

// Fusion, without the theme's icons on dialog buttons (a message box shows a plain "OK"), and
// with a focus frame that every player sees.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        // A focus frame widget is nothing but the frame.
        if (element == CE_FocusFrame) {
            drawFocusFrame(*painter, option->rect);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!framesFocus(element) || !option->state.testFlag(State_HasFocus))
            return;
        const SubElement area = focusFrameArea(element);
        drawFocusFrame(*painter,
                       area == SE_CustomBase ? option->rect : subElementRect(area, option, widget));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        // Fusion keeps each bevel it draws, keyed also by the palette's identity. Every button
        // holds its own copy of the same colours, so without one shared palette no two buttons
        // of a size would share their bevel.
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button && element == PE_PanelButtonCommand) {
            QStyleOptionButton shared(*button);
            shared.palette = sharedPalette(button->palette);
            QProxyStyle::drawPrimitive(element, &shared, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && option->state.testFlag(State_HasFocus))
            drawFocusFrame(*painter, option->rect);
    }

private:
    const QPalette &sharedPalette(const QPalette &palette) const {
        constexpr size_t MostKept = 16;
        const auto found = std::find(palettes_.begin(), palettes_.end(), palette);
        if (found != palettes_.end())
            return *found;
        if (palettes_.size() >= MostKept)
            palettes_.clear();
        return palettes_.emplace_back(palette);
    }

    mutable std::vector<QPalette> palettes_; // the distinct palettes buttons were drawn with
};

QFont defaultFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

void loadGermanTexts(QApplication &app) {
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// A memo's or list's text covers the whole control, so its frame lies around it: a focus frame
// widget just outside, following the focus.
void frameFocusedScrollAreas(QApplication &app) {
    QObject::connect(&app, &QApplication::focusChanged, &app, [](QWidget *, QWidget *now) {
        static QPointer<QFocusFrame> frame;
        delete frame.data();
        if (auto *area = qobject_cast<QAbstractScrollArea *>(now)) {
            frame = new QFocusFrame(area);
            frame->setWidget(area);
        }
    });
}

} // namespace

void installFontSubstitutions() {
    const QString sans = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitution(QStringLiteral("Verdana"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitution(QStringLiteral("Symbol"), sans);
    QFont::insertSubstitution(QStringLiteral("Wingdings"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    keepFreedMemoryForReuse();
    installFontSubstitutions();
    setStyle(new ClassicStyle);
    setFont(defaultFont());
    setPalette(classicPalette());
    loadGermanTexts(*this);
    installKeyStateFilter(this);
    frameFocusedScrollAreas(*this);
}

bool Application::notify(QObject *receiver, QEvent *event) {
    // As the old toolkit did: an exception that leaves a handler ends that action with an
    // error box, and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint || type == QEvent::Timer || type == QEvent::UpdateRequest)
            showAfterwards(QString::fromUtf8(error.what()));
        else
            showError(error);
    }
    return false;
}

void Application::showAfterwards(const QString &text) {
    if (deferredShown_.contains(text))
        return;
    deferredShown_.append(text);
    QMetaObject::invokeMethod(
        this, [text] { showMessage(text); }, Qt::QueuedConnection);
}

} // namespace platform

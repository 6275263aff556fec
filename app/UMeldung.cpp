/*
 * Builds the fixed-size "Bitte warten..." notice: a white dialog with a title bar and one centred
 * italic line. Nothing here shows it; it is created hidden.
 */
#include "app/UMeldung.h"

TfrmMeldung::TfrmMeldung(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMeldung"));
    setWindowTitle(QStringLiteral("Bitte warten..."));
    setFixedSize(363, 59);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Needed for the white Window colour to be painted as the background.
    setAutoFillBackground(true);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(16);
    setFont(verdana);

    Label1 = new QLabel(QStringLiteral("Die angeforderte Aktion wird bearbeitet."), this);
    QFont italic = verdana;
    italic.setItalic(true);
    Label1->setFont(italic);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(16, 20, 333, 18);
}

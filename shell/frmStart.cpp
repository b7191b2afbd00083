/*
 * Shows a fixed-size black splash window with the title picture and a screen-size notice, centred
 * on the primary screen, and then opens the main menu. A single-shot timer started in the
 * constructor opens the main menu when it fires and then closes the splash. If the splash is
 * closed before that, closeEvent stops the timer and opens the menu itself. Either way the menu
 * opens once, and WA_DeleteOnClose deletes the splash.
 */
#include "shell/frmStart.h"

#include "core/Durations.h"
#include "shell/appDesktop.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

frmStart::frmStart(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Zerolith"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(4920), tw(2085));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    // Layout (twips): title picture centred near the top, the notice below it.
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Image1"));
    m_title->setGeometry(twRect(1237, 240, 2445, 780));
    m_title->setAlignment(Qt::AlignCenter);
    loadPictureInto(m_title, QStringLiteral("\\id\\w-title.imz"));

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("Label1"));
    m_notice->setGeometry(twRect(240, 1140, 4440, 780));
    m_notice->setFont(designFont("Verdana", 8.25, true));
    m_notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_notice->setWordWrap(true);
    m_notice->setText(QStringLiteral(
        "Your screen size should be set to 1024 x 768 or greater. If there are any problems, press ESCAPE to exit."));

    // With no primary screen, the window stays wherever the system placed it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    Timer1.setSingleShot(true);
    Timer1.setInterval(Durations::StartupMs);
    connect(&Timer1, &QTimer::timeout, this, &frmStart::Timer1_Timer);
    Timer1.start();
}

void frmStart::closeEvent(QCloseEvent* event)
{
    // An active timer means the splash closed before its time ran out, so the menu still has to
    // open here.
    if (Timer1.isActive()) {
        Timer1.stop();
        AppDesktop::instance().showMainMenu();
    }
    QWidget::closeEvent(event);
}

void frmStart::Timer1_Timer()
{
    // Stopping first means that closeEvent, reached through close() below, finds the timer
    // inactive and does not open the main menu a second time.
    Timer1.stop();
    // Lets pending events, such as paints and the menu showing, run between the steps.
    QCoreApplication::processEvents();
    AppDesktop::instance().showMainMenu();
    QCoreApplication::processEvents();
    close();
    QCoreApplication::processEvents();
}

/*
 * The about box reads ViewAbout from the shared store when built, tracks the user's choice in
 * m_viewAbout as the check box is clicked, and writes it back in closeEvent, reporting a failed
 * save through the message service. Enter, Return and Escape all go through the OK button, so
 * every keyboard close takes the same path as a click.
 */
#include "frmAbout.h"

#include "AccessibleNames.h"
#include "ChildFrames.h"
#include "MessageService.h"
#include "Named.h"
#include "StartupPreferenceStore.h"
#include "VersionText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A frame without a title on screen, named for a screen reader.
QGroupBox *frameAround(QWidget *content, const QString &name, const QString &spokenName)
{
    // The group box shows no title, so the spoken name is the only label a screen reader gets for
    // it.
    auto *frame = named(new QGroupBox, name);
    frame->setAccessibleName(spokenName);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(content);
    return frame;
}

QLabel *titleLabel()
{
    auto *title = named(new QLabel(QStringLiteral("Kovrane 2004")), QStringLiteral("programTitle"));
    QFont font = title->font();
    // Scaling the current size makes the title 1.6 times the default font, e.g. 9 points become
    // 14.4.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
    return title;
}

QLabel *warningLabel()
{
    auto *warning = named(
        new QLabel(QStringLiteral("Warning: this program is protected by copyright law. Copying or distributing it, "
                                  "or any part of it, without the permission of its owner is against the law and "
                                  "may lead to civil and criminal penalties.")),
        QStringLiteral("copyrightWarning"));
    warning->setWordWrap(true);
    return warning;
}

// An installed program keeps them in the user's own data folder, which a user
// who wants to back them up or start afresh needs to know.
QLabel *settingsLocationLabel(const QString &settingsFile)
{
    auto *location
        = named(new QLabel(QStringLiteral("Your settings are kept in %1").arg(QDir::toNativeSeparators(settingsFile))),
            QStringLiteral("settingsLocation"));
    location->setWordWrap(true);
    // Selectable text lets the user copy the path, which may be too long to retype.
    location->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return location;
}

} // namespace

frmAbout::frmAbout(std::shared_ptr<StartupPreferenceStore> store, MessageService *messages, const QString &settingsFile,
    QWidget *parent)
    : QWidget(parent)
    , m_store(std::move(store))
    , m_messages(messages)
    , m_viewAbout(m_store->viewAbout())
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kovrane 2004..."));

    auto *version = named(new QLabel(programVersionText()), QStringLiteral("Label1(3)"));
    Check1 = named(
        new QCheckBox(QStringLiteral("Do not display this message again on start up")), QStringLiteral("Check1"));
    // The box says "do not show", the preference says "show".
    Check1->setChecked(!m_viewAbout);
    // Using clicked rather than toggled means only the user's clicks change the choice, not the
    // setChecked call above.
    connect(Check1, &QCheckBox::clicked, this, [this](bool ticked) { m_viewAbout = !ticked; });
    QPushButton *ok = namedButton(QStringLiteral("&OK"), QStringLiteral("Command1"));
    ok->setDefault(true);
    // The box opens with the keyboard on OK.
    setFocusProxy(ok);
    m_ok = ok;
    connect(ok, &QPushButton::clicked, this, [this] { closeFrameOf(this); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel());
    layout->addWidget(warningLabel());
    layout->addWidget(frameAround(version, QStringLiteral("Frame1(1)"), QStringLiteral("Version")));
    layout->addWidget(settingsLocationLabel(settingsFile));
    layout->addWidget(frameAround(Check1, QStringLiteral("Frame1(0)"), QStringLiteral("Start-up")));
    layout->addLayout(buttons);
    setFixedWidth(420);
    // Called last, once the layout holds every child widget of the box.
    accessibility::completeAccessibleNames(this);
}

void frmAbout::closeEvent(QCloseEvent *event)
{
    // The save runs on every close, so the choice is written even when the box is closed from its
    // frame rather than by OK.
    if (!m_store->saveViewAbout(m_viewAbout)) {
        m_messages->report(MessageIcon::Error, applicationTitle(),
            QStringLiteral("Your choice whether to show the about box at start-up could not be saved in %1.")
                .arg(QDir::toNativeSeparators(m_store->location())));
    }
    QWidget::closeEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Enter presses OK wherever the focus is in the box; Escape closes it the same way.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // click() emits clicked, so the key closes the box through OK's own handler, just as a
        // mouse press would.
        m_ok->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

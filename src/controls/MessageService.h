#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { None, Error, Information };

// Every modal message of the program goes through one of these, so that a
// test can put a recorder in its place and never block on a modal box.
class MessageService
{
public:
    virtual ~MessageService() = default;

    // Shows the message, waits for the user, then moves the focus to
    // focusAfter (when given), the way every refusal of input ends.
    void report(MessageIcon icon, const QString &title, const QString &text, QWidget *focusAfter = nullptr);

    // Asks a yes/no question; true for yes.
    virtual bool ask(const QString &title, const QString &text) = 0;

protected:
    virtual void present(MessageIcon icon, const QString &title, const QString &text) = 0;
};

// The real thing: a QMessageBox over the active window.
class MessageBoxService : public MessageService
{
public:
    bool ask(const QString &title, const QString &text) override;

protected:
    void present(MessageIcon icon, const QString &title, const QString &text) override;
};

// The title a message box shows when it names none of its own.
QString applicationTitle();

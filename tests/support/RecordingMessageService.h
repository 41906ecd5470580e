#pragma once

#include "MessageService.h"

#include <QString>
#include <vector>

// Stands in for the message boxes: records what would have been shown and
// answers questions with a preset reply, so no test blocks on a modal box.
class RecordingMessageService : public MessageService
{
public:
    struct Message
    {
        MessageIcon icon;
        QString title;
        QString text;
    };

    std::vector<Message> messages;
    bool answer = true;

    bool ask(const QString &title, const QString &text) override
    {
        messages.push_back({MessageIcon::None, title, text});
        return answer;
    }

    const Message &last() const { return messages.back(); }

protected:
    void present(MessageIcon icon, const QString &title, const QString &text) override
    {
        messages.push_back({icon, title, text});
    }
};

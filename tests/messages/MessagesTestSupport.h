#pragma once

#include "data/MessageFiles.h"
#include "platform/settings/Registry.h"

#include <QString>
#include <QStringList>

namespace messagestest {

inline void setAddress(const QString& address)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("msg address"),
                          address);
}

// A message as another workstation sends it, dated today.
inline qint64 send(const QString& sender, const QString& recipient, const QString& text,
                   const QString& subject = QStringLiteral("konu"))
{
    return appendMessage(newMessage(sender, recipient, subject, text));
}

// Every record's text, in file order.
inline QStringList fileTexts()
{
    QStringList texts;
    const MessageFile file;
    for (qint64 number = 1; number <= file.count(); ++number)
        texts.append(file.read(number).text);
    return texts;
}

} // namespace messagestest

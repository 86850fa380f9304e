#pragma once

#include "mail/MailChoices.h"

#include <QList>
#include <QString>
#include <QStringList>

// The chosen persons as the e-mail wizard writes to them: each name sought in the person
// registry (`rsIDCard`) for its salutation and e-mail address.

struct MailPerson {
    QString name;       // as chosen, "*" marks included
    bool found = false; // the name is in the registry
    QString salutation; // `Adressing` as stored; empty when it holds no value
    QString address;    // `email` with blanks trimmed; empty when it holds no value
};

// Each chosen name, in order, with what the registry holds for it (a name no longer there is
// kept with `found` false, so it can be reported).
QList<MailPerson> readMailPersons(const QStringList& chosen);

// The greeting line: the salutation and a blank (only when the salutation, trimmed, is not
// empty), the name without its trailing "*", ",", CR LF.
QString greetingLine(const MailPerson& person);

// The message text of one person: the greeting line before the body when asked for.
QString personalText(const MailPerson& person, const QString& body, bool greeting);

// `Kimeyaz`: the line of recipients shown in the preview: the address of each chosen person
// who is in the registry and has one, joined by " & " for one message per person and by "; "
// for one message to all.
QString Kimeyaz(const QList<MailPerson>& persons, const MailChoices& choices);

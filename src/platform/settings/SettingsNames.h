#pragma once

#include <QString>

// How the settings store spells section and key names in its INI files and how it compares
// them.
namespace registry {

// QSettings reads "/" and "\" in a name as a path into subgroups; a registry name may hold
// them as plain characters, so they (and the escape character itself) are written escaped.
QString encodedName(QString name);
QString decodedName(QString name);

// The form in which two names compare equal as the registry compares them: upper-cased
// character by character.
QString comparableName(const QString& name);

} // namespace registry

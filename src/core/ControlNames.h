#pragma once

#include <QString>

// Control names as the windows compare them: without regard to letter case, so "LKanGrubu" and
// "Lkangrubu" name the same control. Every lookup of a control by a name that may be spelt in
// another case (window captioning, the list fillers) compares through this one rule.

// The form of a control name under which names that differ only in letter case are equal.
QString controlNameKey(const QString& name);

// Whether two control names name the same control.
bool sameControlName(const QString& a, const QString& b);

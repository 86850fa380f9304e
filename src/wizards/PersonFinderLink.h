#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// The patient finder as the wizards' Find button reaches it. The main window, which owns the
// finder and its hidden list of found names `LstBulunan`, registers how to show the finder
// modally over a window; what it returns is what that list holds once the finder has closed,
// however it was closed.
using PersonFinder = std::function<QStringList(QWidget& owner)>;

void setPersonFinder(PersonFinder finder);

// Shows the finder over `owner` and returns the found names; none while no finder is
// registered.
QStringList findPersons(QWidget& owner);

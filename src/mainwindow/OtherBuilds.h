#pragma once

#include <QString>

// Whether this workstation, its slot just taken, may go on starting beside the others that run
// on the data folder. A workstation running another build is named, with both builds, so the
// clinic can update it (the start goes on); one whose build keeps the data in another form
// refuses the start, since the two would damage each other's records. The boxes carry
// `caption`.
bool mayStartBesideOtherBuilds(const QString& caption);

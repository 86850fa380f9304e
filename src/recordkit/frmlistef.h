#pragma once

#include "recordkit/ValueListEditor.h"

#include <QString>

// The editor of one tagged pop-up list of `Corvane Center`, its tag in `Tag`. An entry the
// list holds already in the same letter case is not added again. OK rewrites the tag's rows.
class frmlistef : public ValueListEditor {
    Q_OBJECT

public:
    frmlistef();

    QString Tag;

protected:
    void writeList() override;
};

/*
 * Replaces one tagged list's rows with the edited entries; `Tag` must be set before that.
 */
#include "recordkit/frmlistef.h"

#include "data/ValueLists.h"

#include <QLabel>

frmlistef::frmlistef() : ValueListEditor("frmlistef", true)
{
    Label1->hide();
}

void frmlistef::writeList()
{
    valuelists::rewriteTaggedList(Tag, entries());
}

#pragma once

namespace dao::detail {

class Connection;

// Which version of this layer's rules a file was written under, kept in `_dao_database`.
// A file of an earlier format is brought up to date once, when it is first opened:
//  1: Long binary fields refused the empty text, and text compared without normalising
//     (see TextCollation.h), so indexes on text may be in another order.
//  2: the current format.
void writeFileFormat(Connection& connection);

// Brings a file of an earlier format up to date in one write transaction, keeping every row
// and row id. A file another workstation is writing, or that cannot be written, is left as
// it is and works as before; the next opening tries again.
void upgradeFileFormat(Connection& connection);

} // namespace dao::detail

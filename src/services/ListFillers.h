#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

namespace dao {
class Recordset;
}

// The pick-list fillers. Each is bound to one combo-box name and fills the combo box of that
// name on the window it is given (names compared without regard to letter case), so every
// window that names its combo box alike is served by the same filler. A filler clears the box
// and adds every value of its list in the list's index order, selecting none.
//
// The nine list fillers throw basic::RuntimeError (424, object required) when the window has
// no combo box of their name, before anything is added; a failure of the database reaches the
// caller as dao::DaoError.

void doktorlaridoldur(QWidget& window);     // comdoktor: Doctors of the main database
void dogumyerlerinidoldur(QWidget& window); // comdogumyeri: Place Of Birth
void hastaneleridoldur(QWidget& window);    // comhastane: Hospitals of the main database
void referanslaridoldur(QWidget& window);   // ComRefere: Referance of the person database
void yakinliklaridoldur(QWidget& window);   // comyakinlik: Relationship
void hitaplaridoldur(QWidget& window);      // ComHitap: Adressing
void kurumlaridoldur(QWidget& window);      // ComKurum: Company
void gorevleridoldur(QWidget& window);      // comgorev: Job
void meslekleridoldur(QWidget& window);     // ComMeslek: Profession

// Fills `box` with the values of `field` of every row of a list table, walked through its
// current index ("PrimaryKey"), choosing none and leaving the box's text empty; with
// `leaveTagged`, the rows that begin with "#" (the tagged value lists of other windows) are
// left out.
void fillLookupBox(QComboBox& box, dao::Recordset& list, const QString& field, bool leaveTagged = false);

// The fixed lists: `ComCinsiyet` gets the texts of "kadin" and "Erkek" and an empty line (so
// line 0 is female and line 1 male), `ComKanGrubu` the eight blood groups. Each step is tried
// on its own: a window without one of the boxes still gets the other.
void cinsiyetkangrubudoldur(QWidget& window);

// The items of the two fixed lists, for windows that fill their own boxes the same way.
QStringList sexItems();
QStringList bloodGroupItems();

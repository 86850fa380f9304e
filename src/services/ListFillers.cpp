/*
 * Fills combo boxes from two sources, shared list tables and fixed texts. The nine table fillers
 * look their box up by name and pass it with a global recordset to fillLookupBox, which walks the
 * rows and adds the values in one go. The walk moves the shared recordset's own current row and
 * leaves it past the last one, so a caller must not count on its position afterwards.
 */
#include "services/ListFillers.h"

#include "core/ControlNames.h"
#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "platform/runtime/RuntimeError.h"

#include <QComboBox>
#include <QWidget>

namespace {

constexpr int objectRequired = 424;

// Searches nested children too, at any depth; the first match wins, and nullptr means there is
// none.
QComboBox* findBox(QWidget& window, const QString& name)
{
    for (QComboBox* box : window.findChildren<QComboBox*>())
        if (sameControlName(box->objectName(), name))
            return box;
    return nullptr;
}

QComboBox& requireBox(QWidget& window, const QString& name)
{
    if (QComboBox* box = findBox(window, name))
        return *box;
    throw basic::RuntimeError(objectRequired, QStringLiteral("Object required: %1").arg(name));
}

void fillFromList(QWidget& window, const char* boxName, dao::Recordset& list, const char* fieldName)
{
    fillLookupBox(requireBox(window, QString::fromLatin1(boxName)), list, QString::fromLatin1(fieldName));
}

} // namespace

void fillLookupBox(QComboBox& box, dao::Recordset& list, const QString& field, bool leaveTagged)
{
    // The box is emptied before the list is read, so a database error partway leaves it empty, not
    // with its old lines.
    box.clear();
    box.setEditText(QString());
    // An empty list ends here, before MoveFirst would need a row to stand on.
    if (list.RecordCount() == 0)
        return;
    // The values are gathered first and added together, so the box never shows half a list.
    QStringList values;
    for (list.MoveFirst(); !list.AtEOF(); list.MoveNext()) {
        const QString value = list.Fields(field).toString();
        if (!(leaveTagged && value.startsWith(u'#')))
            values << value;
    }
    box.addItems(values);
    // Adding to an empty box chooses its first line; the fillers choose none.
    box.setCurrentIndex(-1);
}

void doktorlaridoldur(QWidget& window)
{
    fillFromList(window, "comdoktor", rsDoctors, "Doctor");
}

void dogumyerlerinidoldur(QWidget& window)
{
    fillFromList(window, "comdogumyeri", rsPlaceOfBirth, "Place Of Birth");
}

void hastaneleridoldur(QWidget& window)
{
    fillFromList(window, "comhastane", rsHospitals, "Hospital");
}

void referanslaridoldur(QWidget& window)
{
    fillFromList(window, "ComRefere", rsReferance, "Referance");
}

void yakinliklaridoldur(QWidget& window)
{
    fillFromList(window, "comyakinlik", rsRelationship, "Relationship");
}

void hitaplaridoldur(QWidget& window)
{
    fillFromList(window, "ComHitap", rsAdressing, "Adressing");
}

void kurumlaridoldur(QWidget& window)
{
    fillFromList(window, "ComKurum", rsCompany, "Company");
}

void gorevleridoldur(QWidget& window)
{
    fillFromList(window, "comgorev", rsJob, "Job");
}

void meslekleridoldur(QWidget& window)
{
    fillFromList(window, "ComMeslek", rsProfession, "Profession");
}

QStringList sexItems()
{
    return {dilmetni(QStringLiteral("kadin")), dilmetni(QStringLiteral("Erkek")), QString()};
}

QStringList bloodGroupItems()
{
    return {QStringLiteral("0 Rh(+)"),  QStringLiteral("0 Rh(-)"), QStringLiteral("A Rh(+)"),
            QStringLiteral("A Rh(-)"),  QStringLiteral("B Rh(+)"), QStringLiteral("B Rh(-)"),
            QStringLiteral("AB Rh(+)"), QStringLiteral("AB Rh(-)")};
}

void cinsiyetkangrubudoldur(QWidget& window)
{
    QComboBox* sex = findBox(window, QStringLiteral("ComCinsiyet"));
    QComboBox* blood = findBox(window, QStringLiteral("ComKanGrubu"));
    // The lambda tests the pointer itself, so a missing box is skipped quietly here, where
    // requireBox would throw.
    ignoringFailure([&] {
        if (sex)
            sex->clear();
    });
    for (const QString& item : sexItems())
        ignoringFailure([&] {
            if (sex) {
                sex->addItem(item);
                // The choice is taken back after each line, not once at the end, so a failure at a
                // later line still leaves nothing chosen.
                sex->setCurrentIndex(-1);
            }
        });
    ignoringFailure([&] {
        if (blood)
            blood->clear();
    });
    for (const QString& item : bloodGroupItems())
        ignoringFailure([&] {
            if (blood) {
                blood->addItem(item);
                blood->setCurrentIndex(-1);
            }
        });
}

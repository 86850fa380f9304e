// Saving the patient card: New, Save, the check of a name already in the registry when the
// name box is left, and the lookup values that a save adds to the card's lists.

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramErrors.h"
#include "core/ProgramVariables.h"
#include "data/MotorRows.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextCollation.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "services/PersonIndex.h"
#include "services/WorkstationSlots.h"
#include "services/hastayiyukle.h"
#include "windowkit/UnsavableEntries.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

namespace {

constexpr int nameLength = 40;
constexpr int femaleIndex = 0;
constexpr int maleIndex = 1;
constexpr int gynaecologyEdition = 245;

// Two person names are one key of the person index when they compare equal in its order.
bool sameKey(const QString& a, const QString& b)
{
    return dao::TextCollation(dbPersonal.collatingOrder()).compare(a, b) == 0;
}

// The stored spelling of `typed` when the names beginning with it are one, that name typed in
// another letter case (Turkish case rules: İ with i, I with ı); else empty.
QString sameNameAsStored(const QString& typed)
{
    QStringList names;
    ignoringFailure([&] { names = namesBeginningWith(typed, nameMatchingOfLanguage()); });
    if (names.size() != 1)
        return {};
    return matchingForm(names.front(), NameMatching::Turkish) == matchingForm(typed, NameMatching::Turkish)
               ? names.front()
               : QString();
}

} // namespace

void FrmMain::mnuyeni_Click()
{
    // A card that had to be saved and could not keeps what was typed.
    if (!kayitkontrol())
        return;
    // Typed text whose card cannot be saved yet (no name, a birth the card cannot read) is
    // cleared only when the user agrees.
    const QAction* save = menuItem(QStringLiteral("mnukaydet"));
    if (save != nullptr &&
        !mayLeaveEntries({.window = this, .typed = YeniAlanlar() != kartizi, .savable = save->isEnabled()}))
        return;
    Yeni();
}

void FrmMain::Yeni()
{
    alanlaribosalt();
    setItemEnabled(QStringLiteral("MnuYeni"), false);
    setToolbarButtonEnabled(QStringLiteral("New"), false);
    for (const char* item : {"mnugeri", "mnuileri"})
        setItemEnabled(QString::fromLatin1(item), true);
    for (const char* button : {"Geri", "ileri"})
        setToolbarButtonEnabled(QString::fromLatin1(button), true);
    TabStrip1->setCurrentIndex(0);
    TabStrip1_Click(0);
    Txtİsim->setFocus();
}

void FrmMain::mnukaydet_Click()
{
    kayityap();
}

FrmMain::NameCheck FrmMain::askAboutTakenName(bool ownPersonIsFree)
{
    // Outcomes: Free, the name box holds a name no other person has (possibly with "*"
    // appended); PersonLoaded, the user chose the stored person of that name, who is now on
    // the card (or, when that person is open at another workstation, the card is left with
    // its stored name); NoFreeName, "*" no longer fits the name box.
    for (;;) {
        const QString name = Txtİsim->text();
        rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
        if (rsIDCard.NoMatch())
            return NameCheck::Free;
        if (ownPersonIsFree && !TxtEskiİsim->text().isEmpty() &&
            sameKey(rsIDCard.Fields(QStringLiteral("Name")).toString(), TxtEskiİsim->text()))
            return NameCheck::Free;
        const int answer = ui::MsgBox(name + dilmetni(QStringLiteral("msgisimtekrari")),
                                      ui::vbYesNo + ui::vbQuestion, windowTitle());
        // The program is ending: nobody chose; the card stays as typed and is not saved.
        if (ui::endingUnattended())
            return NameCheck::Unanswered;
        if (answer == ui::vbNo) {
            hastaadi = name;
            hastayiyukle(*this);
            Eskialanmain();
            return NameCheck::PersonLoaded;
        }
        if (name.size() >= nameLength)
            return NameCheck::NoFreeName;
        Txtİsim->setText(name + u'*');
    }
}

bool FrmMain::kayityap()
{
    // The row keeps the name without blanks around it; the card, the slot and the reload
    // then use the same text.
    const QString trimmed = basic::Trim(Txtİsim->text());
    if (trimmed != Txtİsim->text())
        Txtİsim->setText(trimmed);
    const QString stored = TxtEskiİsim->text();
    const auto notSaved = [this](const QString& reason) {
        QString message = dilmetni(QStringLiteral("msgkartkaydedilmedi"));
        if (!reason.isEmpty())
            message += QStringLiteral("\n\n") + reason;
        ui::MsgBox(message, ui::vbExclamation, windowTitle());
        return false;
    };

    // The names of the vaccination schedule's rows of `Motor` are no person's: a person of
    // that name would write the milestones over the schedule.
    if (motorrows::isScheduleRowName(Txtİsim->text()))
        return notSaved(dilmetni(QStringLiteral("msgisimayrilmis")));

    // A save never writes over another person's row: whether the name is free, after the
    // taken-name question (a refusal told).
    const auto nameIsFree = [&] {
        NameCheck check = NameCheck::Free;
        if (const std::exception_ptr error = programErrorOf([&] { check = askAboutTakenName(true); }))
            return notSaved(shownErrorText(error));
        if (check == NameCheck::NoFreeName)
            return notSaved(QString());
        if (check == NameCheck::Unanswered)
            return false;
        return check == NameCheck::Free;
    };
    if ((stored.isEmpty() || Txtİsim->text() != stored) && !nameIsFree())
        return false;

    if (!stored.isEmpty() && stored != Txtİsim->text()) {
        const QString question =
            stored + QStringLiteral(", ") + Txtİsim->text() + dilmetni(QStringLiteral("msgisimdegisti"));
        const int answer = ui::MsgBox(question, ui::vbYesNo + ui::vbQuestion, windowTitle());
        // The program is ending: neither the rename nor the save under the old name is made.
        if (ui::endingUnattended())
            return false;
        if (answer == ui::vbYes) {
            // The person's rows in all three databases, the card's own row included, take the
            // new name as one unit. A refusal has been reported; the card keeps what was typed.
            if (!İsimleriDeğiştir())
                return false;
            // From here the card is stored under the new name, whatever becomes of its fields.
            TxtEskiİsim->setText(Txtİsim->text());
        } else {
            Txtİsim->setText(stored);
        }
    }

    // The check above and this save are apart; the save itself finds a new card of the same
    // name another workstation stored meanwhile, and the name is asked about again.
    for (;;) {
        bool written = false;
        if (const std::exception_ptr error = programErrorOf(
                [&] { written = storeCardRow(Txtİsim->text(), TxtEskiİsim->text().isEmpty()); }))
            return notSaved(shownErrorText(error));
        if (written)
            break;
        if (!nameIsFree())
            return false;
    }

    TxtEskiİsim->setText(Txtİsim->text());
    ignoringFailure([this] { writeSlotName(Txtİsim->text()); });
    addTypedLookupValues();
    hastaadi = Txtİsim->text();
    ignoringFailure([this] { hastayiyukle(*this); });
    Eskialanmain();
    return true;
}

bool FrmMain::cardSaveAsksFurther()
{
    const QString name = basic::Trim(Txtİsim->text());
    const QString stored = TxtEskiİsim->text();
    if (!stored.isEmpty() && stored != name)
        return true;
    if (!stored.isEmpty())
        return false;
    rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
    return !rsIDCard.NoMatch();
}

bool FrmMain::storeCardRow(const QString& name, bool newCard)
{
    dao::Transaction work(dbPersonal);
    rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
    if (rsIDCard.NoMatch())
        rsIDCard.AddNew();
    else if (newCard)
        return false;
    else
        rsIDCard.Edit();
    if (const std::exception_ptr refused = programErrorOf([this] {
            Forumalanlaritasi(rsIDCard);
            rsIDCard.Update();
        })) {
        // Nothing of a row that was refused is kept, not even the fields copied before.
        if (rsIDCard.EditMode() != dao::EditMode::None)
            rsIDCard.CancelUpdate();
        std::rethrow_exception(refused);
    }
    work.Commit();
    return true;
}

void FrmMain::addTypedLookupValues()
{
    const struct {
        QComboBox* box;
        dao::Recordset* table;
        const char* field;
        int width;
    } lists[] = {{comdogumyeri, &rsPlaceOfBirth, "Place Of Birth", 40},
                 {ComMeslek, &rsProfession, "Profession", 30},
                 {ComHitap, &rsAdressing, "Adressing", 20},
                 {ComKurum, &rsCompany, "Company", 30},
                 {comgorev, &rsJob, "Job", 30},
                 {ComRefere, &rsReferance, "Referance", 40},
                 {comyakinlik, &rsRelationship, "Relationship", 30}};
    for (const auto& list : lists)
        ignoringFailure([&list] {
            const QString value = list.box->currentText();
            list.table->Seek(QStringLiteral("="), dao::Value(value));
            if (!list.table->NoMatch())
                return;
            list.table->AddNew();
            list.table->SetField(QString::fromLatin1(list.field), dao::Value(value.left(list.width)));
            list.table->Update();
        });
}

void FrmMain::Txtİsim_LostFocus()
{
    Lstdat->hide();
    if (Txtİsim->text() != TxtEskiİsim->text() || TxtEskiİsim->text().isEmpty()) {
        // The one name the registry offers for the name as typed, the same name in another
        // letter case, is taken as the registry spells it. The list shown may still hold the
        // names of a lookup that ran on the first letters alone, so the names are read for the
        // whole typed name here.
        if (const QString spelt = sameNameAsStored(Txtİsim->text()); !spelt.isEmpty())
            Txtİsim->setText(spelt);
        Lstdat->clear();
        if (!Txtİsim->text().isEmpty()) {
            NameCheck check = NameCheck::Free;
            ignoringFailure([&] { check = askAboutTakenName(false); });
            if (check == NameCheck::PersonLoaded)
                return;
        }
    }
    if (surumkodu == gynaecologyEdition && !Txtİsim->text().isEmpty() &&
        ComCinsiyet->currentIndex() != maleIndex)
        ComCinsiyet->setCurrentIndex(femaleIndex);
}

#include "windowkit/frmtamir.h"

#include "core/DatabaseHandles.h"
#include "data/DamagedFile.h"
#include "data/RecordWalk.h"
#include "data/RowRefusal.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/TextCollation.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {

// A new card's values, in the order they are written; the fields left out stay unset.
// clang-format off
const char* const emptyTextFields[] = {
    "Blood Group", "Place of Birth", "Profession", "Mothers Name", "Fathers Name", "ID Number",
    "Address1", "Address2", "Address3", "Address4", "email", "Telephone1", "Telephone2", "Mobil",
    "Fax", "Company", "Personnel", "Personnel Number", "Job", "Relationship",
};
const char* const emptyTextFieldsAfterNotes[] = {
    "Adressing", "Referance", "Photo", "Key", "Option2", "Option3",
};
// clang-format on

void writeNewCard(const QString& name)
{
    rsIDCard.AddNew();
    rsIDCard.SetField(QStringLiteral("Name"), name);
    rsIDCard.SetField(QStringLiteral("Year of Birth"), QStringLiteral("1980"));
    rsIDCard.SetField(QStringLiteral("Sex"), QStringLiteral("2")); // the empty choice: sex not given
    for (const char* field : emptyTextFields)
        rsIDCard.SetField(QString::fromLatin1(field), QString());
    rsIDCard.SetField(QStringLiteral("Notes"), QStringLiteral("Yeni"));
    for (const char* field : emptyTextFieldsAfterNotes)
        rsIDCard.SetField(QString::fromLatin1(field), QString());
    rsIDCard.Update();
}

} // namespace

frmtamir::frmtamir(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("frmtamir"));
    setWindowTitle(dilmetni(QStringLiteral("TAMIR")));
    resize(controls::twipsToPixels(QSize(7110, 3090)));

    controls::placeControls(this, {
                                      {Command1, "Command1", 240, 360, 2055, 495},
                                      {Label2, "Label2", 2520, 360, 3015, 495},
                                      {List1, "List1", 5640, 240, 1335, 2400},
                                      {Label1, "Label1", 5640, 2640, 615, 255},
                                  });
    Command1->setText(dilmetni(QStringLiteral("Corvane-->Personal")));
    Label2->setText(
        dilmetni(QStringLiteral("Silinmiş personal dosyasındaki kayıtları corvane den oluşturur.")));
    Label2->setWordWrap(true);
    QFont explanation(QStringLiteral("MS Sans Serif"));
    explanation.setPointSizeF(8.25);
    explanation.setItalic(true);
    Label2->setFont(explanation);
    Label1->setText(QStringLiteral("Label1"));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmtamir::Command1_Click()
{
    try {
        addMissingCards();
    } catch (const dao::DaoError& error) {
        // The cards written so far stay; the list shows them.
        if (rsIDCard.isOpen() && rsIDCard.EditMode() != dao::EditMode::None)
            rsIDCard.CancelUpdate();
        reportDatabaseFailure(error);
    }
    Label1->setText(QString::number(List1->count()));
}

void frmtamir::addMissingCards()
{
    // The names the cards hold, read in one pass and kept as the person index compares them.
    const dao::TextCollation collation(dbPersonal.collatingOrder());
    const auto keyOf = [&collation](QByteArrayView name) {
        return collation.equalityKey(name.data(), int(name.size()));
    };
    QSet<QString> carded;
    {
        dao::RowReader cards(dbPersonal, QStringLiteral("SELECT \"Name\" FROM \"IDCard\""));
        while (cards.next())
            carded.insert(keyOf(cards.utf8(0)));
    }
    // A person's examinations repeat the name: each name is taken once, in the order of the
    // examinations' numbers, and those no card holds are kept.
    QSet<QByteArray> handled;
    QStringList missing;
    walkRecordsByNumber(dbCorvane, QStringLiteral("Physical Exam"), {QStringLiteral("\"Name\"")},
                        [&](const dao::RowReader& examination) {
                            const QByteArrayView name = examination.utf8(1);
                            if (name.isEmpty())
                                return; // a card's name is its key and cannot be empty
                            const QByteArray bytes = name.toByteArray();
                            if (handled.contains(bytes))
                                return;
                            handled.insert(bytes);
                            if (!carded.contains(keyOf(name)))
                                missing << QString::fromUtf8(bytes);
                        });
    for (const QString& name : missing) {
        // Looked up again, as a card written meanwhile (also by this run, for a name that
        // differs only in letter case) holds the name.
        rsIDCard.Seek(QStringLiteral("="), name);
        if (!rsIDCard.NoMatch())
            continue;
        try {
            writeNewCard(name);
            List1->addItem(name);
        } catch (const dao::DaoError& error) {
            // This card could not be written (refused, or held by another workstation): the
            // name is passed over and found missing again by the next run. A failure of the
            // file itself ends the run.
            if (!isRowRefusal(error) && error.number() != dao::errLocked)
                throw;
            if (rsIDCard.EditMode() != dao::EditMode::None)
                rsIDCard.CancelUpdate();
        }
    }
}

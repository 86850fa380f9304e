#include "data/frmtamir.h"

#include "data/DamagedFile.h"
#include "data/DatabaseHandles.h"
#include "data/IlkKayit.h"
#include "data/RowRefusal.h"
#include "lang/Dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"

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
    // A person's examinations repeat the name: each name is looked up in the cards once.
    QSet<QString> handled;
    if (!ilkkayitagit(rsPhysicalExam))
        return;
    for (; !rsPhysicalExam.AtEOF(); rsPhysicalExam.MoveNext()) {
        const QString name = rsPhysicalExam.Fields(QStringLiteral("Name")).toString();
        if (name.isEmpty())
            continue; // a card's name is its key and cannot be empty
        if (handled.contains(name))
            continue;
        handled.insert(name);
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

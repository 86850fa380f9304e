#include "windowkit/frmtamir.h"

#include "core/DatabaseHandles.h"
#include "data/DamagedFile.h"
#include "data/NameSpellings.h"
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

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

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
    // The count shows after a run; until then the label is empty.
    Label1->clear();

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
    // A person's examinations repeat the name: each name is taken once, with the lowest number
    // among its examinations. The examinations are read as they are stored (one pass over the
    // table, rather than a look-up through the number's index for each), and the names no card
    // holds are then put in the order of those numbers, as a walk in that order meets them.
    struct FirstMet {
        qint64 number; // the lowest number; a record without one comes first
        qint64 place;  // where that record is stored, for records of the same number
    };
    NameSpellings names;
    std::vector<FirstMet> firstMet; // by spelling
    SpellingBatch<FirstMet> batch(names);
    const auto takeUp = [&firstMet](std::uint32_t spelling, bool isNew, const FirstMet& met) {
        if (isNew)
            firstMet.push_back(met);
        else if (met.number < firstMet[spelling].number)
            firstMet[spelling] = met;
    };
    qint64 place = 0;
    walkRecordsAsStored(dbCorvane, QStringLiteral("Physical Exam"), {QStringLiteral("\"Name\"")},
                        [&](const dao::RowReader& examination) {
                            ++place;
                            const QByteArrayView name = examination.utf8(1);
                            if (name.isEmpty())
                                return; // a card's name is its key and cannot be empty
                            const qint64 number = examination.isNull(0) ? std::numeric_limits<qint64>::min()
                                                                        : examination.integer(0);
                            batch.add(name, {number, place}, takeUp);
                        });
    batch.flush(takeUp);
    std::vector<std::tuple<qint64, qint64, QString>> uncarded;
    for (std::uint32_t spelling = 0; spelling < names.size(); ++spelling) {
        const QByteArrayView name = names.text(spelling);
        if (!carded.contains(keyOf(name)))
            uncarded.emplace_back(firstMet[spelling].number, firstMet[spelling].place, QString::fromUtf8(name));
    }
    std::sort(uncarded.begin(), uncarded.end());
    QStringList missing;
    for (auto& [number, stored, name] : uncarded)
        missing << std::move(name);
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

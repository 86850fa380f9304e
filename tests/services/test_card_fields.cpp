// The card's one field table against the person database: every box is written to its own
// field and read back into the same box, a list's text cut to its field's size.

#include "core/DatabaseHandles.h"
#include "data/schema/PersonalSchema.h"
#include "services/CardFields.h"
#include "support/services/ServicesFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace servicestest;

namespace {

// A card made of loose boxes, one for each field of the table; lists can be typed into, as
// the main window's are.
class LooseCard {
public:
    LooseCard()
    {
        for (const CardField& field : cardFields())
            std::visit(
                [this](auto member) {
                    using Box = std::remove_pointer_t<std::remove_reference_t<decltype(controls_.*member)>>;
                    auto box = std::make_unique<Box>();
                    if constexpr (std::is_same_v<Box, QComboBox>)
                        box->setEditable(true);
                    controls_.*member = box.get();
                    boxes_.push_back(std::move(box));
                },
                field.control);
    }
    const PatientCardControls& controls() const { return controls_; }

private:
    PatientCardControls controls_;
    std::vector<std::unique_ptr<QWidget>> boxes_;
};

const schema::FieldLayout& storedField(const CardField& field)
{
    const schema::FieldLayout* stored =
        schema::personalSchema().table(u"IDCard")->field(QString::fromUtf8(field.field));
    EXPECT_NE(stored, nullptr) << field.field;
    return *stored;
}

bool isList(const CardField& field)
{
    return std::holds_alternative<QComboBox * PatientCardControls::*>(field.control);
}

// A text of `length` characters that tells the fields apart: its field's name, then digits.
QString fieldText(const CardField& field, int length)
{
    QString text = QString::fromUtf8(field.field).remove(QLatin1Char(' '));
    while (text.size() < length)
        text += QString::number(text.size() % 10);
    return text.left(length);
}

TEST(CardFields, EveryBoxIsStoredInItsFieldAndShownBackAListCutToItsSize)
{
    openDatabases();
    const LooseCard typed;
    for (const CardField& field : cardFields()) {
        const schema::FieldLayout& stored = storedField(field);
        ASSERT_EQ(stored.type, schema::FieldType::Text) << field.field;
        // A list may hold a longer line than its field; a typed box holds its field's size.
        showCardField(typed.controls(), field, fieldText(field, stored.size + (isList(field) ? 7 : 0)));
    }

    rsIDCard.AddNew();
    rsIDCard.SetField(QStringLiteral("Name"), dao::Value(QStringLiteral("Kart Deneme")));
    storeCardFields(typed.controls(), rsIDCard);
    rsIDCard.Update();

    rsIDCard.Seek(QStringLiteral("="), dao::Value(QStringLiteral("Kart Deneme")));
    ASSERT_FALSE(rsIDCard.NoMatch());
    const LooseCard shown;
    for (const CardField& field : cardFields()) {
        const dao::Value value = rsIDCard.Fields(QString::fromUtf8(field.field));
        showCardField(shown.controls(), field, value.toString());
        EXPECT_EQ(cardFieldText(shown.controls(), field), fieldText(field, storedField(field).size))
            << field.field;
    }
}

TEST(CardFields, ClearingEmptiesEveryBoxAndABloodGroupIsShownWithoutItsPadding)
{
    const LooseCard card;
    for (const CardField& field : cardFields())
        showCardField(card.controls(), field, QStringLiteral(" A Rh+  "));
    for (const CardField& field : cardFields()) {
        const QString expected =
            QString::fromUtf8(field.field) == QStringLiteral("Blood Group") ? QStringLiteral("A Rh+")
                                                                           : QStringLiteral(" A Rh+  ");
        EXPECT_EQ(cardFieldText(card.controls(), field), expected) << field.field;
        clearCardField(card.controls(), field);
        EXPECT_EQ(cardFieldText(card.controls(), field), QString()) << field.field;
    }
}

} // namespace

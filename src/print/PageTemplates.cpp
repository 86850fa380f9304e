/*
 * Turns a template number into the elements its page carries and builds the chooser's entries for
 * the same numbers. The table and the two text lists are tied by position alone: row n of
 * kTemplates and entry n of either list describe template n, so a change of order must be made in
 * all three.
 */
#include "print/PageTemplates.h"

#include "lang/Dilmetni.h"

#include <array>
#include <initializer_list>

namespace {

// Templates 5 to 9 are 0, 1, 2, 4 and 3 with the signature added: 8 pairs with 4, 9 with 3.
constexpr std::array<PageTemplate, pageTemplateCount> kTemplates{{
    {false, false, false, false}, // 0 text
    {false, false, true, false},  // 1 top space
    {false, true, true, false},   // 2 name, date
    {true, true, true, false},    // 3 letterhead, name, date
    {true, false, true, false},   // 4 letterhead
    {false, false, false, true},  // 5 signature
    {false, false, true, true},   // 6 top space, signature
    {false, true, true, true},    // 7 name, date, signature
    {true, false, true, true},    // 8 letterhead, signature
    {true, true, true, true},     // 9 letterhead, name, date, signature
}};

QString joinedTexts(std::initializer_list<const char*> keys)
{
    QStringList texts;
    for (const char* key : keys)
        texts << dilmetni(QString::fromLatin1(key));
    return texts.join(QStringLiteral(", "));
}

} // namespace

PageTemplate pageTemplate(int number)
{
    // The range is checked before the cast, so a negative number cannot turn into a huge index.
    if (number >= 0 && number < pageTemplateCount)
        return kTemplates[static_cast<size_t>(number)];
    PageTemplate none;
    // templateNumber turns a label value of 5.5 into 10, which ends here and still gets a
    // signature; its -1 gets no element.
    none.signature = number >= 5;
    return none;
}

QStringList templateListTexts(TemplateNames names)
{
    // These entries differ from the record ones only at 2, 3, 7 and 9, where the name key is left
    // out.
    if (names == TemplateNames::List)
        return {joinedTexts({"Metin"}),
                joinedTexts({"ustbosluk"}),
                joinedTexts({"Tarih"}),
                joinedTexts({"baslik", "Tarih"}),
                joinedTexts({"baslik"}),
                joinedTexts({"imza"}),
                joinedTexts({"ustbosluk", "imza"}),
                joinedTexts({"Tarih", "imza"}),
                joinedTexts({"baslik", "imza"}),
                joinedTexts({"baslik", "Tarih", "imza"})};
    return {joinedTexts({"Metin"}),
            joinedTexts({"ustbosluk"}),
            joinedTexts({"isim", "Tarih"}),
            joinedTexts({"baslik", "isim", "Tarih"}),
            joinedTexts({"baslik"}),
            joinedTexts({"imza"}),
            joinedTexts({"ustbosluk", "imza"}),
            joinedTexts({"isim", "Tarih", "imza"}),
            joinedTexts({"baslik", "imza"}),
            joinedTexts({"baslik", "isim", "Tarih", "imza"})};
}

#include "app/AgSirasi.h"

namespace {

constexpr int hastaismiYeri = 0;
constexpr int kullanimdaYeri = 40;
constexpr int ayrilmisYeri = 42;
constexpr int yenileYeri = 44;

} // namespace

files::RecordBuffer slotBytes(const agsirasi& sira)
{
    files::RecordBuffer baytlar(agsirasiuzunlugu);
    baytlar.setText(hastaismiYeri, hastaismiuzunlugu, sira.hastaismi);
    baytlar.setInt16(kullanimdaYeri, sira.kullanimda);
    baytlar.setInt16(ayrilmisYeri, sira.ayrilmis);
    baytlar.setInt16(yenileYeri, sira.yenile);
    return baytlar;
}

agsirasi slotFromBytes(const files::RecordBuffer& baytlar)
{
    agsirasi sira;
    sira.hastaismi = baytlar.text(hastaismiYeri, hastaismiuzunlugu);
    sira.kullanimda = baytlar.int16(kullanimdaYeri);
    sira.ayrilmis = baytlar.int16(ayrilmisYeri);
    sira.yenile = baytlar.int16(yenileYeri);
    return sira;
}

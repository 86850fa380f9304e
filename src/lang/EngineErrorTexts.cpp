/*
 * Turns a caught exception into the words a user reads, with the engine's number shown only when
 * no known cause explains the failure. shownErrorText rethrows the exception to learn its type and
 * tries knownFailureText before engineErrorMessage. The latter prefers a cause found from the file
 * or folder, then chooses by programLanguage between the engine's own message and turkishTexts.
 * The other caught error types go to programErrorText.
 */
#include "lang/EngineErrorTexts.h"

#include "core/ProgramErrors.h"
#include "lang/FailureCauseTexts.h"
#include "lang/ProgramLanguage.h"
#include "platform/dao/DaoError.h"

#include <QLatin1String>

namespace {

struct EngineText {
    int number;
    const char* turkish; // UTF-8; "%1" is what the engine's message names
};

// clang-format off
constexpr EngineText turkishTexts[] = {
    {dao::errOutOfMemory, "Bellek yetersiz."},
    {dao::errGeneric, "Veritabanı motoru işlemi yapamadı; veri dosyasına ulaşılamamış ya da dosyaya yazılamamış olabilir."},
    {dao::errInvalidArgument, "Geçersiz bağımsız değişken."},
    {dao::errTableExists, "'%1' tablosu zaten var."},
    {dao::errIndexNotFound, "'%1' bu tablonun bir dizini değil."},
    {dao::errNoCurrentIndex, "Geçerli bir dizin olmadan bu işlem yapılamaz."},
    {dao::errUpdateWithoutEdit, "Ekleme ya da düzenleme başlatılmadan kayıt yazılamaz ya da bırakılamaz."},
    {dao::errNoCurrentRecord, "Geçerli kayıt yok."},
    {dao::errDuplicateKey, "Tabloda istenen değişiklikler yapılamadı: dizinde, birincil anahtarda ya da ilişkide aynı değer iki kez bulunurdu."},
    {dao::errFileNotFound, "'%1' dosyası bulunamadı."},
    {dao::errDiskFull, "Diskte yeterli yer yok."},
    {dao::errReadOnly, "Güncellenemiyor: veritabanı ya da nesne salt okunur."},
    {dao::errNoTransaction, "Başlatılmamış bir işlem onaylanamaz ya da geri alınamaz."},
    {dao::errFileInUse, "'%1' kullanılamadı; dosya şu anda kullanımda."},
    {dao::errCannotOpen, "'%1' veritabanı açılamıyor; dosya hasarlı olabilir."},
    {dao::errCannotOpenFile, "'%1' dosyası açılamadı."},
    {dao::errNullInPrimaryKey, "Dizin ya da birincil anahtar boş değer içeremez."},
    {dao::errCancelled, "İşlem kullanıcı tarafından iptal edildi."},
    {dao::errTooFewParameters, "Sorgunun değerleri eksik."},
    {dao::errSyntax, "Sorgu ifadesinde yazım hatası var."},
    {dao::errTableNotFound, "'%1' tablosu ya da sorgusu bulunamadı."},
    {dao::errSqlTrailingCharacters, "Sorgu ifadesinin sonundan sonra karakterler var."},
    {dao::errBadBookmark, "Geçerli bir yer imi değil."},
    {dao::errFieldTooSmall, "Alan, girilmek istenen bilgiyi alamayacak kadar küçük."},
    {dao::errFieldNotUpdatable, "'%1' alanı güncellenemez."},
    {dao::errRecordDeleted, "Kayıt silinmiş."},
    {dao::errFieldDefinedTwice, "'%1' alanı birden çok kez tanımlanamaz."},
    {dao::errDatabaseExists, "Veritabanı zaten var."},
    {dao::errLocked, "Güncellenemedi; kayıt şu anda kilitli."},
    {dao::errNotSupported, "Bu işlem bu tür nesnede yapılamaz."},
    {dao::errNoFieldDefined, "Hiç alan tanımlanmadı; tablo ya da dizin eklenemez."},
    {dao::errFieldNotFound, "'%1' öğesi bu kümede bulunamadı."},
    {dao::errIndexExists, "Dizin zaten var."},
    {dao::errRequiredIsNull, "'%1' alanı boş bırakılamaz; doldurulması gerekiyor."},
    {dao::errZeroLength, "'%1' alanı boş metin olamaz."},
    {dao::errUnrecognizedFormat, "'%1' veritabanı biçimi tanınmıyor."},
    {dao::errNumericOverflow, "Sayısal alan taşması."},
    {dao::errObjectClosed, "Nesne geçersiz ya da artık kurulu değil."},
    {dao::errConversion, "Veri türü dönüştürülemedi."},
    {dao::errCriteriaMismatch, "Ölçüt ifadesinde veri türleri uyuşmuyor."},
};
// clang-format on

} // namespace

// Searches from the top, so the first row would win if a number stood twice. The text comes back
// with "%1" still in it; engineErrorMessage fills it.
QString turkishEngineText(int number)
{
    for (const EngineText& text : turkishTexts)
        if (text.number == number)
            return QString::fromUtf8(text.turkish);
    return QString();
}

QString engineErrorMessage(const dao::DaoError& error)
{
    // A cause the program tells from the file or the folder is said in its own sentence; one
    // the number alone names keeps the engine's words here (shownErrorText drops the number).
    if (const std::optional<FailureCause> cause = failureCauseOfPlace(error))
        return knownFailureText(error, cause);
    // Asked after the place test, whose sentence is already in the user's language through
    // dilmetni.
    if (programLanguage() != QLatin1String("tr"))
        return error.message();
    const QString text = turkishEngineText(error.number());
    if (text.isEmpty())
        return error.message();
    // Only a text with the marker goes through arg, since QString::arg warns at run time when it
    // finds no marker to replace. For errTableExists and an object named Stok the result is
    // "'Stok' tablosu zaten var."; errDiskFull comes back as it stands.
    return text.contains(QLatin1String("%1")) ? text.arg(error.object()) : text;
}

QString shownErrorText(const std::exception_ptr& error)
{
    // std::rethrow_exception must not be given a null pointer, so a missing error becomes an empty
    // text.
    if (!error)
        return QString();
    try {
        std::rethrow_exception(error);
    } catch (const dao::DaoError& failure) {
        // Number 0 carries the program's own words (a refusal of its write gate): no number;
        // nor is one shown where the program knows the cause.
        if (failure.number() == 0)
            return failure.message();
        // Accepts more than engineErrorMessage does: a cause told by the number alone counts too,
        // so errCannotOpen gets its sentence here and not the numbered form below.
        if (const QString known = knownFailureText(failure); !known.isEmpty())
            return known;
        // The number goes in first because it is only digits; a "%1" inside the message, filled in
        // last, is left alone. Number 3051 gives "3051: " and the message.
        return QStringLiteral("%1: %2").arg(failure.number()).arg(engineErrorMessage(failure));
    } catch (const basic::RuntimeError&) {
    } catch (const files::FileError&) {
    } catch (const registry::SettingsError&) {
    }
    // The empty handlers above fall through to here, where the original exception pointer is
    // passed on.
    return programErrorText(error);
}

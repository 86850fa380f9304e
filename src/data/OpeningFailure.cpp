#include "data/AcilisHatasi.h"

#include "data/AnaPencereBaglantisi.h"
#include "lang/Dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/files/FileError.h"
#include "platform/ui/MsgBox.h"

#include <QDir>

namespace {

AcilisHatasi::Neden nedenOf(int number)
{
    using N = AcilisHatasi::Neden;
    switch (number) {
    case dao::errFileInUse:
    case dao::errLocked:
        return N::Kullanimda;
    case dao::errCannotOpen:
    case dao::errUnrecognizedFormat:
        return N::Bozuk;
    case dao::errTableNotFound:
    case dao::errIndexNotFound:
        return N::TabloEksik;
    case dao::errFileNotFound:
    case dao::errDiskFull:
    case dao::errReadOnly:
    case dao::errCannotOpenFile:
        return N::Yazilamiyor;
    default:
        return N::Diger;
    }
}

} // namespace

AcilisHatasi AcilisHatasi::from(const QString& dosya, const QString& nesne, const std::exception_ptr& error)
{
    AcilisHatasi hata;
    hata.dosya = dosya;
    hata.nesne = nesne;
    try {
        std::rethrow_exception(error);
    } catch (const dao::DaoError& e) {
        hata.neden = nedenOf(e.number());
        hata.ayrinti = e.message();
    } catch (const files::FileError& e) {
        hata.neden = Neden::Yazilamiyor;
        hata.ayrinti = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        hata.ayrinti = QString::fromUtf8(e.what());
    }
    return hata;
}

QString acilishatasinedeni(const AcilisHatasi& hata)
{
    QString neden;
    switch (hata.neden) {
    case AcilisHatasi::Neden::Kullanimda:
        neden = dilmetni(QStringLiteral("msgdosyakullanimda"));
        break;
    case AcilisHatasi::Neden::Bozuk:
        neden = dilmetni(QStringLiteral("msgdosyabozuk"));
        break;
    case AcilisHatasi::Neden::TabloEksik:
        neden = dilmetni(QStringLiteral("msgtabloeksik")) + hata.nesne;
        break;
    case AcilisHatasi::Neden::Yazilamiyor:
        neden = dilmetni(QStringLiteral("msgdosyayazilamiyor"));
        break;
    case AcilisHatasi::Neden::Diger:
        neden = hata.ayrinti;
        break;
    }
    return QDir::toNativeSeparators(hata.dosya) + QStringLiteral("\r\n") + neden;
}

QString acilishatasimetni(const AcilisHatasi& hata, const QString& baslik)
{
    return dilmetni(baslik) + QStringLiteral("\r\n\r\n") + acilishatasinedeni(hata);
}

void acilishatasinigoster(const AcilisHatasi& hata, const QString& baslik)
{
    ui::MsgBox(acilishatasimetni(hata, baslik), ui::vbCritical, anapencerebasligi());
}

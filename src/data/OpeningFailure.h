#pragma once

#include <QString>
#include <exception>

// Why a database or the settings file could not be opened, even after its builder ran.
struct AcilisHatasi {
    enum class Neden { Kullanimda, Bozuk, TabloEksik, Yazilamiyor, Diger };

    QString dosya; // the file's path
    QString nesne; // the table or index that could not be opened, when it was one
    Neden neden = Neden::Diger;
    QString ayrinti; // the engine's own words

    // From the error a step raised (dao::DaoError, files::FileError or another exception).
    static AcilisHatasi from(const QString& dosya, const QString& nesne, const std::exception_ptr& error);
};

// The file and the reason, in the current language, on two lines.
QString acilishatasinedeni(const AcilisHatasi& hata);

// The message that names the file and the reason, in the current language, after the
// opening line of the language key `baslik`.
QString acilishatasimetni(const AcilisHatasi& hata,
                          const QString& baslik = QStringLiteral("msgveritabaniacilamadi"));

// Shows that message in a critical box titled with the main window's caption.
void acilishatasinigoster(const AcilisHatasi& hata,
                          const QString& baslik = QStringLiteral("msgveritabaniacilamadi"));

#include "windowkit/QtTranslations.h"

#include "lang/ProgramLanguage.h"
#include "lang/dilmetni.h"
#include "platform/ui/FileWindow.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

void useProgramWordsInFileWindows()
{
    // Read as each window is shown, in the language of that moment.
    ui::setFileWindowTexts([] {
        return ui::FileWindowTexts{dilmetni(QStringLiteral("ac")),
                                   dilmetni(QStringLiteral("dosyakaydet")),
                                   dilmetni(QStringLiteral("kaydet")),
                                   dilmetni(QStringLiteral("iptal")),
                                   dilmetni(QStringLiteral("dosyaadi")),
                                   dilmetni(QStringLiteral("dosyaturu")),
                                   dilmetni(QStringLiteral("ustklasor")),
                                   dilmetni(QStringLiteral("msgdosyabulunamadi")),
                                   dilmetni(QStringLiteral("msgdosyadegistirilsinmi"))};
    });
}

void useQtTranslations()
{
    useProgramWordsInFileWindows();
    // One translator of Qt's texts for the whole program, owned by the application object.
    static QPointer<QTranslator> turkish;
    const bool wanted = programLanguage() == QLatin1String("tr");
    if (wanted && turkish.isNull()) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // "qt_tr" gathers the translations of every Qt module the program uses.
        if (translator->load(QLocale(QLocale::Turkish), QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(translator))
            turkish = translator;
        else
            delete translator; // not installed: Qt's texts stay English
    } else if (!wanted && !turkish.isNull()) {
        QCoreApplication::removeTranslator(turkish);
        delete turkish;
    }
}

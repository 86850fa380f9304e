#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// What the windows' own rules give their keyboard beyond the reading order, for the checks of
// every window's Tab order.
namespace windowtest {

struct GivenTabOrder {
    // The entry boxes Tab visits first, in this order, where the window's rules give an order
    // other than the reading order (the others follow in reading order).
    QStringList order = {};
    // The entry box the window's rules give the focus when it opens, where it is not the first
    // of its Tab order.
    QString firstFocus = {};
};

inline GivenTabOrder givenTabOrder(const QWidget& window)
{
    const QString name = window.objectName();
    // the left column, the right column, the birth date
    if (name == QStringLiteral("FrmFind"))
        return {{QStringLiteral("Txtİsim"),     QStringLiteral("TxtSoyisim"),  QStringLiteral("ComCinsiyet"),
                 QStringLiteral("ComKanGrubu"), QStringLiteral("comdogumyeri"), QStringLiteral("ComMeslek"),
                 QStringLiteral("TxtAnneAdı"),  QStringLiteral("TxtBabaAdı"),  QStringLiteral("txtidno"),
                 QStringLiteral("ComHitap"),    QStringLiteral("TxtAdres"),    QStringLiteral("TxtMail"),
                 QStringLiteral("TxtTelefon"),  QStringLiteral("TxtMobil"),    QStringLiteral("TxtFax"),
                 QStringLiteral("ComKurum"),    QStringLiteral("TxtÇalışan"),  QStringLiteral("TxtSicil"),
                 QStringLiteral("comgorev"),    QStringLiteral("comyakinlik"), QStringLiteral("TxtNot"),
                 QStringLiteral("ComRefere"),   QStringLiteral("TxtGün"),      QStringLiteral("TxtAy"),
                 QStringLiteral("TxtYıl")}};
    // the date, the measurements down the left column, then the findings and the advice
    if (name == QStringLiteral("frmpersantil"))
        return {{QStringLiteral("txttarih"), QStringLiteral("txtkilo"), QStringLiteral("txtboy"),
                 QStringLiteral("txtbaşçevresi"), QStringLiteral("txtgöğüsçevresi"), QStringLiteral("txtkarınçevresi"),
                 QStringLiteral("txtfizikmuayene"), QStringLiteral("txtöneri")}};
    // the fee first, then down the window; the date last
    if (name == QStringLiteral("frmaccount"))
        return {{QStringLiteral("txtucret"), QStringLiteral("txtaciklama"), QStringLiteral("codendi"),
                 QStringLiteral("comfinansor"), QStringLiteral("txtodemeyialan"), QStringLiteral("dtdate")}};
    // the complaint box takes the focus when the search opens
    if (name == QStringLiteral("frmsearch"))
        return {{}, QStringLiteral("txtşikayet")};
    // the document takes what is typed when the editor opens
    if (name == QStringLiteral("FrmWrite"))
        return {{QStringLiteral("rtfText")}};
    // a layout wizard opens on its grid, its edit strip hidden until a cell is entered; Tab goes
    // on to the edit box of the current cell
    if (name == QStringLiteral("frmwizarddrug") || name == QStringLiteral("frmwizardglass"))
        return {{}, QStringLiteral("GrdÖzellik")};
    // a record window's Tab starts at the record's date, then its doctor, before the reading order
    if (window.inherits("RecordWindow"))
        return {{QStringLiteral("txttarih"), QStringLiteral("comdoktor")}};
    return {};
}

} // namespace windowtest

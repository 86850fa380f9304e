#pragma once

#include "cardiology/CardiologyWindow.h"
#include "recordkit/MeasurementCaptions.h"
#include "recordkit/ReportItems.h"

#include <vector>

class QAction;

namespace recordkit {
class ValueListPopup;
}

// The echocardiography window: one examination of the current person, a row of `Echo`, with
// 35 typed measurements captioned with their units (twelve beside their normal ranges), the
// body-mass index from the height and weight, and pop-up lists of ready-made phrases for the
// method and the echocardiographic windows.
class frmecho : public CardiologyWindow {
    Q_OBJECT

public:
    frmecho();

    void onLoad() override;

    // The measurement captions, the tabs "TSÖlçüm" and "TSDopler", the captions of the index,
    // the method and the windows, and the pop-up menu item.
    void Başlık();
    // The body-mass index of the height and weight boxes into `LblVKİ`.
    void BMIHesapla();
    // The report's items, in order.
    std::vector<recordkit::ReportItem> reportItems() const;

    // One measurement: its box, caption label, record field, caption pieces and normal range.
    struct Measurement {
        QLineEdit** box;
        const char* boxName;
        QLabel** label;
        const char* labelName;
        const char* field;
        std::vector<recordkit::CaptionPiece> caption;
        QLabel** range = nullptr;
        const char* rangeName = nullptr;
        const char* rangeText = nullptr;
        bool doppler = false;
        bool captionedByLanguage = false; // its caption is the language captioning's
    };
    const std::vector<Measurement>& measurements() const { return measurements_; }

    // --- Controls ---------------------------------------------------------------------------
    QFrame* PÖlçüm = nullptr;
    QFrame* PDopler = nullptr;
    QLabel* LYaş = nullptr;
    QLabel* LCinsiyet = nullptr;
    QLabel* Lblcinsiyet = nullptr;
    QLabel* LVKİ = nullptr;
    QLabel* LblVKİ = nullptr;
    QLabel* LKayıtno = nullptr;
    QLineEdit* txtkayıtno = nullptr;
    QLabel* LGönDr = nullptr;
    QLineEdit* txtGönDr = nullptr;
    QLabel* LYöntem = nullptr;
    QLineEdit* txtyöntem = nullptr;
    QLabel* LPencere = nullptr;
    QLineEdit* txtpencere = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* LYorum = nullptr;
    QLineEdit* txtyorum = nullptr;
    QLabel* lteshis = nullptr;
    QLineEdit* txtteşhis = nullptr;

    QLineEdit* txtaortkökü = nullptr;
    QLineEdit* txtsolvçy = nullptr;
    QLineEdit* txtsolatriyum = nullptr;
    QLineEdit* txtsolvsistol = nullptr;
    QLineEdit* txtsolvdiyastol = nullptr;
    QLineEdit* txtsağvsırtüstü = nullptr;
    QLineEdit* txtsağvsolyan = nullptr;
    QLineEdit* txtmitralanulus = nullptr;
    QLineEdit* txtAortaanulus = nullptr;
    QLineEdit* txtsağatriyum = nullptr;
    QLineEdit* txtseptumbdiyastol = nullptr;
    QLineEdit* txtseptumbsistol = nullptr;
    QLineEdit* txtarkaddiyastol = nullptr;
    QLineEdit* txtarkadsistol = nullptr;
    QLineEdit* txtpulmonerarter = nullptr;
    QLineEdit* txtoransalkısalma = nullptr;
    QLineEdit* txtatımoranı = nullptr;
    QLineEdit* txtdiyastolshacmi = nullptr;
    QLineEdit* txtsistolshacmi = nullptr;
    QLineEdit* txtatımhacmi = nullptr;
    QLineEdit* txtatımindeksi = nullptr;
    QLineEdit* txtkalpçıktısı = nullptr;
    QLineEdit* txtkalphızı = nullptr;
    QLineEdit* txtMVP = nullptr;
    QLineEdit* txtMDZ = nullptr;
    QLineEdit* txtIVRZ = nullptr;
    QLineEdit* txtMBYZ = nullptr;
    QLineEdit* txtEA = nullptr;
    QLineEdit* txtAYeğimi = nullptr;
    QLineEdit* txtAYBYZ = nullptr;
    QLineEdit* txtpulmonervmax = nullptr;
    QLineEdit* txttriküspitvmax = nullptr;
    QLineEdit* txtaortvmax = nullptr;
    QLineEdit* txtmitrale = nullptr;
    QLineEdit* txtmitrala = nullptr;

    QLabel* Laortkökü = nullptr;
    QLabel* LSolvçy = nullptr;
    QLabel* LSolatriyum = nullptr;
    QLabel* Lsolvsistol = nullptr;
    QLabel* Lsolvdiyastol = nullptr;
    QLabel* Lsağvsırtüstü = nullptr;
    QLabel* Lsağvsolyan = nullptr;
    QLabel* Lmitralanulus = nullptr;
    QLabel* LAortaanulus = nullptr;
    QLabel* Lsağatriyum = nullptr;
    QLabel* Lseptumbdiyastol = nullptr;
    QLabel* Lseptumbsistol = nullptr;
    QLabel* Larkaddiyastol = nullptr;
    QLabel* Larkadsistol = nullptr;
    QLabel* Lpulmonerarter = nullptr;
    QLabel* Loransalkısalma = nullptr;
    QLabel* Latımoranı = nullptr;
    QLabel* Ldiyastolshacmi = nullptr;
    QLabel* Lsistolshacmi = nullptr;
    QLabel* Latımhacmi = nullptr;
    QLabel* Latımindeksi = nullptr;
    QLabel* Lkalpçıktısı = nullptr;
    QLabel* Lkalphızı = nullptr;
    QLabel* LMVP = nullptr;
    QLabel* LMDZ = nullptr;
    QLabel* LIVRZ = nullptr;
    QLabel* LMBYZ = nullptr;
    QLabel* LEA = nullptr;
    QLabel* LAYeğimi = nullptr;
    QLabel* LAYBYZ = nullptr;
    QLabel* Lpulmonervmax = nullptr;
    QLabel* Ltriküspitvmax = nullptr;
    QLabel* Laortvmax = nullptr;
    QLabel* Lmitrale = nullptr;
    QLabel* Lmitrala = nullptr;
    QLabel* N1 = nullptr;
    QLabel* N2 = nullptr;
    QLabel* N3 = nullptr;
    QLabel* N4 = nullptr;
    QLabel* N5 = nullptr;
    QLabel* N6 = nullptr;
    QLabel* N7 = nullptr;
    QLabel* N8 = nullptr;
    QLabel* N9 = nullptr;
    QLabel* N10 = nullptr;
    QLabel* N11 = nullptr;
    QLabel* N12 = nullptr;

    recordkit::ValueListPopup* methodList = nullptr;  // `List1` for `txtyöntem`, tag "ynt"
    recordkit::ValueListPopup* windowsList = nullptr; // `List2` for `txtpencere`, tag "pnc"

protected:
    std::vector<recordkit::ReportBlock> reportBlocks() const override;
    void fieldsFilled() override;
    void newRecordPrepared() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    std::vector<Measurement> measurementTable();
    std::vector<recordkit::FieldBinding> bindingTable();

    std::vector<Measurement> measurements_;
};

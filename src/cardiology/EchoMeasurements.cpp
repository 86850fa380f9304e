// The echocardiography window's measurements: boxes, captions, fields and normal ranges, in
// the order of the measurement tab (the left column top-down, then the right column) and
// then the Doppler tab. The report lists them in the same order.

#include "cardiology/frmecho.h"

using recordkit::key;
using recordkit::literal;

// A row holds the box and its name, the caption label and its name, the field name, the caption
// pieces, then optionally the range label with its name and text, and two flags. Values are
// matched by position, so a row that sets a flag without having a range writes three nullptr
// first, as the last five rows do. The second flag is set for the right atrium alone. The
// addresses point into this window object, so the table must not outlive it. The ranges are plain
// display text with decimal commas, and nothing here compares a value with them.
std::vector<frmecho::Measurement> frmecho::measurementTable()
{
    // Puts a caption word in brackets as three pieces, so that only the word itself is a key:
    // paren("Sistol") gives "(", Sistol and ")". Keys are passed on exactly as spelled. The
    // ventricle rows use "Sistol" and "Diastol" while the septum and wall rows use "sistol" and
    // "diastol"; these are different strings and not interchangeable without checking the language
    // texts.
    const auto paren = [](const char* word) {
        return std::vector<recordkit::CaptionPiece>{literal("("), key(word), literal(")")};
    };
    // Joins two piece lists in order. The head is taken by value, so appending changes only the
    // copy, and a shared tail such as msn can serve several rows. For example, {key("Sol
    // Ventrikül")} with paren("Sistol") gives four pieces, and the two pieces "Pulmoner V" and
    // "Max" with perSecond give seven.
    const auto with = [](std::vector<recordkit::CaptionPiece> head, std::vector<recordkit::CaptionPiece> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Unit endings used by more than one row: msn by the four rows from MVP to MBYZ, perSecond by
    // the pulmonary and tricuspid maximum velocities. A change here alters all the captions that
    // use the ending. In perSecond the brackets and the slash are literals while cm and sn are
    // separate keys; other units, such as (ml) and (%), stand in their rows as one literal.
    const std::vector<recordkit::CaptionPiece> msn = paren("msn");
    const std::vector<recordkit::CaptionPiece> perSecond{literal("("), key("cm"), literal("/"), key("sn"),
                                                         literal(")")};
    // clang-format off
    std::vector<Measurement> table{
        {&txtaortkökü, "txtaortkökü", &Laortkökü, "Laortkökü", "Aorta", {key("Aortkökü")}, &N1, "N1", "(2,2-3,6)"},
        {&txtsolvçy, "txtsolvçy", &LSolvçy, "LSolvçy", "Left V çıkış Yolu", {key("Sol Ventrikül Çıkış Yolu")}},
        {&txtsolatriyum, "txtsolatriyum", &LSolatriyum, "LSolatriyum", "Left Atrium", {key("Sol Atriyum")}, &N2, "N2",
         "(2,1-3,9)"},
        {&txtsolvsistol, "txtsolvsistol", &Lsolvsistol, "Lsolvsistol", "Left ventricle(systole)",
         with({key("Sol Ventrikül")}, paren("Sistol")), &N3, "N3", "(2,3-3,9)"},
        {&txtsolvdiyastol, "txtsolvdiyastol", &Lsolvdiyastol, "Lsolvdiyastol", "Left ventricle(diastole)",
         with({key("Sol Ventrikül")}, paren("Diastol")), &N4, "N4", "(3,8-5,8)"},
        {&txtsağvsırtüstü, "txtsağvsırtüstü", &Lsağvsırtüstü, "Lsağvsırtüstü", "Right ventricle(sırtüstü)",
         with({key("Sağ Ventrikül")}, paren("Sırt Üstü"))},
        {&txtsağvsolyan, "txtsağvsolyan", &Lsağvsolyan, "Lsağvsolyan", "Right ventricle(Left)",
         with({key("Sağ Ventrikül")}, paren("Sol Yan")), &N5, "N5", "(1,9-3,9)"},
        {&txtmitralanulus, "txtmitralanulus", &Lmitralanulus, "Lmitralanulus", "Mitral annulus", {key("mitralanulus")}},
        {&txtAortaanulus, "txtAortaanulus", &LAortaanulus, "LAortaanulus", "Aorta annulus", {key("Aorta Anulus")}},
        {&txtsağatriyum, "txtsağatriyum", &Lsağatriyum, "Lsağatriyum", "Right Atrium", {key("Sağ Atriyum")}, &N6, "N6",
         "(2,5-3,9)", false, true},
        {&txtseptumbdiyastol, "txtseptumbdiyastol", &Lseptumbdiyastol, "Lseptumbdiyastol", "Saptum basal(diastole)",
         with({key("Septum Bazali")}, paren("diastol")), &N7, "N7", "(<1,1)"},
        {&txtseptumbsistol, "txtseptumbsistol", &Lseptumbsistol, "Lseptumbsistol", "Saptum basal(systole)",
         with({key("Septum Bazali")}, paren("sistol"))},
        {&txtarkaddiyastol, "txtarkaddiyastol", &Larkaddiyastol, "Larkaddiyastol", "Posterior(diastole)",
         with({key("Arka Duvar")}, paren("diastol")), &N8, "N8", "(<1,1)"},
        {&txtarkadsistol, "txtarkadsistol", &Larkadsistol, "Larkadsistol", "Posterior(systole)",
         with({key("Arka Duvar")}, paren("sistol"))},
        {&txtpulmonerarter, "txtpulmonerarter", &Lpulmonerarter, "Lpulmonerarter", "Pulmonary arter",
         {key("Pulmoner Arter")}},
        {&txtoransalkısalma, "txtoransalkısalma", &Loransalkısalma, "Loransalkısalma", "Oransal Kısalma",
         {key("Oransal Kısalma"), literal("(%)")}, &N9, "N9", "(26-45)"},
        {&txtatımoranı, "txtatımoranı", &Latımoranı, "Latımoranı", "Atım Oranı", {key("Atım Oranı"), literal("(%)")},
         &N10, "N10", "(54-66)"},
        {&txtdiyastolshacmi, "txtdiyastolshacmi", &Ldiyastolshacmi, "Ldiyastolshacmi", "End Diastolic Volum",
         {key("Diyastol Sonu Hacmi"), literal("(ml)")}, &N11, "N11", "(75-115)"},
        {&txtsistolshacmi, "txtsistolshacmi", &Lsistolshacmi, "Lsistolshacmi", "End Systolic Volum",
         {key("Sistol Sonu Hacmi"), literal("(ml)")}, &N12, "N12", "(28-48)"},
        {&txtatımhacmi, "txtatımhacmi", &Latımhacmi, "Latımhacmi", "Cardiac Output", {key("Atım Hacmi")}},
        {&txtatımindeksi, "txtatımindeksi", &Latımindeksi, "Latımindeksi", "Atım indeksi",
         {key("Atım İndeksi"), literal("(ml/m2)")}},
        {&txtkalpçıktısı, "txtkalpçıktısı", &Lkalpçıktısı, "Lkalpçıktısı", "Kalp çıktısı",
         {key("Kalp Çıktısı"), literal("(lt/dk)")}},
        {&txtkalphızı, "txtkalphızı", &Lkalphızı, "Lkalphızı", "Heart beat",
         {key("Kalp Hızı"), literal("("), key("Atım"), literal("/"), key("dk"), literal(")")}},
        {&txtMVP, "txtMVP", &LMVP, "LMVP", "MVP", with({key("MVP")}, msn)},
        {&txtMDZ, "txtMDZ", &LMDZ, "LMDZ", "MDZ", with({key("MDZ")}, msn)},
        {&txtIVRZ, "txtIVRZ", &LIVRZ, "LIVRZ", "IVRZ", with({key("IVRZ")}, msn)},
        {&txtMBYZ, "txtMBYZ", &LMBYZ, "LMBYZ", "MBYZ", with({key("MBYZ")}, msn)},
        {&txtEA, "txtEA", &LEA, "LEA", "E/A", {key("EA")}},
        {&txtAYeğimi, "txtAYeğimi", &LAYeğimi, "LAYeğimi", "AY Eğimi", {key("AY Eğimi")}},
        {&txtAYBYZ, "txtAYBYZ", &LAYBYZ, "LAYBYZ", "AYBYZ", {key("AYBYZ")}},
        {&txtpulmonervmax, "txtpulmonervmax", &Lpulmonervmax, "Lpulmonervmax", "Pulmoner V max",
         with({key("Pulmoner V"), key("Max")}, perSecond), nullptr, nullptr, nullptr, true},
        {&txttriküspitvmax, "txttriküspitvmax", &Ltriküspitvmax, "Ltriküspitvmax", "Triküspit V max",
         with({key("Triküspit V"), key("Max")}, perSecond), nullptr, nullptr, nullptr, true},
        {&txtaortvmax, "txtaortvmax", &Laortvmax, "Laortvmax", "Aort V max", {key("Aort V"), key("Max")}, nullptr,
         nullptr, nullptr, true},
        {&txtmitrale, "txtmitrale", &Lmitrale, "Lmitrale", "Mitral E", {key("Mitral E")}, nullptr, nullptr, nullptr,
         true},
        {&txtmitrala, "txtmitrala", &Lmitrala, "Lmitrala", "Mitral A", {key("Mitral A")}, nullptr, nullptr, nullptr,
         true},
    };
    // clang-format on
    return table;
}

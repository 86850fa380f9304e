#include "core/SettingRecords.h"

namespace {

constexpr int textWidth = 50;
constexpr int integerWidth = 2;

// clang-format off
constexpr SettingRecordField layout[] = {
    {u"formadi", 0, 30, &ayarkaydi::formadi},
    {u"i0", 30, integerWidth, nullptr, &ayarkaydi::i0},
    {u"i1", 32, integerWidth, nullptr, &ayarkaydi::i1},
    {u"i2", 34, integerWidth, nullptr, &ayarkaydi::i2},
    {u"i3", 36, integerWidth, nullptr, &ayarkaydi::i3},
    {u"i4", 38, integerWidth, nullptr, &ayarkaydi::i4},
    {u"i5", 40, integerWidth, nullptr, &ayarkaydi::i5},
    {u"i6", 42, integerWidth, nullptr, &ayarkaydi::i6},
    {u"i7", 44, integerWidth, nullptr, &ayarkaydi::i7},
    {u"i8", 46, integerWidth, nullptr, &ayarkaydi::i8},
    {u"i9", 48, integerWidth, nullptr, &ayarkaydi::i9},
    {u"i10", 50, integerWidth, nullptr, &ayarkaydi::i10},
    {u"i11", 52, integerWidth, nullptr, &ayarkaydi::i11},
    {u"i12", 54, integerWidth, nullptr, &ayarkaydi::i12},
    {u"i13", 56, integerWidth, nullptr, &ayarkaydi::i13},
    {u"i14", 58, integerWidth, nullptr, &ayarkaydi::i14},
    {u"i15", 60, integerWidth, nullptr, &ayarkaydi::i15},
    {u"i16", 62, integerWidth, nullptr, &ayarkaydi::i16},
    {u"i17", 64, integerWidth, nullptr, &ayarkaydi::i17},
    {u"i18", 66, integerWidth, nullptr, &ayarkaydi::i18},
    {u"i19", 68, integerWidth, nullptr, &ayarkaydi::i19},
    {u"s0", 70, textWidth, &ayarkaydi::s0},
    {u"s1", 120, textWidth, &ayarkaydi::s1},
    {u"s2", 170, textWidth, &ayarkaydi::s2},
    {u"s3", 220, textWidth, &ayarkaydi::s3},
    {u"s4", 270, textWidth, &ayarkaydi::s4},
};

constexpr SettingRecordOwner owners[] = {
    {1, u"FrmMain"},
    // The editor settings of the writing and radiology windows: read without looking at
    // formadi; a width, height or state of 0 is not applied.
    {2, u"FrmWrite", true, false},
    {2, u"FrmRad", true, false},
    {3, u"frmwizardEnvelop"},
    {4, u"frmwizardLabel"},
    {5, u"frmwizardLetter"},
    {6, u"frmwizardmail"},
    {6, u"frmwizarddrug"},  // laying out a prescription
    {7, u"frmwizarddrug"},  // laying out a test request
    {8, u"frmsearch"},
    {8, u"frmsearchgen"},
    {8, u"frmsearchlens"},
    {8, u"frmsearchrad"},
    {8, u"frmsearchpat"},
    {9, u"FrmExam"},
    {9, u"FrmRad"},
    {10, u"frmoperation"},
    {11, u"frmwizardglass"},
    {12, u"frmpersantil"},
    {13, u"frmvaccin"},
    {14, u"FrmGravid"},
    {14, u"FrmControl"},
    {15, u"frmangio"},
    {16, u"frmecho"},
    {17, u"frmefor"},
    {18, u"frmpathology"},
    {19, u"frmtest"},
    {20, u"frmlens"},
    {21, u"frmsearchtest"},
    {22, u"frmpattern"},    // the signature font, also read by the print and preview procedures
    {23, u"FrmFind"},
    {24, u"frmappoint"},
    {25, u"frmallap"},
    // The VAT percentage in i0; formadi is neither written nor compared.
    {26, u"frmhesap", false, false},
};
// clang-format on

} // namespace

std::span<const SettingRecordField> settingRecordLayout()
{
    return layout;
}

std::span<const SettingRecordOwner> settingRecordOwners()
{
    return owners;
}

#pragma once

// The e-mail wizard's four sending choices and their settings record 6 of Data/setting.dat,
// which the prescription layout wizard shares under its own window name.

struct MailChoices {
    bool onePerPerson = true; // `OptismeGönder`: one message per person, without a dialog
    bool greeting = false;    // `Chkiletiyeisimyaz`: each message begins with the greeting line
    bool toAll = false;       // `Opttoplugönder`: one message to all, in the mail program
    bool blindCopies = false; // `Chkgizle`: the one message's recipients as blind copies
};

inline constexpr int mailSettingRecord = 6; // the caption of the wizard's `WizardNo`

// `Setkayitlarioku`: reads record 6 into `ayartamponu`; the stored choices when the record is
// the e-mail wizard's own, the defaults (one message per person, nothing ticked) otherwise.
MailChoices Setkayitlarioku();

// `SetKayıtlarıyaz`: puts the window's name and the choices into `ayartamponu` (i2 one per
// person -1/0, i3 greeting 1/0, i4 to all -1/0, i5 blind copies 1/0; the other fields as the
// buffer holds them) and writes it as record 6.
void SetKayıtlarıyaz(const MailChoices& choices);

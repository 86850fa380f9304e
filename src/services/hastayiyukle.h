#pragma once

class PatientCard;
class PersonCardRow;

// Makes the person named in `hastaadi` current: fills the patient card from the
// person's card row. Nothing happens when `hastaadi` is empty. Refused, with nothing else
// changed:
//  - when another workstation's slot holds the name (blanks around it and letter case
//    ignored, as the person index compares names): a message (the card's information box)
//    names the person, and the name
//    box gets back the name of the person loaded before;
//  - when no card has the name: the name box keeps what was typed;
//  - when the person is hidden and the hidden-patients lock is closed: the name box is emptied.
// Otherwise the card shows the stored name, the birth text and the age caption ("Yaşı :  46",
// or the caption alone when the birth text gives no age), every other card field, the
// workstation slot receives the name as `hastaadi` spells it, and the examination button its
// picture. It sets `dogumbilgisi` and `hesaptarihi`. It does not touch Save: the caller takes
// the card's snapshot (`kayitizisakla`) next.
//
// A failure to read the slot file or the card row reaches the caller; once the card is being
// filled, a failing step is passed over and the next one runs.
// Returns what became of the loading, so a caller need not ask again.
enum class PersonLoading { NoName, Loaded, BusyElsewhere, NotFound, Hidden };
// Without an argument: the main window's card, when there is a main window.
PersonLoading hastayiyukle();
PersonLoading hastayiyukle(PatientCard& card);
// The same for a caller that has just read the card row of `hastaadi` (the person it stepped
// to): the row is shown as read, not sought again. Refused as above when another
// workstation's slot holds the name or the person is hidden while the lock is closed.
PersonLoading hastayiyukle(PatientCard& card, const PersonCardRow& row);

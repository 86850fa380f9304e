/*
 * Keeps one unowned pointer to the current card; a later registration replaces the earlier.
 */
#include "services/PatientCard.h"

namespace {

PatientCard*& registered()
{
    static PatientCard* card = nullptr;
    return card;
}

} // namespace

void setMainPatientCard(PatientCard* card)
{
    registered() = card;
}

PatientCard* mainPatientCard()
{
    return registered();
}

#pragma once

#include "site/crm/SoapCall.h"

namespace kalvo::site {

// Holds a call of the partner API to the service's schema, as the service's reader does before
// anything is carried out: the operation is one that the site serves, its parameters come in the
// declared order, names and namespaces, a record is an sObject (its type, the fields to null, its
// Id, then its fields in the record namespace), and every value is a plain text. Whether the
// object and fields exist, and whether the values fit them, is for Schema.h.
Status checkPartnerCall(const SoapCall& call);

}  // namespace kalvo::site

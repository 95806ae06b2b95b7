#include "web/objects/forms/WebFormValidationInfo.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(WebFormValidationInfo, CObject, VERSIONABLE_SCHEMA | 10)

WebFormValidationInfo& WebFormValidationInfo::CopyFrom(const WebFormValidationInfo& other)
{
    nonEmpty = other.nonEmpty;
    nonEmptyMsg = other.nonEmptyMsg;
    numeric = other.numeric;
    numericRange = other.numericRange;
    rangeFrom = other.rangeFrom;
    rangeTo = other.rangeTo;
    numericMsg = other.numericMsg;
    email = other.email;
    emailMsg = other.emailMsg;
    return *this;
}

bool WebFormValidationInfo::operator==(const WebFormValidationInfo& o) const
{
    return nonEmpty == o.nonEmpty && nonEmptyMsg == o.nonEmptyMsg && numeric == o.numeric &&
           numericRange == o.numericRange && rangeFrom == o.rangeFrom && rangeTo == o.rangeTo &&
           numericMsg == o.numericMsg && email == o.email && emailMsg == o.emailMsg;
}

void WebFormValidationInfo::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    OCFF::SerializeAsBool(ar, nonEmpty);
    OCFF::Serialize(ar, nonEmptyMsg);
    OCFF::SerializeAsBool(ar, numeric);
    OCFF::SerializeAsBool(ar, numericRange);
    OCFF::Serialize(ar, rangeFrom);
    OCFF::Serialize(ar, rangeTo);
    OCFF::Serialize(ar, numericMsg);
    OCFF::SerializeAsBool(ar, email);
    OCFF::Serialize(ar, emailMsg);
}

bool WebFormValidationInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteBool(bag, L"NonEmpty", nonEmpty, false);
    PropWriteString(bag, L"NonEmptyMsg", nonEmptyMsg);
    PropWriteBool(bag, L"Numeric", numeric, false);
    PropWriteBool(bag, L"NumericRange", numericRange, false);
    PropWriteInt(bag, L"NumericRangeFrom", rangeFrom, 0);
    PropWriteInt(bag, L"NumericRangeTo", rangeTo, 0);
    PropWriteString(bag, L"NumericMsg", numericMsg);
    PropWriteBool(bag, L"Email", email, false);
    PropWriteString(bag, L"EmailMsg", emailMsg);
    return true;
}

bool WebFormValidationInfo::SetProperties(IClassProperty* bag)
{
    PropReadBool(bag, L"NonEmpty", nonEmpty, false);
    PropReadStringOrEmpty(bag, L"NonEmptyMsg", nonEmptyMsg);
    PropReadBool(bag, L"Numeric", numeric, false);
    PropReadBool(bag, L"NumericRange", numericRange, false);
    PropReadInt(bag, L"NumericRangeFrom", rangeFrom, 0);
    PropReadInt(bag, L"NumericRangeTo", rangeTo, 0);
    PropReadStringOrEmpty(bag, L"NumericMsg", numericMsg);
    PropReadBool(bag, L"Email", email, false);
    PropReadStringOrEmpty(bag, L"EmailMsg", emailMsg);
    return true;
}

#include "attributes/PageNumberFormat.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/story/CNumberFormatter.h"

bool PageNumberFormat::GetProperties(IClassProperty* bag) const
{
    PropWriteEnum(bag, L"Format", Format, 0, Story::NumberFormat::kTypeNames);
    PropWriteInt(bag, L"First", First, 1);
    PropWriteBool(bag, L"Continue", Continue, true);
    PropWriteBool(bag, L"Pad", Pad, false);
    PropWriteInt(bag, L"PadDigits", PadDigits, 1);
    return true;
}

bool PageNumberFormat::SetProperties(IClassProperty* bag)
{
    int format = Format;
    PropReadEnum(bag, L"Format", format, 0, Story::NumberFormat::kTypeNames);
    Format = format;
    PropReadInt(bag, L"First", First, 1);
    PropReadBool(bag, L"Continue", Continue, true);
    PropReadBool(bag, L"Pad", Pad, false);
    PropReadInt(bag, L"PadDigits", PadDigits, 1);
    return true;
}

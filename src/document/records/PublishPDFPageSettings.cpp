#include "document/records/PublishPDFPageSettings.h"

#include "document/records/CountedList.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <algorithm>

namespace {

constexpr int kEntrySchema = 1;

} // namespace

bool PublishPDFPageSettings::IsLayerExcluded(int layer) const
{
    return std::find(excludedLayers.begin(), excludedLayers.end(), layer) != excludedLayers.end();
}

void PublishPDFPageSettings::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kEntrySchema);
    OCFF::Serialize(ar, pageIndex);
    OCFF::Serialize(ar, transition);
    OCFF::Serialize(ar, duration);
    SerializeInt32List(ar, excludedLayers);
    OCFF::Serialize(ar, mediaPath);
}

void PublishPDFPageSettings::GetProperties(IClassProperty* bag) const
{
    // The page index is written even when 0: it names the page the slide shows.
    bag->AddAttribute(L"PageIndex", CVariant(static_cast<int32_t>(pageIndex)));
    PropWriteInt(bag, L"Transition", transition, 0);
    if (duration != 0.0f || bag->GetSaveDefaults())
        bag->AddAttribute(L"Duration", CVariant(static_cast<double>(duration)));
    PropWriteNumberList(bag, L"ExcludedLayers", excludedLayers);
    PropWriteString(bag, L"MediaPath", mediaPath);
}

void PublishPDFPageSettings::SetProperties(IClassProperty* bag)
{
    *this = PublishPDFPageSettings(0);
    ReadPropertyInt(bag, L"PageIndex", pageIndex);
    ReadPropertyInt(bag, L"Transition", transition);
    CVariant value;
    duration = bag->GetAttribute(L"Duration", value) ? static_cast<float>(value.ToDouble()) : 0.0f;
    PropReadNumberList(bag, L"ExcludedLayers", excludedLayers);
    PropReadStringOrEmpty(bag, L"MediaPath", mediaPath);
}

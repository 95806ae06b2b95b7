#include "document/records/XPressPrintInfo.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <memory>

VT_IMPLEMENT_SERIAL(XPressPrintInfo, CObject, VERSIONABLE_SCHEMA | 10)

XPressPrintInfo* XPressPrintInfo::Of(const KendrelDoc& document)
{
    return dynamic_cast<XPressPrintInfo*>(document.GetPrintServiceInfo());
}

XPressPrintInfo& XPressPrintInfo::Ensure(KendrelDoc& document)
{
    if (XPressPrintInfo* info = Of(document))
        return *info;
    auto info = std::make_unique<XPressPrintInfo>();
    XPressPrintInfo& result = *info;
    document.SetPrintServiceInfo(std::move(info));
    return result;
}

namespace {
const wchar_t* const kDefaultOutputType = L"PDF";
const wchar_t* const kDefaultProfile = L"PressProof Euroscale";

// A missing key reads as the non-empty default, so these are written even
// when empty: an emptied value stays empty.
void WriteAlways(IClassProperty* bag, const wchar_t* key, const std::wstring& value)
{
    bag->AddAttribute(key, CVariant(value));
}
} // namespace

XPressPrintInfo& XPressPrintInfo::operator=(const XPressPrintInfo& o)
{
    productId = o.productId;
    maxPages = o.maxPages;
    blackBack = o.blackBack;
    imposePages = o.imposePages;
    outputType = o.outputType;
    outputResolution = o.outputResolution;
    profileName = o.profileName;
    minResolutionWarning = o.minResolutionWarning;
    aspectRatioWarnings = o.aspectRatioWarnings;
    bleedWarnings = o.bleedWarnings;
    return *this;
}

bool XPressPrintInfo::operator==(const XPressPrintInfo& o) const
{
    return productId == o.productId && maxPages == o.maxPages && blackBack == o.blackBack &&
           imposePages == o.imposePages && outputType == o.outputType && outputResolution == o.outputResolution &&
           profileName == o.profileName && minResolutionWarning == o.minResolutionWarning &&
           aspectRatioWarnings == o.aspectRatioWarnings && bleedWarnings == o.bleedWarnings;
}

void XPressPrintInfo::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    OCFF::Serialize(ar, productId);
    uint16_t pages = static_cast<uint16_t>(maxPages);
    OCFF::Serialize(ar, pages);
    OCFF::Serialize(ar, blackBack);
    OCFF::Serialize(ar, imposePages);
    OCFF::Serialize(ar, outputType);
    uint16_t resolution = static_cast<uint16_t>(outputResolution);
    OCFF::Serialize(ar, resolution);
    OCFF::Serialize(ar, profileName);
    uint16_t minimum = static_cast<uint16_t>(minResolutionWarning);
    OCFF::Serialize(ar, minimum);
    OCFF::Serialize(ar, aspectRatioWarnings);
    OCFF::Serialize(ar, bleedWarnings);
    if (ar.IsLoading()) {
        maxPages = pages;
        outputResolution = resolution;
        minResolutionWarning = minimum;
    }
}

bool XPressPrintInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"ProductId", productId);
    PropWriteInt(bag, L"MaxPages", maxPages, 1);
    PropWriteBool(bag, L"BlackBack", blackBack, false);
    PropWriteBool(bag, L"ImposePages", imposePages, false);
    WriteAlways(bag, L"OutputType", outputType);
    PropWriteInt(bag, L"OutputResolution", outputResolution, 300);
    WriteAlways(bag, L"ProfileName", profileName);
    PropWriteInt(bag, L"MinResolutionWarning", minResolutionWarning, 225);
    PropWriteBool(bag, L"AspectRatioWarnings", aspectRatioWarnings, false);
    PropWriteBool(bag, L"BleedWarnings", bleedWarnings, false);
    return true;
}

bool XPressPrintInfo::SetProperties(IClassProperty* bag)
{
    PropReadStringDefault(bag, L"ProductId", productId, L"");
    PropReadInt(bag, L"MaxPages", maxPages, 1);
    PropReadBool(bag, L"BlackBack", blackBack, false);
    PropReadBool(bag, L"ImposePages", imposePages, false);
    PropReadStringDefault(bag, L"OutputType", outputType, kDefaultOutputType);
    PropReadInt(bag, L"OutputResolution", outputResolution, 300);
    PropReadStringDefault(bag, L"ProfileName", profileName, kDefaultProfile);
    PropReadInt(bag, L"MinResolutionWarning", minResolutionWarning, 225);
    PropReadBool(bag, L"AspectRatioWarnings", aspectRatioWarnings, false);
    PropReadBool(bag, L"BleedWarnings", bleedWarnings, false);
    return true;
}

#include "document/records/SpreadDef.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFileName.h"

namespace {
void WriteDouble(IClassProperty* bag, const wchar_t* key, double value)
{
    bag->AddAttribute(key, CVariant(value));
}
void ReadDouble(IClassProperty* bag, const wchar_t* key, double& value)
{
    CVariant v;
    if (bag->GetAttribute(key, v))
        value = v.ToDouble();
}
} // namespace

bool SpreadDef::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"PageID", pageId);
    WriteDouble(bag, L"Scale", scale);
    WriteDouble(bag, L"XPos", xPos);
    WriteDouble(bag, L"YPos", yPos);
    WriteDouble(bag, L"Rotation", rotation);
    return true;
}

bool SpreadDef::SetProperties(IClassProperty* bag)
{
    PropReadStringOrEmpty(bag, L"PageID", pageId);
    ReadDouble(bag, L"Scale", scale);
    ReadDouble(bag, L"XPos", xPos);
    ReadDouble(bag, L"YPos", yPos);
    ReadDouble(bag, L"Rotation", rotation);
    return true;
}

std::wstring GetFileNamePart(const std::wstring& path)
{
    return OCFileName(std::wstring_view(path)).GetTitle();
}

std::wstring GetParentFolderName(const std::wstring& path)
{
    const std::wstring folder = OCFileName(std::wstring_view(path)).GetPath(true);
    const std::wstring parent = OCFileName(std::wstring_view(folder)).GetParent();
    std::wstring trimmed = parent;
    OCFileName::RemoveBackslash(trimmed);
    return OCFileName(std::wstring_view(trimmed)).GetTitle();
}

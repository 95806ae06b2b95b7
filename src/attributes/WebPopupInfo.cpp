#include "attributes/WebPopupInfo.h"

#include "attributes/NamedPropertyAccess.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/CRect.h"

#include <string>

VT_IMPLEMENT_SERIAL(WebPopupInfo, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kPopupSchema = 2;

struct ChromePart {
    int32_t flag;
    const wchar_t* name;
};
// Parts written whatever their state, in this order.
constexpr ChromePart kAlwaysWritten[] = {
    {WebPopupInfo::kMenuBar, L"menubar"},       {WebPopupInfo::kResizable, L"resizable"},
    {WebPopupInfo::kScrollBars, L"scrollbars"}, {WebPopupInfo::kStatus, L"status"},
    {WebPopupInfo::kToolBar, L"toolbar"},
};

} // namespace

void WebPopupInfo::Assign(const WebPopupInfo& other)
{
    width = other.width;
    height = other.height;
    left = other.left;
    top = other.top;
    validFlags = other.validFlags;
    chromeFlags = other.chromeFlags;
}

bool WebPopupInfo::IsSame(const WebPopupInfo& other) const
{
    if (validFlags != other.validFlags || chromeFlags != other.chromeFlags)
        return false;
    auto same = [&](int32_t flag, int32_t a, int32_t b) { return !(validFlags & flag) || a == b; };
    return same(kWidthValid, width, other.width) && same(kHeightValid, height, other.height) &&
           same(kLeftValid, left, other.left) && same(kTopValid, top, other.top);
}

uint32_t WebPopupInfo::GetHash() const
{
    const uint32_t v = static_cast<uint32_t>(validFlags), t = static_cast<uint32_t>(top),
                   l = static_cast<uint32_t>(left), h = static_cast<uint32_t>(height),
                   c = static_cast<uint32_t>(chromeFlags), w = static_cast<uint32_t>(width);
    return (((((v << 6 ^ t) << 3 ^ l) * 2 ^ h) * 2) ^ c) ^ w;
}

void WebPopupInfo::BuildWindowFeatures(std::wstring& text, const CRect* size) const
{
    if (size) {
        text = L"width=" + std::to_wstring(size->Width()) + L",height=" + std::to_wstring(size->Height()) + L",";
    } else {
        if (validFlags & kWidthValid)
            text += L"width=" + std::to_wstring(width) + L",";
        if (validFlags & kHeightValid)
            text += L"height=" + std::to_wstring(height) + L",";
    }
    if (validFlags & kLeftValid)
        text += L"left=" + std::to_wstring(left) + L",";
    if (validFlags & kTopValid)
        text += L"top=" + std::to_wstring(top) + L",";
    if (chromeFlags & kDirectories)
        text += L"directories=yes,";
    if (chromeFlags & kLocation)
        text += L"location=yes,";
    for (const ChromePart& part : kAlwaysWritten) {
        text += part.name;
        text += (chromeFlags & part.flag) ? L"=yes," : L"=no,";
    }
    if (!text.empty() && text.back() == L',')
        text.pop_back();
}

void WebPopupInfo::Serialize(CArchive& ar)
{
    int schema = kPopupSchema;
    OCFF::SerializeSchema(ar, schema);
    OCFF::SerializeAsDWord(ar, width);
    OCFF::SerializeAsDWord(ar, height);
    OCFF::SerializeAsDWord(ar, left);
    int32_t dropped = 0;
    if (schema == 1)
        OCFF::SerializeAsDWord(ar, dropped);
    OCFF::SerializeAsDWord(ar, top);
    if (schema == 1)
        OCFF::SerializeAsDWord(ar, dropped);
    OCFF::SerializeAsDWord(ar, validFlags);
    OCFF::SerializeAsDWord(ar, chromeFlags);
}

bool WebPopupInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteInt(bag, L"Width", width, 0);
    PropWriteInt(bag, L"Height", height, 0);
    PropWriteInt(bag, L"Left", left, 0);
    PropWriteInt(bag, L"Top", top, 0);
    PropWriteInt(bag, L"ValidFlags", validFlags, 0);
    PropWriteInt(bag, L"ChromeFlags", chromeFlags, 0);
    return true;
}

bool WebPopupInfo::SetProperties(IClassProperty* bag)
{
    ReadPropertyIntOrDefault(bag, L"Width", width, 0);
    ReadPropertyIntOrDefault(bag, L"Height", height, 0);
    ReadPropertyIntOrDefault(bag, L"Left", left, 0);
    ReadPropertyIntOrDefault(bag, L"Top", top, 0);
    ReadPropertyIntOrDefault(bag, L"ValidFlags", validFlags, 0);
    ReadPropertyIntOrDefault(bag, L"ChromeFlags", chromeFlags, 0);
    return true;
}

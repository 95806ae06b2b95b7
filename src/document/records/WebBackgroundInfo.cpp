#include "document/records/WebBackgroundInfo.h"

#include "document/core/PropertyBagHelpers.h"
#include "document/records/ColourFields.h"
#include "platform/common/props/IPropSession.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/GDITypes.h"
#include "platform/graphics/pictures/DocResource.h"

VT_IMPLEMENT_SERIAL(WebBackgroundInfo, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

using ColourFields::CloneColour;
using ColourFields::ReadColourProperty;
using ColourFields::SameColour;

constexpr OrvelGDI::COLORREF kWhite = 0xFFFFFF;

bool ReadMarginDouble(IClassProperty* bag, const wchar_t* key, double& value)
{
    CVariant v;
    if (!bag->GetAttribute(key, v))
        return false;
    value = v.ToDouble();
    return true;
}

void WriteMarginDouble(IClassProperty* bag, const wchar_t* key, double value)
{
    if (value != 0 || bag->GetSaveDefaults())
        bag->AddAttribute(key, CVariant(value));
}

} // namespace

WebBackgroundInfo::WebBackgroundInfo() : m_colour(std::make_unique<OrvelGDI::CRGBColour>(kWhite)) {}

WebBackgroundInfo::~WebBackgroundInfo() = default;

void WebBackgroundInfo::CopyFrom(const WebBackgroundInfo& other)
{
    if (&other == this)
        return;
    CopyImagesFrom(other);
    m_type = other.m_type;
    m_colour = CloneColour(other.m_colour.get());
    m_pageColour = CloneColour(other.m_pageColour.get());
    m_topMargin = other.m_topMargin;
    m_bottomMargin = other.m_bottomMargin;
}

void WebBackgroundInfo::SetBackgroundType(int32_t type)
{
    if (type >= 0 && type <= kOwn)
        m_type = type;
}

void WebBackgroundInfo::SetBackgroundColour(const OrvelGDI::CColour* colour)
{
    m_colour = CloneColour(colour);
}

void WebBackgroundInfo::SetPageColour(const OrvelGDI::CColour* colour)
{
    m_pageColour = CloneColour(colour);
}

WebBackgroundImageInfo* WebBackgroundInfo::GetImageAt(int index) const
{
    return index >= 0 && index < GetImageCount() ? m_images[index].get() : nullptr;
}

void WebBackgroundInfo::CopyImagesFrom(const WebBackgroundInfo& other)
{
    if (&other == this)
        return;
    m_images.clear();
    for (const auto& image : other.m_images)
        m_images.push_back(image->Clone());
}

bool WebBackgroundInfo::IsEqual(const WebBackgroundInfo& o, int colourCompare) const
{
    if (m_images.size() != o.m_images.size() || m_type != o.m_type)
        return false;
    for (size_t i = 0; i < m_images.size(); ++i)
        if (!m_images[i]->IsEqual(*o.m_images[i]))
            return false;
    return SameColour(m_colour.get(), o.m_colour.get(), colourCompare) &&
           SameColour(m_pageColour.get(), o.m_pageColour.get(), colourCompare) &&
           m_topMargin.GetValue() == o.m_topMargin.GetValue() &&
           m_bottomMargin.GetValue() == o.m_bottomMargin.GetValue();
}

bool WebBackgroundInfo::IsSamePageBackground(const IPageBackground& other) const
{
    const auto* info = dynamic_cast<const WebBackgroundInfo*>(&other);
    return info && IsEqual(*info);
}

bool WebBackgroundInfo::GetProperties(IClassProperty* bag) const
{
    if (!m_images.empty() || bag->GetSaveDefaults()) {
        IClassProperty* list = bag->AddProperty(L"Images");
        for (const auto& image : m_images)
            WritePropertyObject(list, IClassProperty::ITEM_TAG, image.get(), PROP_WRITE_EMPTY);
    }
    PropWriteInt(bag, L"BkgrndType", m_type, 1);
    WritePropertyObject(bag, L"BkgrndCol", m_colour.get());
    WritePropertyObject(bag, L"PageCol", m_pageColour.get());
    WriteMarginDouble(bag, L"TopMargin", m_topMargin.GetValue());
    WriteMarginDouble(bag, L"BottomMargin", m_bottomMargin.GetValue());
    // Readers that know one picture only find the first one's keys here.
    if (!m_images.empty())
        m_images.front()->GetProperties(bag);
    return true;
}

void WebBackgroundInfo::ReadOlderKeys(IClassProperty* bag)
{
    bool inUse = false;
    PropReadBool(bag, L"InUse", inUse, false);
    m_type = inUse ? kOwn : kMaster;
    uint32_t colour = kWhite, pageColour = kWhite;
    ReadPropertyInt(bag, L"Colour", colour);
    ReadPropertyInt(bag, L"OnPageColour", pageColour);
    m_colour = std::make_unique<OrvelGDI::CRGBColour>(colour & kWhite);
    m_pageColour = std::make_unique<OrvelGDI::CRGBColour>(pageColour & kWhite);
    if (bag->GetChild(L"Image")) {
        OrvelGDI::DocResource* resource = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"Image", resource, nullptr, error)) {
            auto image = std::make_unique<WebBackgroundImageInfo>();
            image->SetImage(resource);
            std::wstring repeat;
            if (PropReadString(bag, L"Repeat", repeat)) {
                if (repeat == L"None")
                    image->SetRepeat(WebBackgroundImageInfo::kRepeatNone);
                else if (repeat == L"X")
                    image->SetRepeat(WebBackgroundImageInfo::kRepeatX);
                else if (repeat == L"Y")
                    image->SetRepeat(WebBackgroundImageInfo::kRepeatY);
            }
            m_images.push_back(std::move(image));
        }
    }
}

bool WebBackgroundInfo::ReadImages(IClassProperty* bag)
{
    IClassProperty* list = bag->GetChild(L"Images");
    if (!list) {
        // One picture at this level, as the older writers left it.
        WebBackgroundImageInfo single;
        single.SetProperties(bag);
        if (single.GetImage())
            m_images.push_back(single.Clone());
        return true;
    }
    m_images.clear();
    bool all = true;
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        WebBackgroundImageInfo* image = nullptr;
        int error = 0;
        if (ReadPropertyObject(item, nullptr, image, nullptr, error))
            m_images.emplace_back(image);
        else
            all = false;
    }
    return all;
}

bool WebBackgroundInfo::SetProperties(IClassProperty* bag)
{
    m_colour.reset();
    m_pageColour.reset();
    IPropSession* session = bag->GetSession();
    const int version = session ? session->GetVersion() : 0;
    bool result = true;
    if (version != 0 && version < kVersionNewKeys) {
        ReadOlderKeys(bag);
    } else {
        result = ReadImages(bag);
        PropReadInt(bag, L"BkgrndType", m_type, 1);
        m_colour = ReadColourProperty(bag, L"BkgrndCol");
        m_pageColour = ReadColourProperty(bag, L"PageCol");
    }
    if (version != 0 && version <= kVersionColourFlags && m_type == kOwn) {
        bool usePageColour = false;
        PropReadBool(bag, L"UsePageColour", usePageColour, false);
        if (!usePageColour)
            m_pageColour.reset();
        bool useColour = bag->GetLoadDefaults();
        ReadPropertyBool(bag, L"UseColour", useColour);
        if (!useColour)
            m_colour.reset();
    }
    double top = 0, bottom = 0;
    ReadMarginDouble(bag, L"TopMargin", top);
    ReadMarginDouble(bag, L"BottomMargin", bottom);
    m_topMargin = OCUnit(top, m_topMargin.GetUnit());
    m_bottomMargin = OCUnit(bottom, m_bottomMargin.GetUnit());
    return result;
}

void WebBackgroundInfo::TakeOlderPageBackground(OlderPageBackground& older)
{
    m_type = older.used ? kOwn : kSite;
    m_colour = std::move(older.colour);
    m_pageColour = std::move(older.pageColour);
    if (!older.image)
        return;
    auto image = std::make_unique<WebBackgroundImageInfo>();
    image->SetImage(older.image.get());
    image->SetExportInfo(std::move(older.exportInfo));
    m_images.push_back(std::move(image));
}

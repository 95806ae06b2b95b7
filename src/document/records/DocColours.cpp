#include "document/records/DocColours.h"

#include "document/core/PropertyBagHelpers.h"
#include "document/records/ColourFields.h"
#include "attributes/ColourScheme.h"
#include "attributes/SchemeColour.h"
#include "platform/graphics/CRGBColour.h"

VT_IMPLEMENT_SERIAL(DocColours, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

using ColourFields::CloneColour;
using ColourFields::ReadColourProperty;
using ColourFields::SameColour;

// In the 0x00BBGGRR layout.
constexpr OrvelGDI::COLORREF kBlue = 0xFF0000;
constexpr OrvelGDI::COLORREF kRed = 0x0000FF;

constexpr const wchar_t* kLinkKeys[DocColours::kLinkCount] = {L"HlinkCol", L"HlinkFolCol", L"HlinkActCol",
                                                             L"HlinkHovCol"};

bool ValidLink(int link)
{
    return link >= 0 && link < DocColours::kLinkCount;
}

} // namespace

DocColours::DocColours() : m_background(std::make_unique<WebBackgroundInfo>())
{
    m_links[kHyperlink] = std::make_unique<OrvelGDI::CRGBColour>(kBlue);
    m_links[kFollowed] = std::make_unique<OrvelGDI::CRGBColour>(kBlue);
    m_links[kActive] = std::make_unique<OrvelGDI::CRGBColour>(kBlue);
    m_links[kRollover] = std::make_unique<OrvelGDI::CRGBColour>(kRed);
}

DocColours::DocColours(ColourScheme* scheme) : DocColours()
{
    for (auto& link : m_links)
        link = std::make_unique<SchemeColour>(ColourScheme::kRolloverHyperlink, scheme);
    const SchemeColour background(0, scheme);
    m_background->SetBackgroundColour(&background);
}

DocColours::~DocColours() = default;

namespace {

// A scheme colour of the scheme: the colour's own slot when it is a scheme colour, else `slot`.
std::unique_ptr<SchemeColour> OnScheme(const OrvelGDI::CColour* colour, int slot, ColourScheme* scheme)
{
    if (const auto* own = dynamic_cast<const SchemeColour*>(colour))
        slot = own->GetIndex();
    return std::make_unique<SchemeColour>(slot, scheme);
}

// A copy bound to the scheme when the colour is a scheme colour; null otherwise.
std::unique_ptr<SchemeColour> Rebound(const OrvelGDI::CColour* colour, ColourScheme* scheme)
{
    const auto* own = dynamic_cast<const SchemeColour*>(colour);
    if (!own)
        return nullptr;
    auto copy = std::make_unique<SchemeColour>(*own);
    copy->SetScheme(scheme);
    return copy;
}

} // namespace

void DocColours::ConvertToScheme(ColourScheme* scheme)
{
    for (auto& link : m_links)
        link = OnScheme(link.get(), ColourScheme::kRolloverHyperlink, scheme);
    if (!m_background)
        return;
    if (const OrvelGDI::CColour* colour = m_background->GetBackgroundColour())
        m_background->SetBackgroundColour(OnScheme(colour, 0, scheme).get());
    if (const OrvelGDI::CColour* colour = m_background->GetPageColour())
        m_background->SetPageColour(OnScheme(colour, 0, scheme).get());
}

void DocColours::UpdateSchemeColours(ColourScheme* scheme)
{
    for (auto& link : m_links)
        if (auto* own = dynamic_cast<SchemeColour*>(link.get()))
            own->SetScheme(scheme);
    if (!m_background)
        return;
    if (auto copy = Rebound(m_background->GetBackgroundColour(), scheme))
        m_background->SetBackgroundColour(copy.get());
    if (auto copy = Rebound(m_background->GetPageColour(), scheme))
        m_background->SetPageColour(copy.get());
}

bool DocColours::AttachScheme(CObject* object, bool takeOver, std::vector<std::wstring>& slotNames)
{
    auto* scheme = DynamicDowncast<ColourScheme>(object);
    if (!scheme)
        return false;
    const bool took = takeOver && scheme->HandOverDocColours(slotNames, *this);
    UpdateSchemeColours(scheme);
    return took;
}

void DocColours::TakeLegacyColours(ColourScheme& scheme, const LegacyDocColours& legacy)
{
    m_links[kHyperlink] = std::make_unique<SchemeColour>(ColourScheme::kHyperlink, &scheme);
    m_links[kFollowed] = std::make_unique<SchemeColour>(ColourScheme::kFollowedHyperlink, &scheme);
    m_links[kActive] = std::make_unique<SchemeColour>(ColourScheme::kActiveHyperlink, &scheme);
    m_links[kRollover] = std::make_unique<SchemeColour>(ColourScheme::kRolloverHyperlink, &scheme);
    if (!m_background)
        m_background = std::make_unique<WebBackgroundInfo>();
    const SchemeColour background(ColourScheme::kBackground, &scheme), page(ColourScheme::kOnPageColour, &scheme);
    m_background->SetBackgroundColour(legacy.transparentBackground ? nullptr : &background);
    m_background->SetPageColour(legacy.transparentPage ? nullptr : &page);
    auto* resource = dynamic_cast<OrvelGDI::DocResource*>(legacy.image.get());
    auto* entry = dynamic_cast<WebBackgroundImageInfo*>(legacy.imageEntry.get());
    if (!resource && !(entry && entry->GetImage()))
        return;
    auto image = entry ? entry->Clone() : std::make_unique<WebBackgroundImageInfo>();
    if (resource)
        image->SetImage(resource);
    m_background->AddImage(std::move(image));
}

Kernel::CPtr<DocColours> DocColours::Clone() const
{
    Kernel::CPtr<DocColours> copy(new DocColours());
    copy->Assign(*this);
    return copy;
}

void DocColours::Assign(const DocColours& other)
{
    if (&other == this)
        return;
    m_underline = other.m_underline;
    for (int i = 0; i < kLinkCount; ++i)
        m_links[i] = CloneColour(other.m_links[i].get());
    m_background = other.m_background ? other.m_background->Clone() : nullptr;
}

const OrvelGDI::CColour* DocColours::GetLinkColour(int link) const
{
    return ValidLink(link) ? m_links[link].get() : nullptr;
}

void DocColours::SetLinkColour(int link, const OrvelGDI::CColour* colour)
{
    if (ValidLink(link))
        m_links[link] = CloneColour(colour);
}

std::unique_ptr<OrvelGDI::CColour> DocColours::ReplaceLinkColour(int link,
                                                                 std::unique_ptr<OrvelGDI::CColour> colour)
{
    if (!ValidLink(link))
        return colour;
    m_links[link].swap(colour);
    return colour;
}

std::unique_ptr<WebBackgroundInfo> DocColours::ReplaceBackgroundInfo(std::unique_ptr<WebBackgroundInfo> background)
{
    m_background.swap(background);
    return background;
}

bool DocColours::IsEqual(const DocColours& other) const
{
    if (m_underline != other.m_underline)
        return false;
    for (int i = 0; i < kLinkCount; ++i)
        if (!SameColour(m_links[i].get(), other.m_links[i].get(), OrvelGDI::kCompareRGB))
            return false;
    if (!m_background || !other.m_background)
        return m_background == other.m_background;
    return m_background->IsEqual(*other.m_background);
}

bool DocColours::GetProperties(IClassProperty* bag) const
{
    PropWriteBoolAlways(bag, L"HlinkUndrln", m_underline);
    for (int i = 0; i < kLinkCount; ++i)
        WritePropertyObject(bag, kLinkKeys[i], m_links[i].get());
    WritePropertyObject(bag, L"BackgroundInfo", m_background.get());
    return true;
}

bool DocColours::SetProperties(IClassProperty* bag)
{
    PropReadBool(bag, L"HlinkUndrln", m_underline, false);
    for (int i = 0; i < kLinkCount; ++i)
        m_links[i] = ReadColourProperty(bag, kLinkKeys[i]);
    m_background.reset();
    if (!bag->GetChild(L"BackgroundInfo")) {
        ReadOlderBackground(bag);
        return true;
    }
    WebBackgroundInfo* background = nullptr;
    int error = 0;
    const bool read = ReadPropertyObject(bag, L"BackgroundInfo", background, nullptr, error);
    m_background.reset(background);
    // Nothing lost the page its background: a record that cannot be read
    // falls back to the defaults.
    if (!m_background)
        m_background = std::make_unique<WebBackgroundInfo>();
    return read;
}

void DocColours::ReadOlderBackground(IClassProperty* bag)
{
    m_background = std::make_unique<WebBackgroundInfo>();
    if (auto colour = ReadColourProperty(bag, L"BkgrndCol"))
        m_background->SetBackgroundColour(colour.get());
    if (auto pageColour = ReadColourProperty(bag, L"PageBkgrndCol"))
        m_background->SetPageColour(pageColour.get());
    if (bag->GetChild(L"BkgrndImg")) {
        WebBackgroundImageInfo* image = nullptr;
        int error = 0;
        ReadPropertyObject(bag, L"BkgrndImg", image, nullptr, error);
        std::unique_ptr<WebBackgroundImageInfo> owned(image);
        if (owned && owned->GetImage())
            m_background->AddImage(std::move(owned));
    }
}

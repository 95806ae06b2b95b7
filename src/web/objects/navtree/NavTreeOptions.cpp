#include "web/objects/navtree/NavTreeOptions.h"

#include "attributes/WebLightBoxInfo.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCResString.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/WebTreeConnection.h"

VT_IMPLEMENT_DYNCREATE(NavTreeOptions, CObject)

template <>
const wchar_t* const Kernel::EnumTraits<NavFactoryType>::c_names[] = {
    L"TopLevel", L"ParentLevel", L"SameLevel", L"PreviousAndNext", L"ChildLevel", L"Home",
    L"Previous", L"Next", L"Up", L"Back", L"Custom", L"Breadcrumb",
    L"Anchor", L"SameAsPage", L"ChildrenOfPage", L"Slider", L""};
template <>
const wchar_t* const Kernel::EnumTraits<NavNextPrevious>::c_names[] = {L"SameLevel", L"SameLevelLoop",
                                                                        L"DepthFirstSearch", L""};

namespace {

// Bit i set: the answer is yes for factory type i.
constexpr uint32_t Types(std::initializer_list<int> types)
{
    uint32_t bits = 0;
    for (int t : types)
        bits |= 1u << t;
    return bits;
}

bool InSet(uint32_t set, NavFactoryType type)
{
    const auto t = static_cast<uint32_t>(type);
    return t < 32 && ((set >> t) & 1u) != 0;
}

constexpr uint32_t kAllTypes = 0xFFFFu;

std::wstring TextOr(const std::wstring& custom, unsigned id)
{
    return custom.empty() ? OCResString(id).AsCString() : custom;
}

template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& source)
{
    return source ? std::make_unique<T>(*source) : nullptr;
}

// A present key reads into the held record (made when missing); an absent
// key drops it.
template <class T>
void ReadNestedRecord(IClassProperty* node, const wchar_t* key, std::unique_ptr<T>& record)
{
    IClassProperty* child = node->GetChild(key);
    if (!child || !child->HoldsObject()) {
        record.reset();
        return;
    }
    if (!record)
        record = std::make_unique<T>();
    if (!child->ReadExistingObject(record.get()))
        record.reset();
}

} // namespace

NavTreeOptions::NavTreeOptions() = default;

NavTreeOptions::NavTreeOptions(const NavTreeOptions& other) : IPropHandler(), CObject(other)
{
    CopyFrom(other);
}

NavTreeOptions::~NavTreeOptions() = default;

const NavTreeOptions& NavTreeOptions::Defaults()
{
    static const NavTreeOptions defaults;
    return defaults;
}

NavTreeOptions& NavTreeOptions::CopyFrom(const NavTreeOptions& other)
{
    if (this == &other)
        return *this;
    m_factoryType = other.m_factoryType;
    m_connection = CopyOf(other.m_connection);
    m_includeHome = other.m_includeHome;
    m_includeParent = other.m_includeParent;
    m_includeChildren = other.m_includeChildren;
    m_includeAnchors = other.m_includeAnchors;
    m_named = other.m_named;
    m_hideCurrent = other.m_hideCurrent;
    m_hideDisabled = other.m_hideDisabled;
    m_skipRepeatedHome = other.m_skipRepeatedHome;
    m_allowEmpty = other.m_allowEmpty;
    m_nextPrevious = other.m_nextPrevious;
    m_maxChildDepth = other.m_maxChildDepth;
    m_target = other.m_target;
    SetLightBoxInfo(other.m_lightBox.get());
    m_homeText = other.m_homeText;
    m_prevText = other.m_prevText;
    m_nextText = other.m_nextText;
    m_upText = other.m_upText;
    m_backText = other.m_backText;
    m_customTree = other.m_customTree ? other.m_customTree->CloneWithSiblings() : nullptr;
    return *this;
}

bool NavTreeOptions::operator==(const NavTreeOptions& o) const
{
    if (m_factoryType != o.m_factoryType || m_includeHome != o.m_includeHome ||
        m_includeParent != o.m_includeParent || m_includeChildren != o.m_includeChildren ||
        m_includeAnchors != o.m_includeAnchors || m_named != o.m_named || m_hideCurrent != o.m_hideCurrent ||
        m_hideDisabled != o.m_hideDisabled || m_skipRepeatedHome != o.m_skipRepeatedHome ||
        m_allowEmpty != o.m_allowEmpty || m_nextPrevious != o.m_nextPrevious ||
        m_maxChildDepth != o.m_maxChildDepth || !m_target.IsEqual(o.m_target))
        return false;
    if (!m_lightBox != !o.m_lightBox ||
        (m_lightBox && !m_lightBox->IsSame(*o.m_lightBox, WebLightBoxInfo::kIgnoreUniqueId)))
        return false;
    if (m_homeText != o.m_homeText || m_prevText != o.m_prevText || m_nextText != o.m_nextText ||
        m_upText != o.m_upText || m_backText != o.m_backText)
        return false;
    return !m_customTree == !o.m_customTree && (!m_customTree || m_customTree->IsSameTree(*o.m_customTree));
}

std::wstring NavTreeOptions::GetHomeText() const
{
    return TextOr(m_homeText, 4099);
}

std::wstring NavTreeOptions::GetPreviousText() const
{
    return TextOr(m_prevText, 4102);
}

std::wstring NavTreeOptions::GetNextText() const
{
    return TextOr(m_nextText, 4101);
}

std::wstring NavTreeOptions::GetUpText() const
{
    return TextOr(m_upText, 4125);
}

std::wstring NavTreeOptions::GetBackText() const
{
    return TextOr(m_backText, 4077);
}

std::unique_ptr<HyperlinkTree> NavTreeOptions::SetCustomTree(std::unique_ptr<HyperlinkTree> tree, bool deleteOld)
{
    std::unique_ptr<HyperlinkTree> old = std::move(m_customTree);
    m_customTree = std::move(tree);
    if (deleteOld)
        old.reset();
    return old;
}

void NavTreeOptions::SetConnection(const INavSiteSource& site, INavSiteSource::Node node)
{
    if (!node) {
        m_connection.reset();
        return;
    }
    if (!m_connection)
        m_connection = std::make_unique<WebTreeConnection>();
    m_connection->Set(site, node);
}

INavSiteSource::Node NavTreeOptions::GetConnectedNode(const INavSiteSource& site) const
{
    return m_connection ? m_connection->ResolveExact(site) : nullptr;
}

uint64_t NavTreeOptions::GetConnectionId() const
{
    return m_connection ? m_connection->GetId() : 0;
}

void NavTreeOptions::SetLightBoxInfo(const WebLightBoxInfo* info)
{
    if (info == m_lightBox.get())
        return;
    m_lightBox = info ? std::make_unique<WebLightBoxInfo>(*info) : nullptr;
}

unsigned NavTreeOptions::GetFactoryTypeLabelId(NavFactoryType type)
{
    static constexpr unsigned kLabels[] = {6518, 6512, 6516, 6514, 6506, 6510, 6513, 6511,
                                           6519, 6504, 6508, 6505, 6503, 6515, 6507, 6517};
    const auto t = static_cast<uint32_t>(type);
    return t < std::size(kLabels) ? kLabels[t] : 6510;
}

bool NavTreeOptions::IncludeHomeApplies(NavFactoryType type)
{
    return InSet(Types({0, 1, 2, 3, 4, 6, 7, 8, 11, 13, 14}), type);
}

bool NavTreeOptions::IncludeParentApplies(NavFactoryType type)
{
    return InSet(Types({2, 3, 4, 6, 7}), type);
}

bool NavTreeOptions::HideCurrentApplies(NavFactoryType type)
{
    return InSet(Types({0, 2, 11}), type);
}

bool NavTreeOptions::HideDisabledApplies(NavFactoryType type)
{
    return InSet(Types({3, 6, 7, 8}), type);
}

bool NavTreeOptions::NextPreviousApplies(NavFactoryType type)
{
    return InSet(Types({3, 6, 7}), type);
}

bool NavTreeOptions::NamedApplies(NavFactoryType type)
{
    return InSet(Types({3, 5, 6, 7, 8}), type);
}

bool NavTreeOptions::IncludeAnchorsApplies(NavFactoryType type)
{
    return InSet(Types({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14}), type);
}

bool NavTreeOptions::IncludeChildrenApplies(NavFactoryType type)
{
    return InSet(kAllTypes & ~Types({9, 12}), type);
}

bool NavTreeOptions::IsSingleLink(NavFactoryType type)
{
    return InSet(Types({5, 6, 7, 8, 9}), type);
}

bool NavTreeOptions::NeedsSiteTreeScript(NavFactoryType type)
{
    return InSet(kAllTypes & ~Types({9, 10, 15}), type);
}

bool NavTreeOptions::HasPreviousItem(NavFactoryType type)
{
    return InSet(Types({3, 6}), type);
}

bool NavTreeOptions::HasNextItem(NavFactoryType type)
{
    return InSet(Types({3, 7}), type);
}

bool NavTreeOptions::HomeItemUsesHomeText(const NavTreeOptions* options)
{
    if (!options)
        return false;
    return options->m_factoryType == NavFactoryType::Home ||
           (options->m_includeHome && InSet(Types({1, 2, 3, 4, 6, 7, 8, 11}), options->m_factoryType));
}

bool NavTreeOptions::UpItemUsesUpText(const NavTreeOptions* options)
{
    if (!options)
        return false;
    return options->m_factoryType == NavFactoryType::Up ||
           (options->m_includeParent && InSet(Types({2, 3, 4, 6, 7}), options->m_factoryType));
}

bool NavTreeOptions::GetProperties(IClassProperty* node) const
{
    WriteEnumProperty(node, L"FactoryType", m_factoryType, NavFactoryType::TopLevel);
    WritePropertyObject(node, L"WebTreeConnection", m_connection.get());
    PropWriteBool(node, L"IncludeHome", m_includeHome, false);
    PropWriteBool(node, L"IncludeParent", m_includeParent, false);
    PropWriteBool(node, L"IncludeChildren", m_includeChildren, true);
    PropWriteBool(node, L"IncludeAnchors", m_includeAnchors, false);
    PropWriteBool(node, L"Named", m_named, false);
    PropWriteBool(node, L"HideCurrent", m_hideCurrent, false);
    PropWriteBool(node, L"HideDisabled", m_hideDisabled, false);
    PropWriteBool(node, L"AllowEmpty", m_allowEmpty, false);
    WriteEnumProperty(node, L"NextPreviousOption", m_nextPrevious, NavNextPrevious::SameLevel);
    PropWriteInt(node, L"MaxChildDepth", m_maxChildDepth, kDefaultMaxChildDepth);
    PutChildProperties(node, L"Target", m_target);
    WritePropertyObject(node, L"LightBoxInfo", m_lightBox.get());
    PropWriteString(node, L"CustomHomeText", m_homeText);
    PropWriteString(node, L"CustomPrevText", m_prevText);
    PropWriteString(node, L"CustomNextText", m_nextText);
    PropWriteString(node, L"CustomUpText", m_upText);
    PropWriteString(node, L"CustomBackText", m_backText);
    WritePropertyObject(node, L"HyperlinkTree", m_customTree.get());
    return true;
}

bool NavTreeOptions::SetProperties(IClassProperty* node)
{
    ReadEnumProperty(node, L"FactoryType", m_factoryType, NavFactoryType::TopLevel);
    ReadNestedRecord(node, L"WebTreeConnection", m_connection);
    PropReadBool(node, L"IncludeHome", m_includeHome, false);
    PropReadBool(node, L"IncludeParent", m_includeParent, false);
    PropReadBool(node, L"IncludeChildren", m_includeChildren, true);
    PropReadBool(node, L"IncludeAnchors", m_includeAnchors, false);
    PropReadBool(node, L"Named", m_named, false);
    PropReadBool(node, L"HideCurrent", m_hideCurrent, false);
    PropReadBool(node, L"HideDisabled", m_hideDisabled, false);
    PropReadBool(node, L"AllowEmpty", m_allowEmpty, false);
    ReadEnumProperty(node, L"NextPreviousOption", m_nextPrevious, NavNextPrevious::SameLevel);
    PropReadInt(node, L"MaxChildDepth", m_maxChildDepth, kDefaultMaxChildDepth);
    if (IClassProperty* target = node->GetChild(L"Target"))
        m_target.SetProperties(target);
    else if (node->GetLoadDefaults())
        m_target = HyperlinkTarget(HyperlinkTarget::kDefault);
    ReadNestedRecord(node, L"LightBoxInfo", m_lightBox);
    PropReadStringOrEmpty(node, L"CustomHomeText", m_homeText);
    PropReadStringOrEmpty(node, L"CustomPrevText", m_prevText);
    PropReadStringOrEmpty(node, L"CustomNextText", m_nextText);
    PropReadStringOrEmpty(node, L"CustomUpText", m_upText);
    PropReadStringOrEmpty(node, L"CustomBackText", m_backText);
    ReadNestedRecord(node, L"HyperlinkTree", m_customTree);
    return true;
}

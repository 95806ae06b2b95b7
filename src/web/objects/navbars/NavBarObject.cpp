#include "web/objects/navbars/NavBarObject.h"

#include "web/objects/navbars/NavBarObjectPosition.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/sitetree/SiteTreeNavSource.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "visitors/VisitorObject.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/objects/navtree/WebTreeIterator.h"

#include <functional>

VT_IMPLEMENT_DYNAMIC(NavBarObject, DrawObject)

namespace {

INavSiteSource::Node FindPageBelow(const INavSiteSource& site, INavSiteSource::Node node, int32_t pageIndex)
{
    for (INavSiteSource::Node child = site.GetFirstChild(node); child; child = site.GetNextSibling(child)) {
        if (site.IsPage(child) && site.GetPageId(child) == pageIndex)
            return child;
        if (INavSiteSource::Node found = FindPageBelow(site, child, pageIndex))
            return found;
    }
    return nullptr;
}

void Mix(uint64_t& hash, uint64_t value)
{
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
}

void MixEntries(uint64_t& hash, const HyperlinkTree* first)
{
    for (const HyperlinkTree* item = first; item; item = item->GetNextSibling()) {
        Mix(hash, std::hash<std::wstring>{}(item->GetTitle()));
        Mix(hash, static_cast<uint64_t>(item->GetType()));
        Mix(hash, std::hash<std::wstring>{}(item->GetLinkString()));
        Mix(hash, static_cast<uint64_t>(item->GetPageId()));
        Mix(hash, item->IsEnabled() ? 1 : 2);
        Mix(hash, item->GetFirstChild() ? 3 : 4);
        MixEntries(hash, item->GetFirstChild());
    }
}

// The point of the box an anchor names.
CPoint AnchorOf(const CRect& box, int32_t anchor)
{
    const int32_t column = anchor % 3, row = anchor / 3;
    const int32_t x = column == 0 ? box.left : column == 1 ? (box.left + box.right) / 2 : box.right;
    const int32_t y = row == 0 ? box.top : row == 1 ? (box.top + box.bottom) / 2 : box.bottom;
    return CPoint(x, y);
}

} // namespace

NavBarObject::NavBarObject(const NavBarObject& other)
    : DrawObject(other), m_anchorPoint(other.m_anchorPoint), m_categoryId(other.m_categoryId)
{
}

void NavBarObject::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const NavBarObject*>(&source))
        CopyNavBarFrom(*other);
}

void NavBarObject::CopyNavBarFrom(const NavBarObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_anchorPoint = other.m_anchorPoint;
    m_categoryId = other.m_categoryId;
    m_recorded = false;
}

bool NavBarObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const NavBarObject&>(other);
    return m_anchorPoint == o.m_anchorPoint && m_categoryId == o.m_categoryId;
}

int NavBarObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitNavBarObject(this) : WALK_STOP;
}

INavSiteSource::Node NavBarObject::FindPageNode(const INavSiteSource& site, int32_t pageIndex)
{
    return pageIndex < 0 ? nullptr : FindPageBelow(site, site.GetRoot(), pageIndex);
}

bool NavBarObject::HasAddress(const HyperlinkTree& entry)
{
    return entry.GetType() != Hyperlink::kNone && entry.GetType() != Hyperlink::kTitleOnly;
}

int32_t NavBarObject::GetPageIndex()
{
    KendrelDoc* document = GetDocument();
    auto* spread = dynamic_cast<Spread*>(GetSpread());
    if (!document || !spread || spread->IsMasterSpread())
        return -1;
    return document->IndexOfSpread(spread, false);
}

std::unique_ptr<WebTreeIterator> NavBarObject::CreatePageIterator(bool preview)
{
    KendrelDoc* document = GetDocument();
    const int32_t page = document && !preview ? GetPageIndex() : -1;
    if (page >= 0) {
        const SiteTreeNavSource site(*document);
        if (site.HasSiteTree()) {
            // Options the bar does not hold are the defaults, without giving
            // the bar a record it did not have.
            NavTreeOptions defaults;
            NavTreeOptions* options = GetNavTreeOptions(false);
            return std::make_unique<WebTreeIterator>(&site, options ? *options : defaults,
                                                     FindPageNode(site, page));
        }
    }
    return std::make_unique<WebTreeIteratorDefault>();
}

uint64_t NavBarObject::SiteSignature()
{
    uint64_t hash = static_cast<uint64_t>(GetPageIndex()) + 1;
    const std::unique_ptr<WebTreeIterator> pages = CreatePageIterator(false);
    MixEntries(hash, pages->GetFirst());
    return hash;
}

void NavBarObject::ResetContent()
{
    ++m_contentGeneration;
    while (Tree* child = GetFirstChild())
        Tree::RemoveFromTree(child);
    m_recordedSignature = SiteSignature();
    m_recorded = true;
    InvalidateBounds();
}

std::unique_ptr<ObjectPosition> NavBarObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<NavBarObjectPosition>(this, withAppearance);
}

bool NavBarObject::IsUpToDate()
{
    return m_recorded && m_recordedSignature == SiteSignature();
}

void NavBarObject::EnsureUpToDate()
{
    if (GetDocument() && !IsUpToDate())
        RebuildContent(false);
}

CRect NavBarObject::GetPlacedBox()
{
    if (!GetFirstChild())
        return {};
    return GetLocalTransform().Applied(GetBBox(true)).Normalized();
}

void NavBarObject::KeepAnchor(const CRect& oldBox)
{
    if (oldBox.IsRectEmpty())
        return;
    const CRect now = GetPlacedBox();
    if (now.IsRectEmpty())
        return;
    const CPoint was = AnchorOf(oldBox, m_anchorPoint), is = AnchorOf(now, m_anchorPoint);
    if (was != is)
        Transform(O2DLtTranslate(was.x - is.x, was.y - is.y));
}

void NavBarObject::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kNavBarSchema);
    DrawObject::Serialize(ar);
    int32_t anchor = m_anchorPoint;
    OCFF::Serialize(ar, anchor);
    OCFF::Serialize(ar, m_categoryId);
    if (!ar.IsStoring()) {
        SetAnchorPoint(anchor);
        m_recorded = false;
    }
}

bool NavBarObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PropWriteInt(bag, L"AnchorPoint", m_anchorPoint, kTopLeft);
    PropWriteInt(bag, L"CategoryId", m_categoryId, 0);
    return true;
}

bool NavBarObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    int32_t anchor = m_anchorPoint;
    PropReadInt(bag, L"AnchorPoint", anchor, kTopLeft);
    SetAnchorPoint(anchor);
    PropReadInt(bag, L"CategoryId", m_categoryId, 0);
    m_recorded = false;
    return true;
}

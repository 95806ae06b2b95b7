#include "web/objects/navbars/ComboboxNavBarObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/CornerMove.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "visitors/VisitorObject.h"
#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/objects/navtree/WebTreeIterator.h"

VT_IMPLEMENT_SERIAL(ComboboxNavBarObject, NavBarObject, VERSIONABLE_SCHEMA | 10)

ComboboxNavBarObject::ComboboxNavBarObject()
{
    SetCategoryId(kCategory);
}

ComboboxNavBarObject::ComboboxNavBarObject(const ComboboxNavBarObject& other)
    : NavBarObject(other), m_indentChildren(other.m_indentChildren), m_includeButton(other.m_includeButton)
{
    SetCategoryId(kCategory);
}

void ComboboxNavBarObject::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const ComboboxNavBarObject*>(&source))
        CopyComboboxNavBarFrom(*other);
}

void ComboboxNavBarObject::CopyComboboxNavBarFrom(const ComboboxNavBarObject& other)
{
    if (&other == this)
        return;
    CopyNavBarFrom(other);
    m_indentChildren = other.m_indentChildren;
    m_includeButton = other.m_includeButton;
}

bool ComboboxNavBarObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!NavBarObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const ComboboxNavBarObject&>(other);
    return m_indentChildren == o.m_indentChildren && m_includeButton == o.m_includeButton;
}

int ComboboxNavBarObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitComboboxNavBarObject(this) : WALK_STOP;
}

bool ComboboxNavBarObject::GetIncludeChildren() const
{
    return NavTreeOptions::OrDefaults(const_cast<ComboboxNavBarObject*>(this)->GetNavTreeOptions(false))
        .GetIncludeChildren();
}

void ComboboxNavBarObject::SetIncludeChildren(bool on)
{
    GetNavTreeOptions(true)->SetIncludeChildren(on);
}

std::wstring ComboboxNavBarObject::IndentOf(const HyperlinkTree& entry, const wchar_t* step) const
{
    std::wstring indent;
    if (m_indentChildren)
        for (const HyperlinkTree* up = entry.GetParent(); up; up = up->GetParent())
            indent += step;
    return indent;
}

void ComboboxNavBarObject::AddChildItems(const HyperlinkTree* page, const HyperlinkTree* current,
                                         WebFormComboboxObject::Items& items) const
{
    for (; page; page = page->GetNextSibling()) {
        const bool linked = HasAddress(*page);
        items.emplace_back(WebFormComboboxObject::Item::kTopLevelOption, IndentOf(*page, L"  ") + page->GetTitle(),
                           std::wstring(), !linked, linked && page == current);
        AddChildItems(page->GetFirstChild(), current, items);
    }
}

void ComboboxNavBarObject::RebuildContent(bool preview)
{
    if (!GetDocument())
        return;
    const CRect oldBox = GetPlacedBox();
    ResetContent();

    auto* list = new WebFormComboboxObject;
    AppendChild(list);
    WebFormComboboxObject::Items items;
    const std::unique_ptr<WebTreeIterator> pages = CreatePageIterator(preview);
    // Only pages with an address can be chosen: the published list goes
    // nowhere from the others.
    for (const HyperlinkTree* page = pages->GetFirst(); page; page = page->GetNextSibling()) {
        const bool linked = HasAddress(*page);
        items.emplace_back(WebFormComboboxObject::Item::kTopLevelOption, page->GetTitle(), std::wstring(), !linked,
                           linked && page == pages->GetCurrent());
        AddChildItems(page->GetFirstChild(), pages->GetCurrent(), items);
    }
    list->SetOptions(std::move(items));
    list->Invalidate();
    const CRect listBox = list->GetBBox(true);

    if (m_includeButton) {
        auto* button = new WebFormButtonObject;
        button->SetLabel(OCResString::TextOr(6493, L"Go"));
        AppendChild(button);
        button->SetTransform(O2DLtGeneral(O2DLtTranslate(listBox.right + kButtonGap, 0)));
        button->InvalidateBounds();
    }
    Invalidate();
    KeepAnchor(oldBox);
}

void ComboboxNavBarObject::Transform(const O2DLtBase& t, bool flag)
{
    // Never stretched: its size is its children's.
    NavBarObject::Transform(CornerMove(GetLocalTransform(), t, flag), flag);
}

int ComboboxNavBarObject::RenderForOutput(OrvelGDI::CRenderContext& rc)
{
    DrawBoundsOutline(rc);
    return 0;
}

std::wstring ComboboxNavBarObject::GetTypeName() const
{
    return OCResString::TextOr(4097, L"Combo Navigation Bar");
}

void ComboboxNavBarObject::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    NavBarObject::Serialize(ar);
    // The bar's own include-children flag (a record that always said true
    // lost a bar's "no child pages" on every copy).
    bool includeChildren = GetIncludeChildren();
    OCFF::SerializeAsBool(ar, includeChildren);
    OCFF::SerializeAsBool(ar, m_indentChildren);
    OCFF::SerializeAsBool(ar, m_includeButton);
    if (!ar.IsStoring() && (includeChildren != GetIncludeChildren() || GetNavTreeOptions(false)))
        SetIncludeChildren(includeChildren);
}

bool ComboboxNavBarObject::GetProperties(IClassProperty* bag) const
{
    NavBarObject::GetProperties(bag);
    PropWriteBool(bag, L"IndentChildren", m_indentChildren, true);
    PropWriteBool(bag, L"IncludeButton", m_includeButton, true);
    return true;
}

bool ComboboxNavBarObject::SetProperties(IClassProperty* bag)
{
    NavBarObject::SetProperties(bag);
    bool includeChildren = true;
    if (ReadPropertyBool(bag, L"IncludeChildren", includeChildren))
        SetIncludeChildren(includeChildren);
    PropReadBool(bag, L"IndentChildren", m_indentChildren, true);
    PropReadBool(bag, L"IncludeButton", m_includeButton, true);
    return true;
}

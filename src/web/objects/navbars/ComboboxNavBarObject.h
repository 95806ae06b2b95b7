#pragma once
// A navigation bar that lists the site's pages in a drop-down list, with a
// "Go" button when asked. On the page it is drawn through the form list and
// button it builds as its children; the export writes a select element and
// its script instead.
#include "web/objects/forms/WebFormComboboxObject.h"
#include "web/objects/navbars/NavBarObject.h"

class HyperlinkTree;

class ComboboxNavBarObject : public NavBarObject {
    VT_DECLARE_SERIAL(ComboboxNavBarObject)

public:
    static constexpr int kSchema = 0;
    static constexpr int32_t kCategory = 7;
    // Gap between the list and the button.
    static constexpr int32_t kButtonGap = 3750;

    ComboboxNavBarObject();
    ComboboxNavBarObject(const ComboboxNavBarObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ComboboxNavBarObject>(*this); }
    // Only from another combo-box bar; anything else changes nothing.
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyComboboxNavBarFrom(const ComboboxNavBarObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    bool GetIndentChildren() const { return m_indentChildren; }
    void SetIndentChildren(bool on) { m_indentChildren = on; }
    bool GetIncludeButton() const { return m_includeButton; }
    void SetIncludeButton(bool on) { m_includeButton = on; }
    // The navigation-tree options' flag (created on demand to set it).
    bool GetIncludeChildren() const;
    void SetIncludeChildren(bool on);

    void RebuildContent(bool preview) override;
    // The list's entries for a page, its children and their siblings, depth
    // first; names indented two spaces per ancestor when so set.
    void AddChildItems(const HyperlinkTree* page, const HyperlinkTree* current,
                       WebFormComboboxObject::Items& items) const;
    // Two spaces per ancestor of the entry, when children are indented.
    std::wstring IndentOf(const HyperlinkTree& entry, const wchar_t* step) const;

    // The bar keeps the size its children give it.
    void Transform(const O2DLtBase& t, bool flag = false) override;
    int RenderForOutput(OrvelGDI::CRenderContext& rc) override;
    bool CanResizeWidth() override { return false; }
    bool CanResizeHeight() override { return false; }
    bool CanHaveLine() const override { return false; }
    std::wstring GetTypeName() const override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

private:
    bool m_indentChildren = true;
    bool m_includeButton = true;
};

#pragma once
// Base of the navigation bars: a page object whose content is made from the
// site's pages. It chooses the pages (its navigation-tree options and the
// page it stands on), knows whether its content still matches the site, and
// keeps its anchor point in place when the content is rebuilt.
#include "objects/DrawObject.h"
#include "web/objects/navtree/INavSiteSource.h"

#include <cstdint>
#include <memory>

class HyperlinkTree;
class WebTreeIterator;

class NavBarObject : public DrawObject {
    VT_DECLARE_DYNAMIC(NavBarObject)

public:
    static constexpr int kNavBarSchema = 1;
    // Anchor points: the corners, edge centres and centre, row by row from
    // the top left (0) to the bottom right (8).
    enum Anchor : int32_t { kTopLeft = 0, kTopCentre, kTopRight, kMiddleLeft, kCentre, kMiddleRight,
                            kBottomLeft, kBottomCentre, kBottomRight };

    NavBarObject() = default;
    NavBarObject(const NavBarObject& other);

    void CopyFrom(const DrawObject& source) override;
    // The draw object, the anchor point and the category; the bar counts as
    // out of date afterwards.
    void CopyNavBarFrom(const NavBarObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    int32_t GetAnchorPoint() const { return m_anchorPoint; }
    void SetAnchorPoint(int32_t anchor) { m_anchorPoint = anchor >= kTopLeft && anchor <= kBottomRight ? anchor : kTopLeft; }
    int32_t GetCategoryId() const { return m_categoryId; }
    void SetCategoryId(int32_t id) { m_categoryId = id; }

    // The pages the bar lists, from the page it stands on; a sample site when
    // the bar is in no document, on a master or special page, or for a preview.
    std::unique_ptr<WebTreeIterator> CreatePageIterator(bool preview);
    // Deletes the content and records the site as it is now.
    void ResetContent();
    // Counts the times the content was deleted: snapshots of older content
    // hold items that are gone.
    uint32_t GetContentGeneration() const { return m_contentGeneration; }
    std::unique_ptr<ObjectPosition> CreatePosition(bool withAppearance) override;
    // Whether the content was made from the site as it is now.
    bool IsUpToDate();
    // Rebuilds the content when the bar is in a document and out of date.
    void EnsureUpToDate();
    // Makes the bar's content afresh (nothing when the bar is in no document).
    virtual void RebuildContent(bool preview) = 0;
    // After a rebuild: moves the bar so that its anchor point is where it was
    // on the old box (parent coordinates); nothing for an empty old box.
    void KeepAnchor(const CRect& oldBox);
    // The bar's box in its parent's coordinates; empty while its boxes are stale.
    CRect GetPlacedBox();

    // Navigation bars take none of the generic object features.
    bool CanHaveEffects() const override { return false; }
    bool CanWarp() const override { return false; }
    bool CanMeshWarp() const override { return false; }
    bool CanRotate() const override { return false; }
    bool CanSkew() const override { return false; }
    bool CanFlip() const override { return false; }
    bool CanHaveFill() const override { return false; }
    bool CanHaveDecoration() const override { return false; }
    bool IsGraphicExportSafe() const override { return false; }
    unsigned GetHtmlIdPrefixId() const override { return 3558; }
    const wchar_t* GetPopupMenuName() const override { return L"WebObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "WebObjectEditTool"; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

    // The site-tree node of the document page `pageIndex`, or null.
    static INavSiteSource::Node FindPageNode(const INavSiteSource& site, int32_t pageIndex);
    // Whether a page entry has an address to go to (a link other than none
    // or a title only).
    static bool HasAddress(const HyperlinkTree& entry);

private:
    // The index of the document page the bar stands on; -1 on a master or
    // special page or outside a document.
    int32_t GetPageIndex();
    // What the content depends on: the listed entries and the bar's page.
    uint64_t SiteSignature();

    int32_t m_anchorPoint = kTopLeft;
    int32_t m_categoryId = 0;
    bool m_recorded = false;
    uint64_t m_recordedSignature = 0;
    uint32_t m_contentGeneration = 0;
};

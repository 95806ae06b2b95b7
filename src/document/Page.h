#pragma once
// One page of a spread: its rectangle on the spread in portrait form, its
// orientation and the master spread drawn under it. The master is recorded
// here by the spread's layers (Layer::SetPageItem), which own that choice.
#include "document/Layout.h"
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class PageNumberFormat;
class Spread;
namespace OrvelGDI {
class CRenderContext;
}

class Page : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Page)

public:
    // Just over a quarter inch: no page is narrower or shorter.
    static constexpr int32_t kMinimumSize = 18750;

    // An upright A4 page at the origin.
    Page();
    // The right and bottom edges are raised to the minimum size.
    Page(const CRect& rect, bool landscape);
    // A copy shows no master until a layer gives it one.
    Page(const Page& other);
    Page& operator=(const Page& other) = delete;
    ~Page() override;

    // The page as laid on the spread: the raw rectangle, or for a landscape
    // page the same top-left corner with width and height exchanged.
    CRect GetRect() const;
    const CRect& GetRawRect() const { return m_rawRect; }
    bool IsLandscape() const { return m_landscape; }
    // Stores the rectangle as the raw (portrait) one.
    void SetRect(const CRect& rect, bool landscape);

    // The master spread under the page (not owned); null for none.
    Spread* GetMasterSpread() const { return m_master; }
    void SetMasterSpread(Spread* master) { m_master = master; }

    // The shadow (3 device pixels down and right, unless asked not to or
    // "Pasteboard Show Shadow" is off), then, with "Guides Visible", the
    // margins, centre guides and visible grid guides.
    void Draw(OrvelGDI::CRenderContext& rc, const CRect* rect = nullptr, bool noOffset = false) const;
    void DrawMargins(OrvelGDI::CRenderContext& rc) const;
    // The shadow alone, under the given rectangle (the page's by default).
    void DrawShadow(OrvelGDI::CRenderContext& rc, const CRect* rect = nullptr, bool noOffset = false) const;

    // GetRect inset by the layout's margins.
    CRect GetMarginRect() const;

    // The page's own layout guides.
    const Layout& GetLayout() const { return m_layout; }
    void ForwardToLayout(const Layout& layout) { m_layout.Assign(layout); }

    // The numbering the page starts; none when it follows the page before.
    const PageNumberFormat* GetNumbering() const { return m_numbering.get(); }
    // Keeps a copy; none clears.
    void SetNumbering(const PageNumberFormat* numbering);

    // Same orientation, raw rectangle, layout and numbering.
    bool IsSameAs(const Page& other) const;

    // Schema 2 adds the orientation and the numbering to the raw rectangle,
    // the layout and the master (written only as a reference to a master
    // the archive holds already).
    static constexpr int kSchema = 2;
    void Serialize(CArchive& ar) override;
    // The layout, the rectangles, the orientation, the master (a reference
    // only, as in the archive) and the numbering.
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "Page"; }

private:
    CRect m_rawRect;
    bool m_landscape = false;
    Layout m_layout;
    Spread* m_master = nullptr;
    std::unique_ptr<PageNumberFormat> m_numbering;
};

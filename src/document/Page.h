#pragma once
// One page of a spread: its rectangle on the spread in portrait form, its
// orientation and the master spread drawn under it. The master is recorded
// here by the spread's layers (Layer::SetPageItem), which own that choice.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/IPropHandler.h"

class Spread;

class Page : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(Page)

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

    // Same orientation and raw rectangle.
    bool IsSameAs(const Page& other) const;

    // The rectangles and the orientation; the master is not stored here
    // (the spread's layers name it).
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "Page"; }

private:
    CRect m_rawRect;
    bool m_landscape = false;
    Spread* m_master = nullptr;
};

#pragma once
// One page of a spread: its rectangle in spread coordinates, its orientation
// and the master spread drawn under it. The master is recorded here only
// through the spread's layers (Layer::SetPageItem), which own that choice.
#include "platform/classlib/CObject.h"
#include "platform/geometry/CRect.h"

class Spread;

class Page : public CObject {
    VT_DECLARE_DYNCREATE(Page)

public:
    Page() = default;
    Page(const Page& other) = default;
    Page& operator=(const Page& other) = default;

    const CRect& GetRect() const { return m_rect; }
    bool IsLandscape() const { return m_landscape; }
    void SetRect(const CRect& rect, bool landscape)
    {
        m_rect = rect;
        m_landscape = landscape;
    }

    // The master spread under the page (not owned); null for none.
    Spread* GetMaster() const { return m_master; }
    void SetMaster(Spread* master) { m_master = master; }

    bool IsSameAs(const Page& other) const
    {
        return m_rect == other.m_rect && m_landscape == other.m_landscape && m_master == other.m_master;
    }

private:
    CRect m_rect;
    bool m_landscape = false;
    Spread* m_master = nullptr;
};

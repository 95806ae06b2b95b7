#pragma once
// What a drag must not lose of a selection: its custom origin, its cached
// bounds and the spreads they belong to. Taken before the drag and put back
// after it, carrying the origin to the spread the selection ended up on.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

class Selection;
class Spread;
class TileEngine;

class SelectionSnapshot {
public:
    // keepSpread: a selection of several objects stays on the spread the
    // drag started from.
    explicit SelectionSnapshot(bool keepSpread) : m_keepSpread(keepSpread) {}

    // Records the selection as it is now; nothing for a null argument. The
    // tile engine is the view's, which places the spreads.
    void Init(TileEngine* tileEngine, Selection* selection);
    // Puts the origin and the bounds cache back; nothing before Init.
    void Update();

    bool HadCustomOrigin() const { return m_customOrigin; }
    bool HadCachedBounds() const { return m_boundsCached; }
    CPoint GetSavedOrigin() const { return m_origin; }

private:
    CPoint Carry(CPoint point, const Spread* from, const Spread* to) const;

    TileEngine* m_tileEngine = nullptr; // not owned
    Selection* m_selection = nullptr;   // not owned
    bool m_keepSpread;
    bool m_customOrigin = false;
    bool m_boundsCached = false;
    Spread* m_dragOriginSpread = nullptr;
    Spread* m_originSpread = nullptr;
    CPoint m_origin;
    CRect m_bounds;
};

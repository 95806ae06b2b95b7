#pragma once
// What of the selection and of the page lies under a pasteboard point: a
// handle, a marker, the move tab, a selected object's band or body, a page
// hint or the page's margin band. The answer is a hit kind, which the
// selection tool keeps in its drag mode and starts as a drag on a press.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "tools/select/SelectHandles.h"

class DrawObject;
class MasterProxy;
class Selection;
class Spread;
class TileEngine;

namespace SelectHit {
// Hit kinds and the selection tool's drag modes share one number space.
enum : int {
    kNone = 0,
    kHandedPress = 1,
    kGuideProbe = 2,
    kObjectBody = 3,
    kRightPress = 6,
    kPan = 7,
    kMarquee = 14,
    kLasso = 15,
    kResizeHandle = 16,
    kRotateHandle = 17,
    kMoveEdge = 18,
    kSolidMove = 19,
    kPageHint = 20,
    kPageHintOther = 21,
    kLocked = 22,
    kDragLocked = 23,
    kHyperlinkBadge = 24,
    kStickyOn = 25,
    kStickyOff = 26,
    kRotationCentre = 27,
    kAnchorMarker = 28,
    kButton = 29,
    kMasterProxy = 30,
    kPageEdge = 31,
};
} // namespace SelectHit

class SelectHitTest {
public:
    struct Options {
        double unitsPerPixel = 1000;
        bool altHeld = false;
        bool showsResizeHandles = true;
        bool canMoveSelection = true;
        bool rotationCentreShown = false;
        bool pageHints = true;
        DrawObject* hoverObject = nullptr; // the page band only shows without one
        // The master objects the view edits through the page, and that page's spread.
        bool hyperlinkBadges = false; // the program shows the badge of a linked object
        const MasterProxy* masterProxy = nullptr;
        Spread* masterProxySpread = nullptr;
    };
    struct Result {
        int kind = SelectHit::kNone;
        int handle = -1;
        int sticky = -1;
        bool overRotation = false; // a rotation handle, zone or the centre: show the centre marker
    };

    SelectHitTest(Selection& selection, const TileEngine& tiles, const Options& options);

    // The classification, in the order that settles ties.
    Result Classify(CPoint point);

    // --- The parts, public for the tool's drawing and its derived tools ---
    bool IsEmpty() const;
    // The selection box in its own frame, and the transform from that frame
    // to the first parent spread (a single object's total transform).
    CRect GetSelectionBox() const { return m_box; }
    const O2DLtGeneral& GetSelectionTransform() const { return m_toSpread; }
    Spread* GetFirstParent() const { return m_spread; }
    // The pasteboard point in the selection's frame.
    CPoint ToSelectionFrame(CPoint point) const;
    bool AllowsHandle(int handle) const;
    // The rules for one handle from what the selection allows.
    static bool HandleAllowed(int handle, bool canResizeWidth, bool canResizeHeight, bool rotated);
    int HitResizeHandles(CPoint point) const;
    int HitRotationZones(CPoint point) const;
    bool HitRotationHandle(CPoint point) const;
    bool HitMoveTab(CPoint point) const;
    bool HitRotationCentre(CPoint point) const;
    int HitStickyMarkers(DrawObject* object, CPoint point) const;
    bool HitOutlineBand(DrawObject* object, CPoint point) const;
    bool HitObjectBox(DrawObject* object, CPoint point) const;
    // 1 for a hint's icon, 2 or 3 for its other parts, 0 for none.
    int HitPageHint(CPoint point) const;
    int HitPageEdge(CPoint point) const;
    // The badge of the single selected object's hyperlink, in its own frame;
    // empty when none shows.
    CRect HyperlinkBadgeRect() const;
    bool HitHyperlinkBadge(CPoint point) const;
    // The box of the master objects edited through the page.
    bool HitMasterProxy(CPoint point) const;
    const SelectHandles& Handles() const { return m_handles; }

private:
    CPoint ToObjectFrame(DrawObject* object, CPoint point) const;

    Selection& m_selection;
    const TileEngine& m_tiles;
    Options m_options;
    SelectHandles m_handles;
    Spread* m_spread = nullptr;
    CRect m_box;
    O2DLtGeneral m_toSpread;
    bool m_severalParents = false;
    bool m_oneParentWithKind = false;
    bool m_rotated = false;
    bool m_canResizeWidth = true;
    bool m_canResizeHeight = true;
    bool m_locked = false;
    bool m_allCanMove = true;
};

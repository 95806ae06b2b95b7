#pragma once
// The node editing of a hotspot polygon, apart from the mouse: node and edge
// hit tests, stepping through the nodes, and the node changes as undoable
// commands. Node positions are the polygon's points under the hotspot's
// scale, in the hotspot's own coordinates (its transform places them on the
// spread).
#include "platform/geometry/CPoint.h"

#include <string>
#include <vector>

class HotSpot;
class Selection;

class HotSpotNodes {
public:
    // The node positions of a hotspot; empty without one.
    static std::vector<CPoint> Positions(const HotSpot* hotspot);
    // A spread point, and a drag offset on the spread, in node coordinates.
    static CPoint SpreadToNodes(const HotSpot& hotspot, CPoint point);
    static CPoint OffsetToNodes(const HotSpot& hotspot, CPoint offset);
    // The first node whose square (side `square`, centred on it) holds the
    // point; -1 for none.
    static int HitNode(const std::vector<CPoint>& nodes, CPoint point, int32_t square);
    // The first edge (node 0 to 1, ..., last to 0) within the tolerance of the
    // point; equal neighbours make no edge of their own. False for none.
    static bool HitEdge(const std::vector<CPoint>& nodes, CPoint point, double tolerance, int& start, int& end);
    // Tab and Shift+Tab: the next or previous node, wrapping round.
    static int NextNode(int selected, int count, bool backwards);

    // The nodes with one moved to a point.
    static std::vector<CPoint> MoveNode(std::vector<CPoint> nodes, int index, CPoint to);
    // The nodes with both ends of an edge moved by an offset.
    static std::vector<CPoint> MoveEdge(std::vector<CPoint> nodes, int start, int end, CPoint offset);
    // The nodes with a new one on the edge, nearest the point, placed before
    // the edge's end node (at 0 for the closing edge).
    static std::vector<CPoint> InsertOnEdge(std::vector<CPoint> nodes, int start, int end, CPoint point);

    // Gives the hotspot the nodes directly (a live step of a drag).
    static void SetNodes(HotSpot& hotspot, const std::vector<CPoint>& nodes);
    // Gives the hotspot the nodes (back under the inverse of its scale) as
    // one undoable step named by the description, through an edited copy.
    static void Commit(Selection& selection, HotSpot& hotspot, const std::vector<CPoint>& nodes,
                       const std::wstring& description);
    // Removes a node as one step "Delete Hotspot Node"; a polygon that would
    // keep fewer than three nodes loses the whole hotspot instead. The
    // selected node falls back to 0 when it was the last. False when nothing
    // could be done.
    static bool DeleteNode(Selection& selection, HotSpot& hotspot, int& selected);
};

#include "tools/guides/GuideDragCommit.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/pages/GuideCmd.h"
#include "document/Layer.h"
#include "document/Layout.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "tools/guides/AlterStickyCmd.h"
#include "tools/guides/GuideEdge.h"
#include "tools/guides/StickyEdges.h"

bool GuideDragCommit::EndRulerDrag(KendrelDoc* document, const RulerDrag& drag, bool moved, bool stickyGuides)
{
    if (!document || !drag.layer || !moved)
        return false;
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new GuideCmd(drag.outside ? GuideCmd::kDelete : GuideCmd::kMove, drag.index, drag.currentPosition,
                     drag.startPosition, drag.vertical, drag.layer)));
    if (!drag.outside) {
        if (!drag.carried.empty()) {
            const int32_t delta = drag.currentPosition - drag.startPosition;
            Selection carried(document);
            for (DrawObject* o : drag.carried)
                carried.Add(o);
            transaction.DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(
                    TransformSelectionCmd::kMove,
                    O2DLtGeneral(O2DLtTranslate(drag.vertical ? delta : 0, drag.vertical ? 0 : delta)), nullptr, false)),
                carried);
        }
        const bool released = !drag.released.empty();
        const uint8_t edges[2][3] = {{GuideEdge::kTop, GuideEdge::kCentreY, GuideEdge::kBottom},
                                     {GuideEdge::kLeft, GuideEdge::kCentreX, GuideEdge::kRight}};
        for (uint8_t edge : edges[drag.vertical ? 1 : 0]) {
            const std::vector<DrawObject*> on =
                StickyEdges::WithEdgeAt(drag.spread, drag.vertical, drag.startPosition, edge, released);
            if (on.empty())
                continue;
            Selection lying(document);
            for (DrawObject* o : on)
                lying.Add(o);
            transaction.DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new AlterStickyCmd(AlterStickyCmd::kClear, released ? edge : 0, edge)),
                lying);
        }
    }
    transaction.Close();
    if (!drag.outside && !drag.carried.empty()) {
        Selection carried(document);
        for (DrawObject* o : drag.carried)
            carried.Add(o);
        StickyEdges::StickToGuide(carried, drag.currentPosition, drag.vertical, stickyGuides);
    }
    return true;
}

CPoint GuideDragCommit::ConstrainGridGuide(const std::vector<CGridGuides>& guides, int index, CPoint point,
                                           const CRect& margins)
{
    if (index < 0 || size_t(index) >= guides.size())
        return point;
    const CGridGuides& guide = guides[size_t(index)];
    const bool column = guide.column;
    int32_t& c = column ? point.x : point.y;
    auto across = [column](const CGridGuides& g) { return column ? g.x : g.y; };
    const int32_t half = guide.gap / 2;
    const CGridGuides* previous = nullptr;
    const CGridGuides* next = nullptr;
    for (int i = index - 1; i >= 0 && !previous; --i)
        if (guides[size_t(i)].column == column)
            previous = &guides[size_t(i)];
    for (size_t i = size_t(index) + 1; i < guides.size() && !next; ++i)
        if (guides[i].column == column)
            next = &guides[i];
    if (previous && c - half < across(*previous) + previous->gap / 2)
        c = across(*previous) + previous->gap / 2 + half;
    if (next && across(*next) - next->gap / 2 < c + half)
        c = across(*next) - next->gap / 2 - half;
    const int32_t low = column ? margins.left : margins.top;
    const int32_t high = column ? margins.right : margins.bottom;
    if (c + half - guide.gap < low)
        c = low + guide.gap - half;
    else if (c + half > high)
        c = high - half;
    return point;
}

#include "commands/objects/AlignItemsCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <map>

namespace {

CRect UnionOf(const std::vector<DrawObject*>& objects)
{
    CRect box;
    bool first = true;
    for (DrawObject* o : objects) {
        const CRect r = o->GetSpreadBounds();
        if (first)
            box = r;
        else
            box = CRect(std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                        std::max(box.bottom, r.bottom));
        first = false;
    }
    return box;
}

// Each object's offset along one axis so that, sorted by their near edges,
// they end edge to edge with the spacing between them; the first position
// is the near edge of the first.
std::map<DrawObject*, int32_t> Distribute(const std::vector<DrawObject*>& objects, bool horizontal,
                                          int32_t spacing, int32_t& firstPosition)
{
    std::vector<std::pair<CRect, DrawObject*>> sorted;
    for (DrawObject* o : objects)
        sorted.emplace_back(o->GetSpreadBounds(), o);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        return horizontal ? a.first.left < b.first.left : a.first.top < b.first.top;
    });
    std::map<DrawObject*, int32_t> offsets;
    firstPosition = sorted.empty() ? 0 : (horizontal ? sorted.front().first.left : sorted.front().first.top);
    int32_t running = firstPosition;
    for (const auto& [box, o] : sorted) {
        const int32_t edge = horizontal ? box.left : box.top;
        offsets[o] = running - edge;
        running += (horizontal ? box.Width() : box.Height()) + spacing;
    }
    return offsets;
}

} // namespace

void AlignItemsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void AlignItemsCmd::Redo()
{
    const Selection* selection = GetSelection();
    if (!selection)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_positions.CaptureOnly(*selection, true);
    const std::vector<DrawObject*> all = OutermostSelected(*selection);
    int32_t firstX = 0, firstY = 0;
    std::map<DrawObject*, int32_t> offsetsX, offsetsY;
    if (m_horizontal == kDistributeH)
        offsetsX = Distribute(all, true, m_spacingX, firstX);
    if (m_vertical == kDistributeV)
        offsetsY = Distribute(all, false, m_spacingY, firstY);
    for (Spread* spread : SelectedSpreads(*selection)) {
        std::vector<DrawObject*> objects;
        for (DrawObject* o : all)
            if (SpreadOf(o) == spread)
                objects.push_back(o);
        CRect reference;
        switch (m_reference) {
        case kLastSelected:
            reference = selection->GetLastAdded() ? selection->GetLastAdded()->GetSpreadBounds() : UnionOf(objects);
            break;
        case kMargins:
        case kPage:
        case kPageToo: {
            const int page = std::max(0, spread->FindPageIndexOfRect(UnionOf(objects)));
            reference = spread->GetPageRect(page);
            if (m_reference == kMargins && spread->GetPageCount() > 0)
                reference = spread->GetPage(page)->GetMarginRect();
            break;
        }
        default:
            reference = UnionOf(objects);
            break;
        }
        reference.NormalizeRect();
        const auto count = static_cast<int32_t>(objects.size());
        // Spacing evenly needs two objects: one alone is left where it is.
        if (m_horizontal == kSpaceEvenlyH && count > 1) {
            int64_t sum = 0;
            for (DrawObject* o : objects)
                sum += o->GetSpreadBounds().Width();
            m_spacingX = static_cast<int32_t>((reference.Width() - sum) / (count - 1));
            offsetsX = Distribute(objects, true, m_spacingX, firstX);
        }
        if (m_vertical == kSpaceEvenlyV && count > 1) {
            int64_t sum = 0;
            for (DrawObject* o : objects)
                sum += o->GetSpreadBounds().Height();
            m_spacingY = static_cast<int32_t>((reference.Height() - sum) / (count - 1));
            offsetsY = Distribute(objects, false, m_spacingY, firstY);
        }
        for (DrawObject* o : objects) {
            const CRect box = o->GetSpreadBounds();
            int32_t dx = 0, dy = 0;
            switch (m_horizontal) {
            case kLefts: dx = reference.left - box.left; break;
            case kRights: dx = reference.right - box.right; break;
            case kCentresH: dx = (reference.left + reference.right) / 2 - (box.left + box.right) / 2; break;
            case kDistributeH:
            case kSpaceEvenlyH:
                if (offsetsX.count(o))
                    dx = reference.left - firstX + offsetsX[o];
                break;
            default: break;
            }
            switch (m_vertical) {
            case kTops: dy = reference.top - box.top; break;
            case kBottoms: dy = reference.bottom - box.bottom; break;
            case kCentresV: dy = (reference.top + reference.bottom) / 2 - (box.top + box.bottom) / 2; break;
            case kDistributeV:
            case kSpaceEvenlyV:
                if (offsetsY.count(o))
                    dy = reference.top - firstY + offsetsY[o];
                break;
            default: break;
            }
            if (dx != 0 || dy != 0)
                TransformInSpread(*o, O2DLtTranslate(dx, dy));
        }
    }
    UpdateWrapOutlines(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kSecondary);
    NotifyViews(CmdHint::kWrapChanged);
}

void AlignItemsCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    ApplyPositions(m_positions);
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kSecondary);
    NotifyViews(CmdHint::kWrapChanged);
}

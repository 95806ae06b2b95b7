#include "text/navigate/StoryPublicationNavigator.h"

#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/core/AppSettingsSource.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileModel.h"
#include "objects/shapes/WarpObject.h"
#include "objects/text/TextObject.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "view/KendrelView.h"

#include <climits>
#include <cmath>
#include <string_view>

namespace {

// The composed column of the story's first layout that shows the offset
// (the story's end belongs to the last column that shows text).
const Story::CColumn* ColumnOf(const Story::CStory& story, size_t offset)
{
    const Story::CLayout* layout = story.GetFirstLayout();
    const Story::CColumn* last = nullptr;
    for (size_t i = 0; layout && i < layout->GetColumnCount(); ++i) {
        const Story::CColumn* column = layout->GetColumn(i);
        if (column->GetLines().empty())
            continue;
        if (offset >= column->GetStart() && offset < column->GetEnd())
            return column;
        last = column;
    }
    return last && offset == story.GetLength() && last->GetEnd() >= story.GetLength() ? last : nullptr;
}

// The outer object a text object is shown through (a warp around it).
DrawObject* Outermost(DrawObject* object)
{
    for (Tree* node = object ? object->GetParent() : nullptr; node; node = node->GetParent())
        if (auto* warp = dynamic_cast<WarpObject*>(node))
            return warp;
    return object;
}

int64_t Distance(const CRect& r, CPoint p)
{
    const int64_t dx = p.x < r.left ? r.left - p.x : (p.x > r.right ? p.x - r.right : 0);
    const int64_t dy = p.y < r.top ? r.top - p.y : (p.y > r.bottom ? p.y - r.bottom : 0);
    return dx + dy;
}

} // namespace

StoryPublicationNavigator::StoryPublicationNavigator(KendrelDoc* document, KendrelView* view)
    : StoryNavigator(document), m_view(view)
{
}

void StoryPublicationNavigator::MakeReady()
{
    if (m_view && !m_view->IsInitialUpdateDone())
        m_view->OnInitialUpdate();
}

DrawObject* StoryPublicationNavigator::GetObjectForPos(const Story::CStory& story, size_t offset)
{
    const Story::CColumn* column = ColumnOf(story, offset);
    return column ? TextObject::StoryGetFrameAt(column) : nullptr;
}

Story::CLayout* StoryPublicationNavigator::GetLayoutForStory(const Story::CStory& story)
{
    return story.GetFirstLayout();
}

Spread* StoryPublicationNavigator::GetCurrentSpread()
{
    return m_view ? m_view->GetCurrentSpread() : nullptr;
}

bool StoryPublicationNavigator::ShowSpread(Spread* spread)
{
    if (!m_view || !spread)
        return false;
    MakeReady();
    TileEngine* tiles = m_view->GetTileEngine();
    if (tiles && tiles->GetCurrentSpread() != spread)
        tiles->ShowSpread(spread);
    return true;
}

bool StoryPublicationNavigator::ShowObject(DrawObject* object)
{
    return SelectObject(object, false);
}

bool StoryPublicationNavigator::ShowStory(Story::CStory& story)
{
    return ShowRange(story, 0, 0);
}

bool StoryPublicationNavigator::ShowPageByIndex(int index)
{
    const auto* model = GetDocument() ? dynamic_cast<const DocModel*>(GetDocument()->GetDocModel()) : nullptr;
    if (!m_view || !model || index < 0 || index >= model->GetPageCount())
        return false;
    MakeReady();
    Spread* spread = model->GetSpreadOfPage(index, false);
    return spread && ShowSpread(spread);
}

DrawObject* StoryPublicationNavigator::GetTextObjectOfColumn(const Story::CColumn* column)
{
    return column ? TextObject::StoryGetFrameAt(column) : nullptr;
}

bool StoryPublicationNavigator::IsRangeOverset(const Story::CStory& story, size_t from, size_t to)
{
    return !ColumnOf(story, from) || !ColumnOf(story, to);
}

CRect StoryPublicationNavigator::GetRangeRect(const Story::CStory& story, size_t from, size_t to)
{
    CRect box;
    TileEngine* tiles = m_view ? m_view->GetTileEngine() : nullptr;
    const Story::CLayout* layout = story.GetFirstLayout();
    for (size_t i = 0; tiles && layout && i < layout->GetColumnCount(); ++i) {
        const Story::CColumn* column = layout->GetColumn(i);
        DrawObject* object = TextObject::StoryGetFrameAt(column);
        if (!object)
            continue;
        const O2DLtGeneral toView = tiles->GetObjectToViewTransform(object);
        for (const Story::CLine& line : column->GetLines()) {
            // Lines that show part of the range (an empty range: its line).
            if (line.end < from || line.start > to || (line.end == from && from != to && line.end != line.start))
                continue;
            CRect r(int32_t(std::floor(line.left)), int32_t(std::floor(line.top)), int32_t(std::ceil(line.right)),
                    int32_t(std::ceil(line.bottom)));
            r = toView.Applied(r).Normalized();
            if (box.IsRectEmpty())
                box = r;
            else
                box.UnionRect(box, r);
        }
    }
    return box;
}

bool StoryPublicationNavigator::ShowRange(Story::CStory& story, size_t from, size_t to)
{
    if (to < from)
        std::swap(from, to);
    DrawObject* object = GetObjectForPos(story, from);
    if (!object)
        return false;
    if (!SelectObject(Outermost(object), true))
        return false;
    if (Story::CLayout* layout = GetLayoutForStory(story))
        layout->Compose();
    if (IsZoom() || IsScroll()) {
        CRect rect = GetRangeRect(story, from, to);
        if (rect.IsRectEmpty())
            return false;
        const CSize margin = m_view->ClientToPaper(CSize(kTextMargin, kTextMargin));
        rect.InflateRect(margin.cx, margin.cy);
        ScrollToRect(rect);
    }
    return true;
}

bool StoryPublicationNavigator::SelectObject(DrawObject* object, bool noScroll)
{
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!m_view || !spread)
        return false;
    MakeReady();
    TileEngine* tiles = m_view->GetTileEngine();
    if (!tiles)
        return false;
    if (tiles->GetCurrentSpread() != spread)
        tiles->ShowSpread(spread);
    Selection* selection = m_view->GetSelection();
    if (!selection || selection->GetSingleObject() != object)
        m_view->SelectObject(object, true);
    if (noScroll || (!IsZoom() && !IsScroll()))
        return true;
    CRect bounds = tiles->GetSpreadToViewTransform(spread).Applied(object->GetBBox(true)).Normalized();
    bounds.InflateRect(bounds.Width() / 5, bounds.Height() / 5);
    ScrollToRect(bounds);
    return true;
}

void StoryPublicationNavigator::ScrollToRect(const CRect& paper)
{
    if (!m_view)
        return;
    MakeReady();
    if (IsZoom()) {
        m_view->SetZoomToRect(paper);
        return;
    }
    if (GetAvoidedWindow()) {
        ScrollToRectAvoidingWindow(paper);
        return;
    }
    if (!IsScroll())
        return;
    const CRect client = m_view->GetEffectiveClientRect();
    const CPoint topLeft = m_view->PaperToClient(paper.TopLeft());
    const CPoint bottomRight = m_view->PaperToClient(paper.BottomRight());
    if (client.PtInRect(topLeft))
        return;
    const CSize size(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    if (size.cx <= client.Width() && size.cy <= client.Height()) {
        const CRect visible = m_view->GetVisibleRect();
        O2DDblPoint centre((visible.left + visible.right) / 2.0, (visible.top + visible.bottom) / 2.0);
        if (topLeft.x < client.left || bottomRight.x > client.right)
            centre.x = (paper.left + paper.right) / 2.0;
        if (topLeft.y < client.top || bottomRight.y > client.bottom)
            centre.y = (paper.top + paper.bottom) / 2.0;
        m_view->SetScrollCenter(centre);
        return;
    }
    m_view->SetZoomToRect(paper);
}

void StoryPublicationNavigator::ScrollToRectAvoidingWindow(const CRect& paper)
{
    MakeReady();
    const CRect client = m_view->GetEffectiveClientRect();
    const CPoint topLeft = m_view->PaperToClient(paper.TopLeft());
    const CPoint bottomRight = m_view->PaperToClient(paper.BottomRight());
    const CRect window = GetAvoidedWindow()->GetClientRect();
    if (client.PtInRect(topLeft) && !window.PtInRect(topLeft))
        return;
    CRect target = client;
    CRect overlap;
    if (overlap.IntersectRect(window, client)) {
        // The largest part beside the window, wide parts preferred.
        const CRect parts[4] = {CRect(client.left, client.top, client.right, window.top),
                                CRect(client.left, window.bottom, client.right, client.bottom),
                                CRect(window.right, client.top, client.right, client.bottom),
                                CRect(client.left, client.top, window.left, client.bottom)};
        int best = -1;
        long bestScore = 0;
        for (int i = 0; i < 4; ++i) {
            const CRect& part = parts[i];
            const long score = part.Width() > 0 && part.Height() > 0 ? 2L * part.Width() + part.Height() : 0;
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0 || parts[best].Width() < kMinimumPart || parts[best].Height() < kMinimumPart)
            GetAvoidedWindow()->MoveAwayFrom({CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y)});
        else
            target = parts[best];
    }
    // The rectangle's centre on the part's centre, its top a pixel below the part's top.
    const int dx = (topLeft.x + bottomRight.x) / 2 - (target.left + target.right) / 2;
    const int dy = topLeft.y - (target.top + 1);
    m_view->O2DScrollView32::ScrollBy(dx, dy);
}

Story::CColumn* StoryPublicationNavigator::FindNearestColumn(CPoint point, Story::CColumn* start, DrawObject* excluded,
                                                             bool editableOnly)
{
    TileEngine* tiles = m_view ? m_view->GetTileEngine() : nullptr;
    const Story::CRoot* root = GetDocument() ? GetDocument()->GetStoryRoot() : nullptr;
    if (!tiles)
        return nullptr;
    const bool editAllLayers = GetAppSettingBool(L"Edit All Layers", true);
    const auto distance = [&](Story::CColumn* column) -> int64_t {
        DrawObject* object = TextObject::StoryGetFrameAt(column);
        auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
        if (!spread || !tiles->GetModel() || !tiles->GetModel()->IsSpreadPlaced(spread))
            return -1;
        if (excluded && (object == excluded || excluded->IsDescendantOf(object) || excluded->GetSpread() != spread))
            return -1;
        // Text edited in place: its object's own tool is a text tool.
        if (editableOnly && std::string_view(object->GetEditToolName()) == "SelectTool")
            return -1;
        const auto* layer = dynamic_cast<const Layer*>(object->GetLayer());
        const LayerInfo* info = layer ? layer->GetInfo().get() : nullptr;
        if (info && (!info->IsVisible() || (info->IsLocked() && !editAllLayers)))
            return -1;
        const CRect area = tiles->GetObjectToViewTransform(object).Applied(column->GetArea()).Normalized();
        return Distance(area, point);
    };
    if (start && distance(start) == 0)
        return start;
    Story::CColumn* best = nullptr;
    int64_t bestDistance = INT64_MAX;
    for (size_t s = 0; root && s < root->GetStoryCount(); ++s) {
        const Story::CLayout* layout = root->GetStory(s)->GetFirstLayout();
        for (size_t c = 0; layout && c < layout->GetColumnCount(); ++c) {
            Story::CColumn* column = layout->GetColumn(c);
            const int64_t d = distance(column);
            // Later columns win ties: they are drawn later.
            if (d >= 0 && d <= bestDistance) {
                best = column;
                bestDistance = d;
            }
        }
    }
    return best;
}

bool StoryPublicationNavigator::MoveWindowAway(IAvoidedWindow& window, const Story::CStory& story, size_t from,
                                               size_t to)
{
    if (to < from)
        std::swap(from, to);
    if (!m_view || IsRangeOverset(story, from, to))
        return false;
    const CRect paper = GetRangeRect(story, from, to);
    if (paper.IsRectEmpty())
        return false;
    const CPoint topLeft = m_view->PaperToClient(paper.TopLeft());
    const CPoint bottomRight = m_view->PaperToClient(paper.BottomRight());
    window.MoveAwayFrom({CRect(topLeft, bottomRight).Normalized()});
    return true;
}

bool StoryPublicationNavigator::ShowSelection(const Selection* selection, DrawObject* object, const CRect* paper)
{
    if (selection && selection->GetCount() > 0)
        object = selection->GetObjectAt(0);
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    if (!m_view || !object || !spread)
        return false;
    MakeReady();
    TileEngine* tiles = m_view->GetTileEngine();
    CRect rect = paper ? *paper : CRect();
    if (tiles) {
        if (rect.IsRectEmpty())
            rect = tiles->GetSpreadToViewTransform(spread).Applied(
                selection && selection->GetCount() > 0 ? selection->GetBoundingRect(spread) : object->GetBBox(true));
        if (tiles->GetCurrentSpread() != spread)
            tiles->ShowSpread(spread);
    }
    if (selection && selection->GetCount() > 0)
        m_view->SelectObjects(*selection, true, false);
    else
        m_view->SelectObject(object, true);
    ScrollToRect(rect.Normalized());
    return true;
}

DrawObject* StoryPublicationNavigator::GetObjectOfCell(const Table::CCell& cell)
{
    return cell.GetColumn() ? TextObject::StoryGetFrameAt(cell.GetColumn()) : nullptr;
}

bool StoryPublicationNavigator::ShowTableCell(const Table::CCell& cell)
{
    DrawObject* object = GetObjectOfCell(cell);
    if (!object || !m_view)
        return false;
    DrawObject* shown = Outermost(object);
    Selection* selection = m_view->GetSelection();
    if ((!selection || selection->GetSingleObject() != shown) && !SelectObject(shown, true))
        return false;
    TileEngine* tiles = m_view->GetTileEngine();
    if ((IsZoom() || IsScroll()) && tiles)
        ScrollToRect(tiles->GetObjectToViewTransform(object).Applied(cell.GetBrokenBBox()).Normalized());
    return true;
}

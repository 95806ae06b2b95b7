#include "document/PendingMoveQueue.h"

#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/WrapOutline.h"

#include <atomic>
#include <cmath>

namespace {

std::atomic<bool> g_flushing{false};

// Objects in text are not selected on their own: only those on a layer are.
bool CanBeSelected(const DrawObject* object)
{
    const auto* parent = dynamic_cast<const DrawObject*>(object->GetParent());
    return parent && parent->IsSpreadOrLayer();
}

int32_t ScaleMargin(int32_t margin, double scale)
{
    // Halves round up.
    return static_cast<int32_t>(std::floor(margin * scale + 0.5));
}

} // namespace

PendingMoveQueue::PendingMoveQueue(KendrelDoc* document)
    : m_document(document)
{
    if (m_document)
        m_document->AddHintHandler(this);
}

PendingMoveQueue::~PendingMoveQueue()
{
    if (m_document)
        m_document->RemoveHintHandler(this);
}

bool PendingMoveQueue::IsFlushing()
{
    return g_flushing;
}

int PendingMoveQueue::GetCount() const
{
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_items.size());
}

bool PendingMoveQueue::Matches(const Move& move, const DrawObject* object, bool relatives)
{
    if (move.object == object)
        return true;
    if (!relatives || !object)
        return false;
    return move.object->IsDescendantOf(object) ||
           (move.parent && (move.parent == object || move.parent->IsDescendantOf(object)));
}

void PendingMoveQueue::RemoveLocked(const DrawObject* object, bool relatives)
{
    std::erase_if(m_items, [&](const Move& m) { return Matches(m, object, relatives); });
    if (m_current && Matches(*m_current, object, relatives))
        m_currentCancelled = true;
}

void PendingMoveQueue::Add(DrawObject* object)
{
    if (!object)
        return;
    std::lock_guard lock(m_lock);
    RemoveLocked(object, true);
    if (object->GetParent())
        m_items.push_back({object, nullptr, O2DLtGeneral()});
}

void PendingMoveQueue::Add(DrawObject* object, Tree* parent, const O2DLtGeneral& transform)
{
    if (!object)
        return;
    std::lock_guard lock(m_lock);
    std::erase_if(m_items, [&](const Move& m) { return m.object == object; });
    if (parent != object->GetParent() || !transform.IsIdentity())
        m_items.push_back({object, parent, transform});
}

void PendingMoveQueue::Remove(const DrawObject* object, bool relatives)
{
    std::lock_guard lock(m_lock);
    RemoveLocked(object, relatives);
}

void PendingMoveQueue::Clear()
{
    std::lock_guard lock(m_lock);
    m_items.clear();
    if (m_current)
        m_currentCancelled = true;
}

std::optional<PendingMoveQueue::Move> PendingMoveQueue::TakeNext(const DrawObject* filter)
{
    auto it = m_items.begin();
    if (filter)
        it = std::find_if(m_items.begin(), m_items.end(), [&](const Move& m) { return Matches(m, filter, true); });
    if (it == m_items.end())
        return std::nullopt;
    Move move = *it;
    m_items.erase(it);
    return move;
}

void PendingMoveQueue::Flush(bool silent)
{
    std::unique_lock lock(m_lock);
    g_flushing = true;
    while (auto move = TakeNext(nullptr)) {
        m_current = move;
        m_currentCancelled = false;
        // A move may queue or drop moves: the lock is free while it runs, so
        // this lock is never held while waiting for the document lock.
        lock.unlock();
        Apply(*move, silent);
        lock.lock();
        m_current.reset();
    }
    g_flushing = false;
}

void PendingMoveQueue::FlushFor(const DrawObject* object, bool silent)
{
    std::unique_lock lock(m_lock);
    while (auto move = TakeNext(object)) {
        m_current = move;
        m_currentCancelled = false;
        lock.unlock();
        Apply(*move, silent);
        lock.lock();
        m_current.reset();
    }
}

void PendingMoveQueue::ApplyNow(DrawObject* object)
{
    if (!object)
        return;
    {
        std::lock_guard lock(m_lock);
        RemoveLocked(object, true);
    }
    if (object->GetParent())
        Apply({object, nullptr, O2DLtGeneral()}, false);
}

void PendingMoveQueue::Apply(const Move& move, bool silent)
{
    KendrelDoc::Lock documentLock(m_document->GetLock());
    DrawObject* object = move.object;
    const bool selectable = CanBeSelected(object);
    Selection selection(m_document);
    if (selectable)
        selection.Add(object);
    Selection empty(m_document);
    if (!silent)
        m_document->OnHint(HINT_SELECTION_CHANGING, &selection);
    bool cancelled = false;
    {
        std::lock_guard lock(m_lock);
        cancelled = m_current && m_currentCancelled && m_current->object == object;
    }
    if (cancelled) {
        if (!silent)
            m_document->OnHint(HINT_SELECTION_CHANGED, &empty);
        return;
    }
    if (move.parent && move.parent != object->GetParent()) {
        if (selectable && !silent)
            m_document->OnHint(HINT_SELECTION_REMOVING, &selection);
        // The tree itself tells the document of the object leaving (hint 80)
        // and arriving (hint 79).
        object->Unlink();
        move.parent->AppendChild(object);
    }
    if (object->GetParent()) {
        object->Transform(move.transform);
        const double sx = std::hypot(move.transform.GetM11(), move.transform.GetM21());
        const double sy = std::hypot(move.transform.GetM12(), move.transform.GetM22());
        if (sx != 1.0 || sy != 1.0) {
            const WrapOutline& wrap = object->GetWrapOutline();
            const CRect& m = wrap.GetBorders();
            object->SetWrapSettings(CRect(ScaleMargin(m.left, sx), ScaleMargin(m.top, sy), ScaleMargin(m.right, sx),
                                          ScaleMargin(m.bottom, sy)),
                                    wrap.GetStyle(), wrap.GetSide());
        }
    }
    if (!silent)
        m_document->OnHint(HINT_SELECTION_CHANGED, selectable ? &selection : &empty);
}

void PendingMoveQueue::OnUpdateHint(int hint, CObject* object)
{
    switch (hint) {
    case HINT_SELECTION_REMOVING:
        if (GetCount() == 0)
            return;
        if (auto* selection = dynamic_cast<Selection*>(object)) {
            for (const Selection::Entry& entry : selection->GetEntries())
                Remove(entry.object, true);
        } else {
            Clear();
        }
        break;
    case KendrelDoc::HINT_SPREAD_REMOVING:
        if (auto* drawObject = dynamic_cast<DrawObject*>(object))
            Remove(drawObject, true);
        break;
    default:
        break;
    }
}

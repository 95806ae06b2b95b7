#include "commands/objects/ArrangeSelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"

#include <algorithm>

namespace {
enum How { kFirstChildOf, kLastChildOf, kBeforeIt, kAfterIt };

// The next object after the given one in depth-first order, its own
// descendants left out; null at the end of its spread.
DrawObject* NextAfter(DrawObject* object)
{
    for (Tree* node = object; node && !dynamic_cast<Spread*>(node); node = node->GetParent())
        if (Tree* next = node->GetNextSibling())
            return DrawObject::AsDrawObject(next);
    return nullptr;
}

std::vector<DrawObject*> OnSpread(const std::vector<DrawObject*>& objects, Spread* spread)
{
    std::vector<DrawObject*> out;
    for (DrawObject* o : objects)
        if (SpreadOf(o) == spread)
            out.push_back(o);
    return out;
}
} // namespace

ArrangeSelectionCmd::ArrangeSelectionCmd(int kind, DrawObject* reference) : m_kind(kind), m_reference(reference)
{
}

ArrangeSelectionCmd::ArrangeSelectionCmd(std::shared_ptr<LayerInfo> targetLayer)
    : m_kind(kToLayer), m_targetLayer(std::move(targetLayer))
{
}

std::wstring ArrangeSelectionCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kToBack:
        return L"Send To Back";
    case kToFront:
        return L"Bring To Front";
    case kBackOne:
        return L"Send Back One";
    case kForwardOne:
        return L"Bring Forward One";
    case kInFrontOf:
        return L"Place in front of";
    case kToLayer:
        return L"Send To Layer";
    default:
        return L"Selection";
    }
}

void ArrangeSelectionCmd::Move(DrawObject* object, DrawObject* anchor, int how)
{
    if (!object || !anchor || object == anchor)
        return;
    m_moves.Note(object);
    // Out first: the tree refuses to move a node below its own parent.
    object->Unlink();
    switch (how) {
    case kFirstChildOf:
        anchor->PrependChild(object);
        break;
    case kLastChildOf:
        anchor->AppendChild(object);
        break;
    case kBeforeIt:
        anchor->InsertBefore(object);
        break;
    default:
        anchor->InsertAfter(object);
        break;
    }
}

void ArrangeSelectionCmd::Arrange(const Selection& selection)
{
    const std::vector<DrawObject*> objects = OutermostSelected(selection);
    switch (m_kind) {
    case kToBack:
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            Move(*it, (*it)->GetDrawParent(), kFirstChildOf);
        break;
    case kToFront:
        for (DrawObject* o : objects)
            Move(o, o->GetDrawParent(), kLastChildOf);
        break;
    case kBackOne:
        for (Spread* spread : SelectedSpreads(selection)) {
            const std::vector<DrawObject*> run = OnSpread(objects, spread);
            DrawObject* first = run.front();
            DrawObject* before = DrawObject::AsDrawObject(first->GetPrevSibling());
            if (!before && !first->GetDrawParent())
                continue;
            if (before)
                Move(first, before, kBeforeIt);
            for (size_t i = 1; i < run.size(); ++i)
                Move(run[i], run[i - 1], kAfterIt);
        }
        break;
    case kForwardOne:
        for (Spread* spread : SelectedSpreads(selection)) {
            const std::vector<DrawObject*> run = OnSpread(objects, spread);
            DrawObject* next = NextAfter(run.back());
            if (!next)
                continue;
            if (next->GetParent() != run.back()->GetParent())
                return;
            Move(run.front(), next, kAfterIt);
            for (size_t i = 1; i < run.size(); ++i)
                Move(run[i], run[i - 1], kAfterIt);
        }
        break;
    case kInFrontOf: {
        if (!m_reference)
            break;
        DrawObject* previous = m_reference;
        bool first = true;
        for (DrawObject* o : objects) {
            if (o == m_reference || SpreadOf(o) != SpreadOf(m_reference))
                continue;
            if (first && dynamic_cast<Layer*>(m_reference))
                Move(o, m_reference, kFirstChildOf);
            else
                Move(o, previous, kAfterIt);
            previous = o;
            first = false;
        }
        break;
    }
    case kToLayer:
        ToLayer(selection);
        break;
    default:
        break;
    }
}

void ArrangeSelectionCmd::ToLayer(const Selection& selection)
{
    const std::vector<Spread*> spreads = SelectedSpreads(selection);
    if (spreads.empty() || !m_targetLayer)
        return;
    Spread* spread = spreads.front();
    Layer* target = spread->FindLayerByInfo(m_targetLayer.get());
    if (!target)
        return;
    auto indexOf = [&](const Layer* layer) {
        int i = 0;
        for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l), ++i)
            if (l == layer)
                return i;
        return -1;
    };
    const int targetIndex = indexOf(target);
    std::vector<DrawObject*> below;
    for (DrawObject* o : OnSpread(OutermostSelected(selection), spread)) {
        const int index = indexOf(dynamic_cast<Layer*>(o->GetLayer()));
        if (index > targetIndex) {
            Move(o, target, kLastChildOf);
            target->Invalidate();
        } else if (index >= 0 && index < targetIndex) {
            below.push_back(o);
        }
    }
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        Move(*it, target, kFirstChildOf);
        target->Invalidate();
    }
}

void ArrangeSelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void ArrangeSelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_moves.Clear();
    Arrange(*GetSelection());
    for (DrawObject* o : SelectedObjects(*GetSelection()))
        InvalidateBoxesUpwards(o);
    NotifyViews(CmdHint::kShowFeedback);
}

void ArrangeSelectionCmd::Undo()
{
    NotifyViews(CmdHint::kHideFeedback);
    m_moves.RestoreAll();
    if (const Selection* selection = GetSelection())
        for (DrawObject* o : SelectedObjects(*selection))
            InvalidateBoxesUpwards(o);
    NotifyViews(CmdHint::kShowFeedback);
}

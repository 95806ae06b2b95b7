#include "document/Selection.h"

#include "document/ISelectionVisitors.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <tuple>

VT_IMPLEMENT_DYNAMIC(Selection, BaseSelection)

Selection::Selection(KendrelDoc* document, DrawObject* object)
    : m_document(document)
{
    Add(object);
}

DrawObject* Selection::GetObjectAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].object : nullptr;
}

int Selection::GetSubIndexAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].subIndex : -1;
}

int Selection::Add(DrawObject* object, bool forced, int subIndex)
{
    DropDerived();
    if (!object || (!forced && IndexOfPair(object, subIndex) >= 0))
        return -1;
    m_lastAdded = object;
    m_entries.push_back({object, subIndex});
    ++m_counts[object];
    return GetCount() - 1;
}

void Selection::AddFirst(DrawObject* object, int subIndex)
{
    if (!object || IndexOfPair(object, subIndex) >= 0)
        return;
    DropDerived();
    m_lastAdded = object;
    m_entries.insert(m_entries.begin(), Entry{object, subIndex});
    ++m_counts[object];
}

void Selection::EraseAt(int index)
{
    DropDerived();
    if (m_entries[index].object == m_lastAdded)
        m_lastAdded = nullptr;
    Untrack(m_entries[index].object);
    m_entries.erase(m_entries.begin() + index);
}

void Selection::Remove(const DrawObject* object)
{
    const int index = IndexOf(object);
    if (index >= 0)
        EraseAt(index);
}

void Selection::RemovePair(const DrawObject* object, int subIndex)
{
    const int index = IndexOfPair(object, subIndex);
    if (index >= 0)
        EraseAt(index);
}

void Selection::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        Untrack(m_entries[index].object);
    m_entries.erase(m_entries.begin() + index);
}

void Selection::RemoveObjectsOf(const Selection& other, bool byPair)
{
    // A copy: the other selection may be this one.
    const std::vector<Entry> entries = other.m_entries;
    for (const Entry& e : entries) {
        if (byPair)
            RemovePair(e.object, e.subIndex);
        else
            Remove(e.object);
    }
}

bool Selection::Clear()
{
    if (m_entries.empty())
        return false;
    m_entries.clear();
    m_counts.clear();
    m_lastAdded = nullptr;
    DropDerived();
    return true;
}

void Selection::Untrack(const DrawObject* object)
{
    auto it = m_counts.find(object);
    if (it != m_counts.end() && --it->second == 0)
        m_counts.erase(it);
}

int Selection::IndexOf(const DrawObject* object) const
{
    if (!object || !m_counts.contains(object))
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[i].object == object)
            return i;
    return -1;
}

int Selection::IndexOfPair(const DrawObject* object, int subIndex) const
{
    // Objects not selected at all answer at once: selecting every object of
    // a page stays linear.
    if (!object || !m_counts.contains(object))
        return -1;
    const auto it = std::find(m_entries.begin(), m_entries.end(), Entry{const_cast<DrawObject*>(object), subIndex});
    return it == m_entries.end() ? -1 : static_cast<int>(it - m_entries.begin());
}

namespace {

// A text selection of its own over the same story and ranges.
Kernel::CPtr<Story::CSelection> CopyTextSelection(const Story::CSelection* source)
{
    if (!source || !source->GetStory())
        return nullptr;
    Kernel::CPtr<Story::CSelection> copy(new Story::CSelection(source->GetStory()));
    bool first = true;
    for (const Story::CSelection::Range& range : source->GetRanges()) {
        if (first)
            copy->SetRange(range.from, range.to);
        else
            copy->FastAddRange(range.from, range.to);
        first = false;
    }
    return copy;
}

bool SameTextSelection(const Story::CSelection* a, const Story::CSelection* b)
{
    if (!a || !b)
        return a == b;
    if (a->GetStory() != b->GetStory())
        return false;
    const std::vector<Story::CSelection::Range> ra = a->GetRanges();
    const std::vector<Story::CSelection::Range> rb = b->GetRanges();
    return std::equal(ra.begin(), ra.end(), rb.begin(), rb.end(), [](const auto& x, const auto& y) {
        return x.from == y.from && x.to == y.to;
    });
}

} // namespace

Selection::Selection(KendrelDoc* document) : m_document(document) {}

Selection::Selection(const Selection& other) : BaseSelection(other)
{
    *this = other;
}

Selection& Selection::operator=(const Selection& other)
{
    if (&other == this)
        return *this;
    m_entries = other.m_entries;
    m_counts = other.m_counts;
    m_lastAdded = other.m_lastAdded;
    m_document = other.m_document;
    m_groupedMode = other.m_groupedMode;
    m_originSet = other.m_originSet;
    m_originSpread = other.m_originSpread;
    m_origin = other.m_origin;
    m_boundsValid = other.m_boundsValid;
    m_boundsSpread = other.m_boundsSpread;
    m_bounds = other.m_bounds;
    m_textSelection = CopyTextSelection(other.m_textSelection.get());
    m_tableRange = other.m_tableRange;
    return *this;
}

Table::CRange& Selection::EnsureTableRange()
{
    if (!m_tableRange)
        m_tableRange.emplace();
    return *m_tableRange;
}

Selection::~Selection() = default;

bool Selection::operator==(const Selection& other) const
{
    return m_groupedMode == other.m_groupedMode &&
           std::equal(m_entries.begin(), m_entries.end(), other.m_entries.begin(), other.m_entries.end(),
                      [](const Entry& a, const Entry& b) { return a.object == b.object; }) &&
           SameTextSelection(m_textSelection.get(), other.m_textSelection.get()) && SameTableRange(other);
}

bool Selection::SameTableRange(const Selection& other) const
{
    const bool mine = m_tableRange && !m_tableRange->IsEmpty();
    const bool theirs = other.m_tableRange && !other.m_tableRange->IsEmpty();
    if (!mine && !theirs)
        return true;
    return m_tableRange && other.m_tableRange && *m_tableRange == *other.m_tableRange;
}

void Selection::SetTextSelection(Story::CSelection* selection)
{
    m_textSelection = selection;
}

Story::CSelection* Selection::EnsureTextSelection(Story::CStory* story)
{
    if (story && (!m_textSelection || m_textSelection->GetStory() != story))
        m_textSelection = new Story::CSelection(story);
    return m_textSelection.get();
}

void Selection::ApplyTextSelection(std::vector<Story::CStory*>& stories, int kinds) const
{
    for (const Entry& e : m_entries)
        e.object->AddTextToSelection(stories, kinds);
}

bool Selection::IsSameAs(const Selection* other) const
{
    if (IsEmpty() || !other)
        return false;
    if (other == this)
        return true;
    if (m_document != other->m_document)
        return false;
    return std::any_of(other->m_entries.begin(), other->m_entries.end(),
                       [this](const Entry& e) { return IndexOfPair(e.object, e.subIndex) >= 0; });
}

namespace {

Spread* SpreadOf(DrawObject* object)
{
    return object ? DynamicDowncast<Spread>(static_cast<CObject*>(object->GetSpread())) : nullptr;
}

// Masters and page spreads are numbered apart and typed spreads all answer
// -1: the spread itself breaks ties, so that the entries of one spread stay
// together (the walks by parent rely on it).
std::tuple<bool, int, bool, std::uintptr_t> SpreadKey(DrawObject* object)
{
    const Spread* spread = SpreadOf(object);
    if (!spread)
        return {false, INT_MIN, false, 0};
    return {true, spread->GetIndex(), spread->IsMasterSpread(), reinterpret_cast<std::uintptr_t>(spread)};
}

bool IsAncestorOrDescendant(const DrawObject* a, const DrawObject* b)
{
    return a->IsDescendantOf(b) || b->IsDescendantOf(a);
}

} // namespace

bool Selection::SelectObject(DrawObject* object, bool exclusive, bool toggle, bool sort, int subIndex)
{
    if (!object)
        return false;
    bool changed = false;
    if (exclusive) {
        if (GetCount() == 1 && m_entries[0] == Entry{object, subIndex})
            return false;
        changed = Clear();
    } else if (IsSingleThreeDPart()) {
        // Adding to a lone part of a 3-D object selects the whole 3-D object.
        DrawObject* whole = GetSingleObject()->GetDrawParent();
        EraseAt(0);
        if (whole != object)
            Add(whole, false);
    }
    if (IndexOfPair(object, subIndex) < 0) {
        if (!exclusive && (object->HasChildren() || object->GetParentGroup() || object->GetInlineHolder())) {
            for (int i = GetCount() - 1; i >= 0; --i)
                if (IsAncestorOrDescendant(m_entries[i].object, object))
                    EraseAt(i);
        }
        Add(object, true, subIndex);
        object->OnSelected(nullptr);
        changed = true;
    } else if (toggle) {
        RemovePair(object, subIndex);
        changed = true;
    } else if (!changed) {
        return false;
    }
    if (sort)
        SortBySpread();
    DropDerived();
    return changed;
}

void Selection::CopyObjectsOnParent(const Selection& other, const Spread* spread)
{
    // A copy: the other selection may be this one.
    const std::vector<Entry> entries = other.m_entries;
    for (const Entry& e : entries)
        if (!spread || SpreadOf(e.object) == spread)
            Add(e.object, false, e.subIndex);
    SortBySpread();
}

bool Selection::RemoveObjectsOnLayer(const Layer* layer)
{
    bool removed = false;
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (layer && m_entries[i].object->IsDescendantOf(layer)) {
            EraseAt(i);
            removed = true;
        }
    }
    return removed;
}

void Selection::SortBySpread()
{
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return SpreadKey(a.object) < SpreadKey(b.object); });
}

void Selection::SortBySpreadAndPage()
{
    auto key = [](DrawObject* object) {
        const Spread* spread = SpreadOf(object);
        return std::tuple_cat(SpreadKey(object), std::make_tuple(spread ? spread->GetPageIndexOfObject(object, true) : -1));
    };
    std::vector<std::pair<decltype(key(nullptr)), Entry>> keyed;
    keyed.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        keyed.emplace_back(key(e.object), e);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        m_entries[i] = keyed[i].second;
}

int Selection::GetFirstPageIndex()
{
    if (IsEmpty())
        return 0;
    SortBySpreadAndPage();
    const Spread* spread = SpreadOf(m_entries[0].object);
    return spread ? std::max(spread->GetPageIndexOfObject(m_entries[0].object, true), 0) : 0;
}

Spread* Selection::GetFirstParent()
{
    if (IsEmpty())
        return nullptr;
    SortBySpread();
    return SpreadOf(m_entries[0].object);
}

Spread* Selection::GetNextParent(const Spread* spread) const
{
    int i = 0;
    while (i < GetCount() && SpreadOf(m_entries[i].object) != spread)
        ++i;
    while (i < GetCount() && SpreadOf(m_entries[i].object) == spread)
        ++i;
    return i < GetCount() ? SpreadOf(m_entries[i].object) : nullptr;
}

DrawObject* Selection::GetFirstObjectOnParent(const Spread* spread) const
{
    for (const Entry& e : m_entries)
        if (SpreadOf(e.object) == spread)
            return e.object;
    return nullptr;
}

DrawObject* Selection::GetNextSibling(const DrawObject* object) const
{
    const int i = IndexOf(object);
    if (i < 0 || i + 1 >= GetCount())
        return nullptr;
    DrawObject* next = m_entries[i + 1].object;
    return SpreadOf(next) == SpreadOf(m_entries[i].object) ? next : nullptr;
}

int Selection::CountOnParent(const Spread* spread) const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [spread](const Entry& e) { return SpreadOf(e.object) == spread; }));
}

int Selection::CountParents()
{
    int count = 0;
    for (Spread* s = GetFirstParent(); s; s = GetNextParent(s))
        ++count;
    return count;
}

bool Selection::HasSeveralParents()
{
    Spread* first = GetFirstParent();
    return first && GetNextParent(first);
}

bool Selection::EachOnOwnSpread() const
{
    if (GetCount() < 2)
        return false;
    for (int i = 0; i < GetCount(); ++i)
        for (int j = i + 1; j < GetCount(); ++j)
            if (SpreadOf(m_entries[i].object) == SpreadOf(m_entries[j].object))
                return false;
    return true;
}

bool Selection::AnyOnMasterPage() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) {
        const Spread* s = SpreadOf(e.object);
        return s && s->IsMasterSpread();
    });
}

bool Selection::IsSingleOnPasteboard() const
{
    const Spread* s = GetCount() == 1 ? SpreadOf(m_entries[0].object) : nullptr;
    return s && s->IsDocumentPasteboard();
}

bool Selection::AllSameParent() const
{
    return std::all_of(m_entries.begin(), m_entries.end(), [this](const Entry& e) {
        return e.object->GetParent() == m_entries[0].object->GetParent();
    });
}

bool Selection::AllChildrenOfParent() const
{
    if (!AllSameParent())
        return false;
    if (IsEmpty())
        return true;
    int children = 0;
    if (const Tree* parent = m_entries[0].object->GetParent())
        for (const Tree* c = parent->GetFirstChild(); c; c = c->GetNextSibling())
            ++children;
    return children == GetCount();
}

bool Selection::AnyGroupedOrInline() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry& e) { return e.object->GetParentGroup() || e.object->GetInlineHolder(); });
}

bool Selection::AnyInline() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry& e) { return e.object->GetInlineHolder() != nullptr; });
}

bool Selection::AnyButtonText() const
{
    // The button classes live above this library: known by registered name.
    const CRuntimeClass* buttonText = CRuntimeClass::FromName("ButtonTextObject");
    return buttonText && std::any_of(m_entries.begin(), m_entries.end(),
                                     [&](const Entry& e) { return e.object->IsKindOf(buttonText); });
}

bool Selection::IsSingleThreeDPart() const
{
    const DrawObject* single = GetSingleObject();
    const DrawObject* parent = single ? single->GetDrawParent() : nullptr;
    const CRuntimeClass* threeD = CRuntimeClass::FromName("ThreeDObject");
    return parent && threeD && parent->IsKindOf(threeD);
}

void Selection::ResetEffects()
{
    for (const Entry& e : m_entries)
        e.object->ScheduleEffectUpdate(0, false);
}

void Selection::UpdateEffectBitmaps()
{
    const int dpi = KendrelDoc::GetEffectScreenDpi();
    for (const Entry& e : m_entries) {
        // A forced run makes the members' and the object's bitmaps at
        // once; the bound only guards against an object that never says done.
        for (int round = 0; round < 4 && !e.object->IsEffectDone(); ++round)
            e.object->RunDueEffectUpdate(dpi, true);
    }
}

void Selection::UpdateTextWrap(bool wholeSpread)
{
    std::vector<Spread*> done;
    for (const Entry& e : m_entries) {
        Spread* spread = SpreadOf(e.object);
        if (!spread || std::find(done.begin(), done.end(), spread) != done.end())
            continue;
        done.push_back(spread);
        if (wholeSpread)
            spread->UpdateTextWrap(true, nullptr);
        else
            spread->UpdateTextWrapForSelection(this);
    }
}

namespace {

ISelectionVisitors*& InstalledSelectionVisitors()
{
    static ISelectionVisitors* visitors = nullptr;
    return visitors;
}

} // namespace

void Selection::SetVisitors(ISelectionVisitors* visitors)
{
    InstalledSelectionVisitors() = visitors;
}

bool Selection::CloneInto(Selection& target) const
{
    ISelectionVisitors* visitors = InstalledSelectionVisitors();
    if (!visitors)
        return false;
    visitors->CloneSelection(target, *this);
    return true;
}

bool Selection::HasBrokenResourceLink()
{
    ISelectionVisitors* visitors = InstalledSelectionVisitors();
    return visitors && !IsEmpty() && visitors->HasBrokenResourceLink(*this);
}

#include "text/VisitorCollateIndexMarks.h"

#include "platform/story/CGlyphIndex.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSeeAlsoAtts.h"
#include "platform/story/CStory.h"
#include "text/IndexMarks.h"

#include <algorithm>
#include <cwctype>

namespace {

std::wstring UpperKey(const std::wstring& key)
{
    std::wstring upper = key;
    for (wchar_t& c : upper)
        c = wchar_t(std::towupper(c));
    return upper;
}

// The heading a text goes under when it has no key of its own: its first letter.
std::wstring FirstLetter(const std::wstring& text)
{
    const std::wstring plain = IndexMarks::NoSoftHyphen(text);
    return plain.empty() ? std::wstring() : UpperKey(plain.substr(0, 1));
}

// Finds the node by the match, or appends a new one named `stored`.
template <typename Node, typename Match>
Node* FindOrAdd(std::vector<std::unique_ptr<Node>>& nodes, Match match, bool create, std::wstring stored)
{
    for (const auto& node : nodes)
        if (match(*node))
            return node.get();
    if (!create)
        return nullptr;
    nodes.push_back(std::make_unique<Node>());
    Node* added = nodes.back().get();
    if constexpr (requires { added->key; })
        added->key = std::move(stored);
    else
        added->text = std::move(stored);
    return added;
}

// Ordinal order of UTF-16 code units, capitals before small letters.
template <typename Node, typename Field>
void SortNodes(std::vector<std::unique_ptr<Node>>& nodes, Field field)
{
    std::sort(nodes.begin(), nodes.end(), [&](const auto& a, const auto& b) { return (*a).*field < (*b).*field; });
}

} // namespace

using V = VisitorCollateIndexMarks;

V::SubEntry* V::SubEntrySortBy::FindSubEntry(const std::wstring& text, bool create)
{
    return FindOrAdd(
        subEntries, [&](const SubEntry& s) { return IndexMarks::SamePhrase(s.text, text); }, create,
        IndexMarks::NoSoftHyphen(text));
}

V::SubEntrySortBy* V::Entry::FindSubEntrySortBy(const std::wstring& key, bool create)
{
    return FindOrAdd(groups, [&](const SubEntrySortBy& g) { return g.key == key; }, create, key);
}

V::Entry* V::SortBy::FindEntry(const std::wstring& text, bool create)
{
    return FindOrAdd(
        entries, [&](const Entry& e) { return IndexMarks::SamePhrase(e.text, text); }, create,
        IndexMarks::NoSoftHyphen(text));
}

V::SortBy* V::FindSortBy(const std::wstring& key, bool create)
{
    const std::wstring upper = UpperKey(key);
    return FindOrAdd(m_groups, [&](const SortBy& g) { return g.key == upper; }, create, upper);
}

V::Entry* V::FindEntry(const std::wstring& text, bool create)
{
    for (const auto& group : m_groups)
        if (Entry* entry = group->FindEntry(text, false))
            return entry;
    return create ? FindSortBy(FirstLetter(text), true)->FindEntry(text, true) : nullptr;
}

bool V::Collate(const Story::CRoot& root, const Story::CSeeAlsoAtts* seeAlso, const Shown& shown)
{
    m_groups.clear();
    for (size_t s = 0; s < root.GetStoryCount(); ++s) {
        const Story::CStory* story = root.GetStory(s);
        for (const auto& [offset, object] : story->GetPlaceHolders()) {
            const auto* mark = dynamic_cast<const Story::CGlyphIndex*>(object.get());
            if (!mark || (shown && !shown(*story, offset)))
                continue;
            SubEntry* sub = FindSortBy(mark->GetSortKey(), true)
                                ->FindEntry(mark->GetEntry(), true)
                                ->FindSubEntrySortBy(mark->GetSubSortKey(), true)
                                ->FindSubEntry(mark->GetSubEntry(), true);
            sub->places.push_back({story, offset});
        }
    }
    for (const auto& group : m_groups) {
        for (const auto& entry : group->entries) {
            for (const auto& subGroup : entry->groups)
                SortNodes(subGroup->subEntries, &SubEntry::text);
            SortNodes(entry->groups, &SubEntrySortBy::key);
        }
        SortNodes(group->entries, &Entry::text);
    }
    // See-also entries without marks come after the sorted ones of their group.
    if (seeAlso)
        AddSeeAlsos(*seeAlso);
    SortNodes(m_groups, &SortBy::key);
    return !m_groups.empty();
}

void V::AddSeeAlsos(const Story::CSeeAlsoAtts& records)
{
    for (const auto& [key, entries] : records) {
        SortBy* keyed = key.empty() ? nullptr : FindSortBy(key, true);
        for (const auto& [entryText, subKeys] : entries) {
            SortBy* group = keyed ? keyed : FindSortBy(FirstLetter(entryText), true);
            Entry* entry = group->FindEntry(entryText, true);
            for (const auto& [subKey, subEntries] : subKeys)
                for (const auto& [subText, targets] : subEntries) {
                    SubEntrySortBy* subGroup =
                        entry->FindSubEntrySortBy(subKey.empty() ? FirstLetter(subText) : subKey, true);
                    SubEntry* sub = subGroup->FindSubEntry(subText, true);
                    for (const std::wstring& target : targets)
                        sub->seeAlsos.push_back({target, key, subKey});
                }
        }
    }
}

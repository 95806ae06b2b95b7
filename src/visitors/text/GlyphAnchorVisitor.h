#pragma once
// Lists the named anchors placed in the text of a document (with those in
// the text of objects anchored in text and in notes), in story order, or
// finds the first one of a name. Anchors in the text of a merge area are
// flagged: each record repeats them under its own name. The anchor and link
// dialogs check names with it; deleting a page takes its anchors out.
#include "visitors/StoryVisitor.h"

#include <string>
#include <vector>

class CmdTransaction;
namespace Story {
class CGlyphAnchor;
class CStory;
} // namespace Story

class GlyphAnchorVisitor : public StoryVisitor {
public:
    struct Entry {
        Story::CGlyphAnchor* glyph = nullptr;
        Story::CStory* story = nullptr;
        size_t offset = 0;
        bool insideMergeArea = false;
    };

    // With a name, the walk stops at the first anchor of that name (exact,
    // letter case counts); empty lists every anchor.
    explicit GlyphAnchorVisitor(std::wstring name = {});

    int VisitFoundStory(IStory* story) override;
    int VisitMergeArea(Visited<MergeArea> area) override;

    int GetAnchorCount() const { return static_cast<int>(m_anchors.size()); }
    // Null out of range.
    const Entry* GetAnchor(int index) const;
    // The next listed anchor of the name after `after` (from the start when
    // null); null when none.
    const Entry* FindAnchor(const std::wstring& name, const Story::CGlyphAnchor* after = nullptr) const;
    // Takes every listed anchor out of its text, the last first, as one step
    // of the transaction, or at once without one, and empties the list.
    // False when there was none.
    bool DeleteAnchors(CmdTransaction* transaction);

private:
    std::wstring m_name;
    int m_mergeDepth = 0;
    std::vector<Entry> m_anchors;
};

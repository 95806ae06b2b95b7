#pragma once
// Lays an attribute change over a range: a glyph change over its glyphs (an
// empty story's range changes what new text carries), a paragraph change
// over its paragraphs. The same change of the same attributes over the same
// range, one after the other, merges into one step.

#include "platform/story/CCmdAttsChange.h"

#include <type_traits>

namespace Story {

template <class Delta>
class CCmdApplyDelta : public CCmdAttsChange {
public:
    CCmdApplyDelta(CStory* story, CSelection* selection, size_t from, size_t to, const Delta& change)
        : CCmdAttsChange(story, selection, from, to), m_change(change)
    {
    }
    // Only the same command again (Bold twice, not Bold then Italic) joins this step.
    bool CanMerge(const CCmd& next) const override
    {
        return IsSameTarget(next) && m_change.ChangesSameAttributes(static_cast<const CCmdApplyDelta&>(next).m_change);
    }
    std::wstring GetDescription() const override
    {
        return std::is_same_v<Delta, CGlyphAttsDelta> ? L"Format Text" : L"Format Paragraph";
    }
    const Delta& GetChange() const { return m_change; }

protected:
    bool Change(CStory& story) override { return story.ApplyDelta(GetFrom(), GetTo(), m_change); }
    void TakeIn(const CCmd& next) override { m_change.Merge(static_cast<const CCmdApplyDelta&>(next).m_change); }

private:
    Delta m_change;
};

using CCmdApplyGlyphDelta = CCmdApplyDelta<CGlyphAttsDelta>;
using CCmdApplyParaDelta = CCmdApplyDelta<CParaAttsDelta>;

} // namespace Story

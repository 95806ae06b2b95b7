#include "text/commands/ResetFormattingCmd.h"

#include "platform/story/AttNumbers.h"

bool ResetFormattingCmd::IsKeptGlyphAttribute(int attribute)
{
    return attribute == Story::GlyphAttNo::kLanguage || attribute == Story::GlyphAttNo::kSpellStatus;
}

bool ResetFormattingCmd::IsKeptParaAttribute(int attribute)
{
    return attribute == Story::ParaAttNo::kTocName || attribute == Story::ParaAttNo::kTocSource;
}

Kernel::CPtr<const Story::CGlyphAttsDelta> ResetFormattingCmd::Reduce(const Story::CGlyphAttsDelta& atts,
                                                                      const std::optional<std::wstring>& style)
{
    Kernel::CPtr<Story::CGlyphAttsDelta> reduced(new Story::CGlyphAttsDelta);
    for (const auto& [number, value] : atts.GetValues())
        if (IsKeptGlyphAttribute(number))
            reduced->Add(number, value);
    if (const Story::CAtt* link = atts.GetAtt(Story::GlyphAttNo::kHyperlink))
        reduced->AddAtt(Story::GlyphAttNo::kHyperlink, link);
    reduced->SetStyleName(style ? *style : atts.GetStyleName());
    return reduced;
}

Kernel::CPtr<const Story::CParaAttsDelta> ResetFormattingCmd::Reduce(const Story::CParaAttsDelta& atts,
                                                                     const std::optional<std::wstring>& style)
{
    Kernel::CPtr<Story::CParaAttsDelta> reduced(new Story::CParaAttsDelta);
    for (const auto& [number, value] : atts.GetValues())
        if (IsKeptParaAttribute(number))
            reduced->Add(number, value);
    reduced->SetStyleName(style ? *style : atts.GetStyleName());
    return reduced;
}

bool ResetFormattingCmd::Change(Story::CStory& story)
{
    const size_t from = GetFrom();
    const size_t to = GetTo();
    Story::CStory::AttsState state = story.GetAttsState();
    if (m_parts.glyphs && from < to) {
        // The runs cut at the range's ends, those inside reduced, equal neighbours joined.
        std::vector<Story::CStory::GlyphRun> runs;
        const auto& old = state.runs;
        for (size_t i = 0; i < old.size(); ++i) {
            const size_t start = old[i].start;
            const size_t end = i + 1 < old.size() ? old[i + 1].start : story.GetLength();
            auto push = [&runs](size_t at, Kernel::CPtr<const Story::CGlyphAttsDelta> atts) {
                if (!runs.empty() && *runs.back().atts == *atts)
                    return;
                runs.push_back({at, std::move(atts)});
            };
            if (end <= from || start >= to) {
                push(start, old[i].atts);
                continue;
            }
            if (start < from)
                push(start, old[i].atts);
            push(std::max(start, from), Reduce(*old[i].atts, m_parts.characterStyle));
            if (end > to)
                push(to, old[i].atts);
        }
        state.runs = std::move(runs);
    }
    if (m_parts.paragraphs) {
        const size_t first = story.ParagraphIndex(from);
        const size_t last = story.ParagraphIndex(to > from ? to - 1 : from);
        for (size_t i = first; i <= last && i < state.paraAtts.size(); ++i)
            state.paraAtts[i] = Reduce(*state.paraAtts[i], m_parts.paragraphStyle);
    }
    return story.RestoreAttsState(state);
}

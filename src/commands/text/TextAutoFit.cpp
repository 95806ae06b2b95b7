#include "commands/text/TextAutoFit.h"

#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStyleSheet.h"
#include "text/FrameLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct SizedRun {
    size_t from, to;
    int size; // resolved, hundredths of a point
};

std::vector<SizedRun> SizedRuns(const Story::CStory& story, const Story::CStory::AttsState& state)
{
    std::vector<SizedRun> runs;
    const Story::CStyleSheet* sheet = story.GetStyleSheet();
    for (size_t i = 0; i < state.runs.size(); ++i) {
        const size_t from = state.runs[i].start;
        const size_t to = i + 1 < state.runs.size() ? state.runs[i + 1].start : story.GetLength();
        if (to <= from)
            continue;
        int size = Story::CGlyphAtts().sizeHundredths;
        const Story::CGlyphAttsDelta none;
        const Story::CGlyphAttsDelta& glyph = state.runs[i].atts ? *state.runs[i].atts : none;
        if (sheet) {
            const Kernel::CPtr<const Story::CParaAttsDelta> para = story.GetParaAtts(from);
            const Story::CParaAttsDelta noPara;
            size = sheet->Flatten(para ? *para : noPara, glyph)->sizeHundredths;
        } else if (const CVariant* own = glyph.Get(Story::GlyphAttNo::kSize)) {
            size = static_cast<int>(own->ToLong());
        }
        runs.push_back({from, to, size});
    }
    return runs;
}

} // namespace

std::optional<Story::CStory::AttsState> TextAutoFit::FittedState(FrameLayout& layout)
{
    Story::CStory* story = layout.GetStory();
    if (!story || story->GetLength() == 0 || layout.GetFrameCount() == 0)
        return std::nullopt;
    const Story::CStory::AttsState original = story->GetAttsState();
    const std::vector<SizedRun> runs = SizedRuns(*story, original);
    if (runs.empty())
        return std::nullopt;
    int smallest = runs.front().size;
    for (const SizedRun& run : runs)
        smallest = std::min(smallest, run.size);
    // Does the story fit at this factor?
    auto fits = [&](double f) {
        story->RestoreAttsState(original);
        for (const SizedRun& run : runs) {
            Story::CGlyphAttsDelta change;
            change.Add(Story::GlyphAttNo::kSize,
                       CVariant(std::max(kMinimumSize, static_cast<int>(std::lround(run.size * f)))));
            story->ApplyDelta(run.from, run.to, change);
        }
        layout.Compose();
        return !layout.IsOverflowing();
    };
    double low = static_cast<double>(kMinimumSize) / std::max(smallest, 1);
    std::optional<Story::CStory::AttsState> result;
    if (fits(low)) {
        double high = 1;
        while (high < 64 && fits(high)) {
            low = high;
            high *= 2;
        }
        // A step of under a hundredth of the size is not worth a pass.
        while (high - low > low / 128) {
            const double middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        fits(low);
        result = story->GetAttsState();
    }
    story->RestoreAttsState(original);
    layout.Compose();
    return result;
}

TextAutoFit::TextAutoFit(Story::CStory* story, Story::CStory::AttsState state)
    : m_story(story), m_state(std::move(state))
{
}

void TextAutoFit::Swap()
{
    if (!m_story)
        return;
    Story::CStory::AttsState now = m_story->GetAttsState();
    if (m_story->RestoreAttsState(m_state))
        m_state = std::move(now);
    for (size_t i = 0; i < m_story->GetLayoutCount(); ++i)
        m_story->GetLayout(i)->Compose();
}

#include "support/DirectText.h"

#include "objects/text/Frame.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"

std::wstring BenchWords(std::mt19937& rng, int count)
{
    static const wchar_t* const kWords[] = {L"design", L"pages", L"publish", L"without", L"markup", L"columns",
                                            L"flow", L"frames", L"text", L"sites", L"and", L"the"};
    std::uniform_int_distribution<size_t> pick(0, 11);
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += std::wstring(kWords[pick(rng)]) + L" ";
    return text;
}

std::unique_ptr<Frame> MakeBenchFrame(std::mt19937& rng, int32_t x, int32_t y, std::vector<DirectStep>& steps)
{
    auto frame = std::make_unique<Frame>();
    frame->InitialiseInRect(CRect(x, y, x + 40000, y + 30000));
    frame->SetColumnCount(2);
    frame->SetColumnGap(2000);
    frame->GetOrCreateLayout();
    frame->SetText(BenchWords(rng, 60));
    Story::CGlyphAttsDelta size;
    size.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(600)));
    frame->GetStory(0)->ApplyDelta(0, frame->GetStory(0)->GetLength(), size);
    frame->ComposeText();
    for (int c = 0; c < frame->GetColumnCount(); ++c)
        for (const Story::CLine& line : frame->GetColumn(c)->GetLines())
            for (const Story::CLineRun& run : line.runs) {
                if (!run.font || run.glyphs.empty())
                    continue;
                DirectStep d;
                const std::wstring family = run.font->GetFamily();
                d.family.assign(family.begin(), family.end());
                d.bold = run.font->IsBold();
                d.italic = run.font->IsItalic();
                d.size = run.size;
                d.fill = run.atts->rgb;
                for (size_t g = 0; g < run.glyphs.size(); ++g)
                    d.glyphs.push_back({run.glyphs[g], x + run.x[g], y + line.baseline - run.y[g]});
                steps.push_back(std::move(d));
            }
    return frame;
}

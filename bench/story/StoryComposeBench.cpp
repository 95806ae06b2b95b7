// Composing a 100-page story (two columns a page, 200 columns in all)
// against HarfBuzz alone shaping the same paragraphs with the same font.

#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CFont.h"
#include "platform/story/CFontCatalog.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <benchmark/benchmark.h>
#include <hb.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kUnits = 72000;
constexpr int kPages = 100;
// Enough text to fill nearly all the pages at 10 points: about 4,500 characters a page.
constexpr int kParagraphs = 767;

// Every paragraph differs (the engine shapes a paragraph it has seen once only).
std::wstring Paragraph(int i)
{
    static const wchar_t* words[] = {L"composition", L"of", L"text", L"flows", L"through", L"columns", L"and",
                                     L"frames", L"while", L"lines", L"break", L"where", L"the", L"rules",
                                     L"allow", L"justified", L"spacing"};
    std::wstring text = L"Paragraph " + std::to_wstring(i) + L": ";
    uint32_t seed = uint32_t(i) * 2654435761u + 1;
    for (int w = 0; w < 88; ++w) {
        seed = seed * 1664525u + 1013904223u;
        text += words[(seed >> 16) % 17];
        text += w % 13 == 12 ? L". " : L" ";
    }
    return text;
}

std::wstring StoryText()
{
    std::wstring text;
    for (int i = 0; i < kParagraphs; ++i)
        text += Paragraph(i) + L"\n";
    return text;
}

struct Document {
    Story::CFactory factory;
    Story::CRoot root{&factory, kUnits};
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    Kernel::CPtr<Story::CLayout> layout = factory.NewLayout();

    Document()
    {
        root.Append(story.get());
        story->AppendLayout(layout.get());
        story->SetText(StoryText());
        Story::CGlyphAttsDelta font;
        font.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(L"DejaVu Serif")));
        font.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(1000)));
        story->ApplyDelta(0, story->GetLength(), font);
        Story::CParaAttsDelta justify;
        justify.Add(Story::ParaAttNo::kAlignment, CVariant(int32_t(3)));
        story->ApplyDelta(0, story->GetLength(), justify);
        // Letter pages with one-inch margins, two columns a quarter inch apart.
        for (int page = 0; page < kPages; ++page)
            for (int c = 0; c < 2; ++c) {
                const int left = kUnits + c * (kUnits * 13 / 4 + kUnits / 4);
                const int top = page * 11 * kUnits + kUnits;
                Kernel::CPtr<Story::CColumn> column = factory.NewColumn();
                column->SetArea(CRect(left, top, left + kUnits * 13 / 4, top + 9 * kUnits));
                layout->AppendColumn(column.get());
            }
    }
};

void BM_ComposeFromScratch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto made = std::make_unique<Document>();
        Document& doc = *made;
        state.ResumeTiming();
        doc.root.FullUpdate();
        benchmark::DoNotOptimize(doc.layout->GetComposedEnd());
        if (doc.layout->IsOverflowing()) {
            const std::string fit = std::to_string(doc.layout->GetComposedEnd()) + " of "
                                    + std::to_string(doc.story->GetLength()) + " characters fit";
            state.SkipWithError(fit.c_str());
            break;
        }
        // How full the last page is: the story should take nearly all of them.
        const auto* last = doc.layout->GetColumn(doc.layout->GetColumnCount() - 2);
        state.counters["last page lines"] = double(last->GetLines().size());
        state.PauseTiming();
        made.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComposeFromScratch)->Unit(benchmark::kMillisecond);

void BM_RecomposeAfterTyping(benchmark::State& state)
{
    Document doc;
    doc.root.FullUpdate();
    size_t at = 10;
    for (auto _ : state) {
        doc.story->InsertText(at, L"x");
        at += 997;
        if (at >= doc.story->GetLength())
            at = 10;
        doc.root.FastUpdate();
    }
}
BENCHMARK(BM_RecomposeAfterTyping)->Unit(benchmark::kMillisecond);

void BM_HarfBuzzAlone(benchmark::State& state)
{
    const Story::CFont* font = Story::CFontCatalog::Shared().Get(L"DejaVu Serif", false, false);
    std::vector<std::u32string> paragraphs;
    for (int i = 0; i < kParagraphs; ++i) {
        const std::wstring p = Paragraph(i);
        paragraphs.emplace_back(p.begin(), p.end());
    }
    hb_buffer_t* buffer = hb_buffer_create();
    for (auto _ : state) {
        for (const auto& p : paragraphs) {
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(p.data()), int(p.size()), 0, int(p.size()));
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(font->GetHbFont(), buffer, nullptr, 0);
            benchmark::DoNotOptimize(hb_buffer_get_length(buffer));
        }
    }
    hb_buffer_destroy(buffer);
}
BENCHMARK(BM_HarfBuzzAlone)->Unit(benchmark::kMillisecond);

} // namespace

// Spell-checking and hyphenating a 100-page story (767 paragraphs, about
// 455,000 characters, the composition benchmark's text with some words
// misspelt) with the system's English dictionary and patterns.

#include "platform/story/CFactory.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/Hyphenator.h"
#include "text/SpellChecker.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kParagraphs = 767;

std::wstring Paragraph(int i)
{
    static const wchar_t* words[] = {L"composition", L"of", L"text", L"flows", L"through", L"columns", L"and",
                                     L"frames", L"while", L"lines", L"break", L"where", L"the", L"rules",
                                     L"allow", L"justified", L"spacing", L"speling", L"colums"};
    std::wstring text = L"Paragraph " + std::to_wstring(i) + L": ";
    uint32_t seed = uint32_t(i) * 2654435761u + 1;
    for (int w = 0; w < 88; ++w) {
        seed = seed * 1664525u + 1013904223u;
        text += words[(seed >> 16) % 19];
        text += w % 13 == 12 ? L". " : L" ";
    }
    return text;
}

struct Document {
    Story::CFactory factory;
    Story::CRoot root{&factory, 72000};
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    Document()
    {
        std::wstring text;
        for (int i = 0; i < kParagraphs; ++i)
            text += Paragraph(i) + L"\n";
        root.Append(story.get());
        story->SetText(text);
    }
};

void SpellCheckStory(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vt-bench-proofing";
    for (auto _ : state) {
        state.PauseTiming();
        Document document;
        SpellChecker checker({}, folder);
        checker.CheckWord(L"warm", L"en-US");  // the dictionary loads outside the timing
        state.ResumeTiming();
        checker.CheckStory(*document.story);
    }
    std::filesystem::remove_all(folder);
}

void HyphenateStory(benchmark::State& state)
{
    Document document;
    Hyphenator hyphenator;
    hyphenator.Hyphenate(L"warm", L"en-US");
    const std::wstring& text = document.story->GetText();
    size_t breaks = 0;
    for (auto _ : state) {
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == L' ' || text[i] == L'\n' || text[i] == L'.') {
                if (i > start) {
                    hyphenator.Hyphenate(*document.story, start, i);
                    breaks += hyphenator.GetBreakPositions().size();
                }
                start = i + 1;
            }
    }
    benchmark::DoNotOptimize(breaks);
}

BENCHMARK(SpellCheckStory)->Unit(benchmark::kMillisecond);
BENCHMARK(HyphenateStory)->Unit(benchmark::kMillisecond);

} // namespace

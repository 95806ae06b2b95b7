#include "platform/story/CParagraphCache.h"

#include "platform/story/CGlyphField.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"

#include <functional>

namespace Story {

namespace {

// Resolved attributes are cheap to make again; past this many the memo starts anew.
constexpr size_t kMaxFlat = 4096;

size_t Combine(size_t seed, size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

} // namespace

void CParagraphCache::Clear()
{
    m_paragraphs.clear();
    m_glyphAtts.clear();
    m_paraAtts.clear();
    m_markers.clear();
}

void CParagraphCache::EndPass()
{
    for (auto it = m_paragraphs.begin(); it != m_paragraphs.end();)
        it = it->second.pass == m_pass ? std::next(it) : m_paragraphs.erase(it);
    std::erase_if(m_markers, [&](const Marker& m) { return m.pass != m_pass; });
}

void CParagraphCache::FollowSubstitutes(const CStory& story)
{
    const OCFontMap* map = story.GetRoot() ? story.GetRoot()->GetFontMap() : nullptr;
    static const std::vector<OCMappedFonts> kNone;
    const std::vector<OCMappedFonts>& now = map ? map->GetMappings() : kNone;
    if (now == m_substitutes.GetMappings())
        return;
    m_substitutes = OCFontMap();
    for (const OCMappedFonts& mapping : now)
        m_substitutes.SetMapping(mapping);
    m_paragraphs.clear();
    m_markers.clear();
}

const CStyleSheet& CParagraphCache::Sheet(const CStory& story)
{
    static const Kernel::CPtr<CStyleSheet> kNoSheet(new CStyleSheet);
    const CStyleSheet& sheet = story.GetStyleSheet() ? *story.GetStyleSheet() : *kNoSheet;
    if (sheet.GetVersion() != m_sheetVersion) {
        m_glyphAtts.clear();
        m_paraAtts.clear();
        m_sheetVersion = sheet.GetVersion();
    }
    if (m_glyphAtts.size() > kMaxFlat || m_paraAtts.size() > kMaxFlat) {
        m_glyphAtts.clear();
        m_paraAtts.clear();
    }
    return sheet;
}

Kernel::CPtr<const CParaAtts> CParagraphCache::GetParaAtts(const CStory& story, size_t paragraph)
{
    const CStyleSheet& sheet = Sheet(story);
    const Kernel::CPtr<const CParaAttsDelta>& paraDelta = story.GetParagraphs()[paragraph].atts;
    auto pit = m_paraAtts.find(paraDelta.get());
    if (pit == m_paraAtts.end())
        pit = m_paraAtts.emplace(paraDelta.get(), FlatPara{paraDelta, sheet.Flatten(*paraDelta)}).first;
    return pit->second.flat;
}

Kernel::CPtr<const CShapedParagraph> CParagraphCache::GetMarker(const std::wstring& text, const Kernel::CPtr<const CGlyphAtts>& atts,
                                                                const CParaAtts& para, int unitsPerInch)
{
    for (Marker& marker : m_markers)
        if (marker.text == text && marker.direction == para.direction && marker.unitsPerInch == unitsPerInch
            && (marker.atts == atts || *marker.atts == *atts)) {
            marker.pass = m_pass;
            return marker.shaped;
        }
    Kernel::CPtr<const CShapedParagraph> shaped(
        new CShapedParagraph(text, {{0, atts}}, para, unitsPerInch, {}, &m_substitutes));
    m_markers.push_back({text, atts, para.direction, unitsPerInch, shaped, m_pass});
    return shaped;
}

CParagraphCache::Entry CParagraphCache::Get(const CStory& story, size_t paragraph, int unitsPerInch)
{
    FollowSubstitutes(story);
    const CStyleSheet& sheet = Sheet(story);
    const auto& paragraphs = story.GetParagraphs();
    const std::wstring& text = story.GetText();
    Entry entry;
    entry.start = paragraphs[paragraph].start;
    const size_t next = paragraph + 1 < paragraphs.size() ? paragraphs[paragraph + 1].start : text.size();
    entry.hasMark = paragraph + 1 < paragraphs.size();
    entry.length = next - entry.start - (entry.hasMark ? 1 : 0);
    const Kernel::CPtr<const CParaAttsDelta>& paraDelta = paragraphs[paragraph].atts;
    entry.para = GetParaAtts(story, paragraph);

    // The resolved attributes of each glyph run inside the paragraph.
    std::vector<CShapedParagraph::AttsRun> runs;
    const auto& glyphRuns = story.GetGlyphRuns();
    size_t r = 0;
    {
        // The run holding the paragraph's first character (or the story's last run).
        size_t lo = 0;
        size_t hi = glyphRuns.size();
        while (hi - lo > 1) {
            const size_t mid = (lo + hi) / 2;
            (glyphRuns[mid].start <= entry.start ? lo : hi) = mid;
        }
        r = lo;
    }
    for (; r < glyphRuns.size() && (runs.empty() || glyphRuns[r].start < entry.start + entry.length); ++r) {
        const auto& delta = glyphRuns[r].atts;
        const auto key = std::make_pair<const void*, const void*>(paraDelta.get(), delta.get());
        auto git = m_glyphAtts.find(key);
        if (git == m_glyphAtts.end())
            git = m_glyphAtts.emplace(key, FlatGlyph{paraDelta, delta, sheet.Flatten(*paraDelta, *delta)}).first;
        const size_t at = glyphRuns[r].start > entry.start ? glyphRuns[r].start - entry.start : 0;
        if (!runs.empty() && runs.back().atts == git->second.flat)
            continue;
        if (!runs.empty() && *runs.back().atts == *git->second.flat)
            continue;
        runs.push_back({at, git->second.flat});
    }
    if (!runs.empty())
        entry.firstAtts = runs.front().atts;

    // Objects in the paragraph, with their sizes as they are now.
    CShapedParagraph::Objects objects;
    std::vector<double> objectSizes;
    std::vector<std::wstring> objectTexts;
    const auto& all = story.GetPlaceHolders();
    for (auto it = all.lower_bound(entry.start); it != all.end() && it->first < entry.start + entry.length; ++it) {
        objects.emplace_back(it->first - entry.start, it->second);
        objectSizes.insert(objectSizes.end(),
                           {it->second->GetWidth(), it->second->GetAscent(), it->second->GetDescent()});
        if (const auto* field = dynamic_cast<const CGlyphField*>(it->second.get()))
            objectTexts.push_back(field->Expand());
    }

    const std::wstring_view body(text.data() + entry.start, entry.length);
    size_t hash = std::hash<std::wstring_view>()(body);
    hash = Combine(hash, size_t(entry.para->direction));
    hash = Combine(hash, size_t(unitsPerInch));
    // Attributes compare by value (a style sheet change resolves them anew
    // without changing most); the hash takes what is cheap to take.
    for (const auto& run : runs)
        hash = Combine(Combine(hash, run.start), size_t(run.atts->sizeHundredths));

    auto [first, last] = m_paragraphs.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        Stored& stored = it->second;
        if (stored.text != body || stored.direction != entry.para->direction || stored.unitsPerInch != unitsPerInch
            || stored.runs.size() != runs.size() || stored.objects != objects || stored.objectSizes != objectSizes
            || stored.objectTexts != objectTexts)
            continue;
        bool same = true;
        for (size_t i = 0; i < runs.size() && same; ++i)
            same = stored.runs[i].start == runs[i].start
                   && (stored.runs[i].atts == runs[i].atts || *stored.runs[i].atts == *runs[i].atts);
        if (!same)
            continue;
        stored.pass = m_pass;
        entry.shaped = stored.shaped;
        return entry;
    }

    Stored stored;
    stored.text.assign(body);
    stored.runs = runs;
    stored.objects = objects;
    stored.objectSizes = objectSizes;
    stored.objectTexts = objectTexts;
    stored.direction = entry.para->direction;
    stored.unitsPerInch = unitsPerInch;
    stored.shaped.reset(new CShapedParagraph(body, runs, *entry.para, unitsPerInch, objects, &m_substitutes));
    stored.pass = m_pass;
    ++m_shaped;
    entry.shaped = stored.shaped;
    m_paragraphs.emplace(hash, std::move(stored));
    return entry;
}

} // namespace Story

#include "text/Hyphenator.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/LanguageFiles.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

const fs::path kSystemFolder = "/usr/share/hyphen";

bool IsLetterOrDigit(wchar_t c)
{
    return c != 0xFFFC && u_isalnum(UChar32(c));
}

} // namespace

Hyphenator::Hyphenator(std::vector<fs::path> folders) : m_folders(std::move(folders))
{
    if (m_folders.empty())
        m_folders.push_back(kSystemFolder);
}

Hyphenator::~Hyphenator() = default;

Hyphenator::Entry& Hyphenator::GetEntry(const std::wstring& language)
{
    const std::wstring code = language.empty() ? m_defaultLanguage : language;
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
        if (it->language == code) {
            m_cache.splice(m_cache.begin(), m_cache, it);
            return m_cache.front();
        }
    if (m_cache.size() >= kCacheSize)
        m_cache.pop_back();
    // Kept even without patterns, so a missing file is not looked for again.
    Entry entry{code, nullptr};
    const fs::path file = FindLanguageFile(m_folders, code, L"hyph_", L".dic");
    if (!file.empty()) {
        auto patterns = std::make_unique<HyphenationPatterns>();
        if (patterns->Load(file))
            entry.patterns = std::move(patterns);
    }
    m_cache.push_front(std::move(entry));
    return m_cache.front();
}

bool Hyphenator::HasLanguage(const std::wstring& language)
{
    return GetEntry(language).patterns != nullptr;
}

std::vector<size_t> Hyphenator::Hyphenate(const std::wstring& word, const std::wstring& language)
{
    const Entry& entry = GetEntry(language);
    if (!entry.patterns || word.size() >= kMaxWordGlyphs)
        return {};
    return entry.patterns->Hyphenate(std::u32string(word.begin(), word.end()));
}

void Hyphenator::Hyphenate(const Story::CStory& story, size_t from, size_t to)
{
    m_breaks.clear();
    to = std::min(to, story.GetLength());
    const CVariant* value = from < to ? story.GetGlyphAtts(from)->Get(Story::GlyphAttNo::kLanguage) : nullptr;
    const Entry& entry = GetEntry(value ? value->ToString() : std::wstring());
    if (!entry.patterns || from >= to || to - from >= kMaxWordGlyphs)
        return;
    // Marks before the first and after the last letter or digit are not part of the word.
    const std::wstring& text = story.GetText();
    while (from < to && !IsLetterOrDigit(text[from]))
        ++from;
    while (to > from && !IsLetterOrDigit(text[to - 1]))
        --to;
    std::u32string word;
    std::vector<size_t> positions;  // the story position of each letter of the word
    for (size_t i = from; i < to; ++i) {
        const wchar_t c = text[i];
        if (c == 0x00AD || c == 0xFFFC)
            continue;  // soft hyphens and objects add nothing
        word += char32_t(c);
        positions.push_back(i);
    }
    for (size_t after : entry.patterns->Hyphenate(word))
        m_breaks.push_back(positions[after - 1]);
}

bool Hyphenator::IsBreakAfter(size_t pos) const
{
    return std::binary_search(m_breaks.begin(), m_breaks.end(), pos);
}

std::vector<std::wstring> Hyphenator::GetCachedLanguages() const
{
    std::vector<std::wstring> languages;
    for (const Entry& entry : m_cache)
        languages.push_back(entry.language);
    return languages;
}

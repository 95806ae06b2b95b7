#pragma once
// Where the words of text may break: the story root's hyphenator. It takes
// a word's glyphs (quotes and other marks round the word left out), finds
// the language's patterns among the system's hyphenation files and keeps
// those of the five languages used last. A language without patterns has
// no breaks, and says so (HasLanguage).

#include "platform/story/CSpell.h"
#include "text/HyphenationPatterns.h"

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Story {
class CStory;
}

class Hyphenator : public Story::CHyphenator {
public:
    static constexpr size_t kCacheSize = 5;
    static constexpr size_t kMaxWordGlyphs = 64;

    // Pattern files come from the folders given (the system's by default).
    explicit Hyphenator(std::vector<std::filesystem::path> folders = {});
    ~Hyphenator() override;

    void SetDefaultLanguage(std::wstring language) { m_defaultLanguage = std::move(language); }
    bool HasLanguage(const std::wstring& language);

    std::vector<size_t> Hyphenate(const std::wstring& word, const std::wstring& language) override;
    // The word in [from, to) of a story, in the language of its first
    // glyph; the queries below answer for it until the next call.
    void Hyphenate(const Story::CStory& story, size_t from, size_t to);
    bool HasBreaks() const { return !m_breaks.empty(); }
    // Whether the word may break after the glyph at the story position.
    bool IsBreakAfter(size_t pos) const;
    const std::vector<size_t>& GetBreakPositions() const { return m_breaks; }

    // Cached languages, the one used last first.
    std::vector<std::wstring> GetCachedLanguages() const;

private:
    struct Entry {
        std::wstring language;
        std::unique_ptr<HyphenationPatterns> patterns;  // null: none for the language
    };
    Entry& GetEntry(const std::wstring& language);

    std::vector<std::filesystem::path> m_folders;
    std::wstring m_defaultLanguage = L"en-US";
    std::list<Entry> m_cache;
    std::vector<size_t> m_breaks;  // story positions of the last word's breaks
};

#pragma once
// Meanings, synonyms and antonyms of a word in one language, from the
// system's thesaurus files (MyThes). Unavailable for a language without one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class MyThes;

// One meaning of a word: its name and part of speech (the engine's letters
// as bytes from the top: "adj", "adv", "n", "v"; 1 for an antonym; 0 none).
struct ThesaurusCategory {
    static constexpr uint32_t kAdjective = 0x61646A00;
    static constexpr uint32_t kAdverb = 0x61647600;
    static constexpr uint32_t kNoun = 0x6E000000;
    static constexpr uint32_t kVerb = 0x76000000;
    static constexpr uint32_t kAntonym = 1;

    std::wstring name;
    uint32_t partOfSpeech = 0;
    std::vector<std::wstring> synonyms;
    std::wstring antonym;
    bool operator==(const ThesaurusCategory&) const = default;
};

class Thesaurus {
public:
    static const wchar_t kNotAvailable[];  // with %s for the language's name

    // The folders hold "th_<language>_v2.idx" and ".dat" (the system's by default).
    explicit Thesaurus(const std::wstring& language, std::vector<std::filesystem::path> folders = {});
    virtual ~Thesaurus();
    bool IsAvailable() const { return m_engine != nullptr; }

    // Empty for a word the thesaurus does not know.
    std::vector<ThesaurusCategory> GetCategories(const std::wstring& word) const;
    std::vector<std::wstring> GetSynonyms(const ThesaurusCategory& category) const { return category.synonyms; }
    // The category's antonym as a category of part of speech kAntonym.
    bool GetAntonym(ThesaurusCategory& antonym, const ThesaurusCategory& category) const;

    // "name (adj.)"; the name alone for no part of speech.
    static std::wstring GetDisplayText(const ThesaurusCategory& category);
    static ThesaurusCategory ParseDisplayText(const std::wstring& text);
    // The first run of letters and digits, and how many characters come before it.
    static std::wstring GetFirstWord(const std::wstring& text, size_t& offset);

private:
    std::unique_ptr<MyThes> m_engine;
    bool m_utf8 = true;
};

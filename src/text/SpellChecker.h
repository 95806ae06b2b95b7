#pragma once
// A document's spelling service, on Hunspell with the system's
// dictionaries: the words of text and whether they are spelt right,
// suggestions, the next misspelt word of a paragraph for the spelling
// dialog, words ignored for the document and words added to the user's own
// dictionaries. User dictionaries live only in the user's "Languages"
// folder: a document names them by file name and never makes the checker
// read or write anywhere else.

#include "platform/classlib/CObject.h"
#include "platform/story/CSpell.h"
#include "platform/story/CAnchorPos.h"
#include "platform/kernel/IPropHandler.h"
#include "text/ProofReaderError.h"

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace Story {
class CRoot;
}

struct SpellCheckerOptions {
    int checkRange = 0;
    bool userDefinedRules = false;
    bool wordsWithNumbers = false;
    bool wordsWithInitialCapital = false;
    bool wordsWithAllCapitals = false;
    bool wordsWithMixedCapitals = false;
    bool domainNames = true;
    bool ignoreLinks = true;

    // Under "Proof Reader" in the user's settings; defaults where unset.
    void Load();
    void Save() const;
    bool operator==(const SpellCheckerOptions&) const = default;
};

// A word list of the user's: the languages it serves, those it takes added
// words for, and its file (one word a line).
class SpellCheckerDictionary {
public:
    explicit SpellCheckerDictionary(std::filesystem::path path) : m_path(std::move(path)) {}
    const std::filesystem::path& GetPath() const { return m_path; }
    // "name.extension".
    std::wstring GetDisplayName() const;
    bool ServesLanguage(const std::wstring& language) const;
    bool IsDefaultFor(const std::wstring& language) const;
    bool HasDefaults() const { return !m_defaults.empty(); }
    void SetLanguage(const std::wstring& language, bool on);
    void SetDefaultFor(const std::wstring& language, bool on);
    const std::vector<std::wstring>& GetLanguages() const { return m_languages; }
    const std::vector<std::wstring>& GetDefaults() const { return m_defaults; }
    // Missing file: no words.
    std::vector<std::wstring> GetWords() const;
    // Replaces the words; false when the file cannot be written or a word is not valid.
    bool SetWords(const std::vector<std::wstring>& words);
    bool AddWord(const std::wstring& word);
    // 1 to 79 characters, no line break or tab.
    static bool IsValidWord(const std::wstring& word);

private:
    std::filesystem::path m_path;
    std::vector<std::wstring> m_languages;
    std::vector<std::wstring> m_defaults;
};

// The document keeps one under "SpellChecker" and gives it to its story root.
class SpellChecker : public CObject, public Story::CSpell, public virtual IPropHandler {
    VT_DECLARE_SERIAL(SpellChecker)
public:
    static constexpr size_t kMaxSessions = 3;
    static constexpr size_t kMaxWordLength = 80;
    static const wchar_t kSpellingError[];

    // Dictionaries of the languages come from the folders given (the
    // system's by default); user dictionaries from the user's "Languages"
    // folder unless another is given.
    explicit SpellChecker(std::vector<std::filesystem::path> systemFolders = {},
                          std::filesystem::path userFolder = {});
    ~SpellChecker() override;

    // The language of text that names none ("en-US" unless set).
    void SetDefaultLanguage(std::wstring language) { m_defaultLanguage = std::move(language); }
    const std::wstring& GetDefaultLanguage() const { return m_defaultLanguage; }
    // Whether a dictionary exists for the language (else every word passes).
    bool HasLanguage(const std::wstring& language);

    bool CheckWord(const std::wstring& word, const std::wstring& language);
    // Appends at most min(count, 10) suggestions; -1 asks for 10.
    void Suggest(std::vector<std::wstring>& suggestions, const std::wstring& word, const std::wstring& language,
                 int count = -1);
    // Whether a misspelt word ending in a full stop is to be reported without it.
    bool DropsTrailingPeriod(const std::wstring& word, const std::wstring& language);

    std::pair<size_t, size_t> GetWordRange(const Story::CStory& story, size_t pos) override;
    size_t SkipToNextWord(const Story::CStory& story, size_t from, size_t to) override;
    bool CheckRange(const Story::CStory& story, size_t from, size_t to) override;
    std::wstring GetWordText(const Story::CStory& story, size_t from, size_t to) const;
    std::wstring GetRangeLanguage(const Story::CStory& story, size_t from, size_t to) const;

    // The spelling dialog's walk: from the start of the paragraph holding
    // pos, misspelt words one by one; null at the paragraph's end.
    void SetCheckPosition(Story::CStory* story, size_t pos);
    std::unique_ptr<ProofReaderError> FindNextError();
    // Marks the words of a story: misspelt 2, others cleared (words whose
    // glyphs are all marked 3 are left).
    void CheckStory(Story::CStory& story) override;
    static void SetRangeStatus(Story::CStory& story, size_t from, size_t to, int status);

    void IgnoreAll(Story::CRoot& root, const std::wstring& word);
    const std::vector<std::wstring>& GetIgnoredWords() const { return m_ignored; }
    // Into the dictionary given, else the language's default one; false
    // when there is none or the word is not valid.
    bool AddWord(Story::CRoot& root, const std::wstring& word, const std::wstring& language,
                 SpellCheckerDictionary* dictionary = nullptr);

    // The dictionary of that file name in the user's folder, made (serving
    // and default for the language, or every language for an empty one) when
    // absent; null for a name that is not a plain file name.
    SpellCheckerDictionary* AddDictionary(const std::wstring& fileName, const std::wstring& language);
    // Copies a word list into the user's folder and enables it.
    SpellCheckerDictionary* ImportDictionary(const std::filesystem::path& path);
    void RemoveDictionary(SpellCheckerDictionary* dictionary);
    SpellCheckerDictionary* GetDefaultDictionary(const std::wstring& language) const;
    bool IsDictionaryEnabled(const SpellCheckerDictionary& dictionary) const;
    void SetDictionaryEnabled(const SpellCheckerDictionary& dictionary, bool on);
    const std::vector<std::unique_ptr<SpellCheckerDictionary>>& GetDictionaries() const { return m_dictionaries; }
    const std::filesystem::path& GetUserFolder() const { return m_userFolder; }

    const SpellCheckerOptions& GetOptions() const { return m_options; }
    void SetOptions(const SpellCheckerOptions& options);
    // Open language sessions, most recently used first.
    std::vector<std::wstring> GetSessionLanguages() const;

    // "Ignore", "EnabledDictionaries" (file names) and "UserDictionaries".
    bool GetProperties(IClassProperty* node) const override;
    // Dictionaries a document names are looked for in the user's folder by
    // file name only; those missing there are dropped.
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    struct Session;
    Session* GetSession(const std::wstring& language);
    bool SessionCheck(Session& session, const std::wstring& word);
    void OpenUserWords(Session& session);
    void ReopenUserWords();
    void MarkOccurrences(Story::CRoot& root, const std::wstring& word, int status);
    // Calls visit(from, to) for each word of the story, in order.
    template <class Visit>
    void ForEachWord(Story::CStory& story, Visit visit);
    SpellCheckerDictionary* FindDictionary(const std::filesystem::path& path) const;

    std::vector<std::filesystem::path> m_systemFolders;
    std::filesystem::path m_userFolder;
    std::wstring m_defaultLanguage = L"en-US";
    SpellCheckerOptions m_options;
    std::vector<std::wstring> m_ignored;
    std::list<std::unique_ptr<Session>> m_sessions;
    std::vector<std::unique_ptr<SpellCheckerDictionary>> m_dictionaries;
    std::vector<std::filesystem::path> m_enabled;
    Story::CAnchorPos m_check;
};

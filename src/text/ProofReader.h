#pragma once
// The grammar service of the proof-reader dialog: walks a paragraph sentence
// by sentence, hands each sentence to the grammar engine in one session per
// language (at most two open, the most recently used first), and turns the
// problems the engine reports into ProofReaderError records. Which problems
// are reported depends on the level of formality of ProofReaderOptions and
// on the per-rule switches of ProofReaderRules, both kept in the settings
// under "Proof Reader". A language without grammar files reports nothing.

#include "platform/story/CAnchorPos.h"
#include "text/ProofReaderError.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Story {
class CStory;
}

struct ProofReaderOptions {
    enum Formality { kFormal = 0, kStandard = 1, kInformal = 2 };
    int formality = kFormal;
    int checkRange = 0;
    bool checkSpelling = true;
    bool userDefinedRules = false;

    void Load();
    void Save() const;
    bool operator==(const ProofReaderOptions&) const = default;
};

struct ProofReaderRule {
    int id = -1;
    bool on[3] = {true, true, true};  // per level of formality
};

class ProofReaderRules {
public:
    static constexpr int kLevels = 3;
    // The rules in table order, at their defaults.
    ProofReaderRules();

    // The rule, or the "Unknown" rule for an id not in the table.
    const ProofReaderRule& Get(int id) const;
    bool IsOn(int id, int level) const;
    void Set(int id, int level, bool on);
    // Every rule's switch for the level back to its default.
    void ResetLevel(int level);
    const std::vector<ProofReaderRule>& GetRules() const { return m_rules; }

    static bool IsKnown(int id);
    static std::wstring GetName(int id);
    static std::wstring GetDescription(int id);

    // Under "Proof Reader\Rules", one value per rule name, bit k for level k.
    void Load();
    void Save() const;

private:
    std::vector<ProofReaderRule> m_rules;
    ProofReaderRule m_unknown;
};

class ProofReader {
public:
    // Text without a language of its own counts as the default language.
    explicit ProofReader(std::wstring defaultLanguage = L"en-US");
    virtual ~ProofReader();
    ProofReader(const ProofReader&) = delete;
    ProofReader& operator=(const ProofReader&) = delete;

    // The paragraph that holds the offset; null story clears.
    void SetParagraph(Story::CStory* story, size_t offset);
    // The next problem of the paragraph to report, null at its end.
    std::unique_ptr<ProofReaderError> NextProblem();
    // After the dialog changed the current sentence's text.
    void UpdateSentence();

    int GetFormality() const { return m_options.formality; }
    const ProofReaderOptions& GetOptions() const { return m_options; }
    const ProofReaderRules& GetRules() const { return m_rules; }
    // Each copies, saves to the settings and applies to every open session.
    void SetOptions(const ProofReaderOptions& options);
    void SetRules(const ProofReaderRules& rules);

    size_t GetSessionCount() const { return m_sessions.size(); }
    size_t GetSentenceStart() const { return m_start.GetOffset(); }
    size_t GetSentenceEnd() const { return m_end.GetOffset(); }

    // Where the sentence that starts at `from` ends (just after the blank,
    // quote or paragraph end that closes it).
    static size_t FindSentenceEnd(const Story::CStory& story, size_t from);
    // The language of the glyph at the offset, or the default.
    std::wstring GetLanguage(const Story::CStory& story, size_t offset) const;

    class Session;

private:
    Session* GetSession(const std::wstring& language);
    void LoadNextSentence();

    std::wstring m_defaultLanguage;
    ProofReaderOptions m_options;
    ProofReaderRules m_rules;
    std::list<std::unique_ptr<Session>> m_sessions;  // most recently used first
    Story::CAnchorPos m_start;
    Story::CAnchorPos m_end;
};

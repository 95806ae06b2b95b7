#pragma once
// Corrections made as text is typed. After each typed character the host
// hands it to OnChar; the rules, in the order added, look at the text
// before the caret and may change it through commands that the host runs
// (RunCommand), all the corrections of one character forming one command
// session (EndCommandSession). The replacement list, the abbreviations that
// do not end a sentence and the switches of the rules are shared by every
// engine of the process.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CCmd.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Story {

class AutoCorrectEngine;
class CSelection;
class CStory;

// Which rules run.
struct AutoCorrectCfgOptions {
    bool replaceText = true;
    bool smartQuotes = true;
    bool capsLock = true;
    bool twoInitialCaps = true;
    bool weekdays = true;
    bool sentenceCaps = true;

    static AutoCorrectCfgOptions& Get();
};

// Typed text and what replaces it ("teh" by "the", "(c)" by "©").
class AutoCorrectReplacementMap {
public:
    static AutoCorrectReplacementMap& Get();
    void Set(const std::wstring& typed, const std::wstring& replacement);
    void Remove(const std::wstring& typed);
    // False when the text is not in the list.
    bool Lookup(const std::wstring& typed, std::wstring& replacement) const;
    const std::map<std::wstring, std::wstring>& GetEntries() const { return m_entries; }
    void SetDefaultLanguage(std::wstring language) { m_language = std::move(language); }
    const std::wstring& GetDefaultLanguage() const { return m_language; }
    // One "typed<TAB>replacement" a line, UTF-8; a missing file leaves the
    // built-in list. Lines without a tab are passed over.
    bool LoadConfiguration(const std::filesystem::path& file);
    bool SaveConfiguration(const std::filesystem::path& file) const;
    void ResetToDefaults();

private:
    AutoCorrectReplacementMap();
    std::map<std::wstring, std::wstring> m_entries;
    std::wstring m_language = L"en-GB";
};

// Words with a full stop that do not end a sentence ("e.g.", "Mr.").
class AbbreviationsDictionary {
public:
    static AbbreviationsDictionary& Get();
    bool Contains(const std::wstring& word) const;
    void Add(const std::wstring& word) { m_words.insert(word); }

private:
    AbbreviationsDictionary();
    std::set<std::wstring> m_words;
};

class AutoCorrectRule {
public:
    explicit AutoCorrectRule(AutoCorrectEngine& engine) : m_engine(engine) {}
    virtual ~AutoCorrectRule() = default;
    // The character c was just typed before the caret; true when the rule changed the text.
    virtual bool ApplyCorrection(wchar_t c) = 0;
    virtual bool IsApplicable() const = 0;
    virtual std::wstring GetDescription() const = 0;

protected:
    AutoCorrectEngine& m_engine;
};

class AutoCorrectEngine : public Kernel::CRefCount {
public:
    AutoCorrectEngine();
    ~AutoCorrectEngine() override;

    void AddRule(std::unique_ptr<AutoCorrectRule> rule);
    // The engine's own rules, in their order.
    void AddDefaultRules();
    void SetSelection(CSelection* selection) { m_selection.reset(selection); }
    CSelection* GetSelection() const { return m_selection.get(); }
    // The character was typed (it stands before the caret).
    void OnChar(wchar_t c);

    // Replaces [from, to) of the selection's story, caret after the new text.
    bool ReplaceText(size_t from, size_t to, const std::wstring& text);
    // The word before the caret, ended by the typed character at caret - 1.
    bool GetWordBefore(size_t& from, size_t& to) const;

    void SetCommandSessionName(std::wstring name) { m_sessionName = std::move(name); }
    const std::wstring& GetCommandSessionName() const { return m_sessionName; }
    // Runs a correction; by default it is just done.
    virtual void RunCommand(CCmd* command, CSelection* selection);
    virtual void EndCommandSession() {}
    virtual bool IsWordValid(const std::wstring& word, const std::wstring& language);

private:
    std::vector<std::unique_ptr<AutoCorrectRule>> m_rules;
    Kernel::CPtr<CSelection> m_selection;
    std::wstring m_sessionName = L"AutoCorrect";
    bool m_busy = false;
};

} // namespace Story

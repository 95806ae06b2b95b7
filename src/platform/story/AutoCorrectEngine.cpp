#include "platform/story/AutoCorrectEngine.h"

#include "platform/common/OCAtomicFile.h"

#include "platform/common/OCStringConv.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"

#include <unicode/uchar.h>

#include <fstream>

namespace Story {

namespace {

bool IsWordCharacter(wchar_t c)
{
    return c != CGlyphPlaceHolder::kCharacter && (u_isalnum(UChar32(c)) || c == L'\'' || c == 0x2019);
}

// A character that ends a word as it is typed.
bool EndsWord(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == CStory::kParagraphEnd || (u_ispunct(UChar32(c)) && c != L'\'' && c != L'-');
}

bool IsUpper(wchar_t c)
{
    return u_isupper(UChar32(c));
}

bool IsLower(wchar_t c)
{
    return u_islower(UChar32(c));
}

std::wstring Lower(const std::wstring& word)
{
    std::wstring out;
    for (wchar_t c : word)
        out += wchar_t(u_tolower(UChar32(c)));
    return out;
}

// Replacement of a whole word before the typed character.
class TextReplaceRule : public AutoCorrectRule {
public:
    using AutoCorrectRule::AutoCorrectRule;
    bool IsApplicable() const override { return AutoCorrectCfgOptions::Get().replaceText; }
    std::wstring GetDescription() const override { return L"Replace text as you type"; }
    bool ApplyCorrection(wchar_t c) override
    {
        if (!EndsWord(c))
            return false;
        const CStory& story = *m_engine.GetSelection()->GetStory();
        const size_t end = m_engine.GetSelection()->GetCaret() - 1;
        // The longest typed text before the character that the list holds, back to a space.
        size_t start = end;
        while (start > 0 && story.GetText()[start - 1] != L' ' && story.GetText()[start - 1] != CStory::kParagraphEnd
               && end - start < 32)
            --start;
        for (size_t from = start; from < end; ++from) {
            std::wstring replacement;
            if (AutoCorrectReplacementMap::Get().Lookup(story.GetText().substr(from, end - from), replacement))
                return m_engine.ReplaceText(from, end, replacement);
        }
        return false;
    }
};

// Straight quotes become typographic ones: opening after a space, a
// paragraph start or an opening bracket, closing elsewhere.
class QuoteRule : public AutoCorrectRule {
public:
    using AutoCorrectRule::AutoCorrectRule;
    bool IsApplicable() const override { return AutoCorrectCfgOptions::Get().smartQuotes; }
    std::wstring GetDescription() const override { return L"Replace straight quotes with smart quotes"; }
    bool ApplyCorrection(wchar_t c) override
    {
        if (c != L'"' && c != L'\'')
            return false;
        const CStory& story = *m_engine.GetSelection()->GetStory();
        const size_t at = m_engine.GetSelection()->GetCaret() - 1;
        const wchar_t before = at > 0 ? story.GetText()[at - 1] : CStory::kParagraphEnd;
        const bool opening = before == L' ' || before == CStory::kParagraphEnd || before == L'(' || before == L'['
                             || before == L'\t' || before == 0x201C || before == 0x2018;
        const wchar_t quote = c == L'"' ? (opening ? 0x201C : 0x201D) : (opening ? 0x2018 : 0x2019);
        return m_engine.ReplaceText(at, at + 1, std::wstring(1, quote));
    }
};

// The word just ended, if typed with caps lock on ("hELLO"), or with two capitals ("THe").
class CapitalsRule : public AutoCorrectRule {
public:
    CapitalsRule(AutoCorrectEngine& engine, bool capsLock) : AutoCorrectRule(engine), m_capsLock(capsLock) {}
    bool IsApplicable() const override
    {
        return m_capsLock ? AutoCorrectCfgOptions::Get().capsLock : AutoCorrectCfgOptions::Get().twoInitialCaps;
    }
    std::wstring GetDescription() const override
    {
        return m_capsLock ? L"Correct accidental use of caps lock" : L"Correct two initial capitals";
    }
    bool ApplyCorrection(wchar_t c) override
    {
        size_t from, to;
        if (!EndsWord(c) || !m_engine.GetWordBefore(from, to) || to - from < 3)
            return false;
        std::wstring word = m_engine.GetSelection()->GetStory()->GetText().substr(from, to - from);
        const bool restUpper = std::all_of(word.begin() + 1, word.end(), [](wchar_t x) { return !u_isalpha(x) || IsUpper(x); });
        const bool restLower = std::all_of(word.begin() + 2, word.end(), [](wchar_t x) { return !u_isalpha(x) || IsLower(x); });
        if (m_capsLock && IsLower(word[0]) && restUpper) {
            word = Lower(word);
            word[0] = wchar_t(u_toupper(UChar32(word[0])));
        } else if (!m_capsLock && IsUpper(word[0]) && IsUpper(word[1]) && restLower) {
            word[1] = wchar_t(u_tolower(UChar32(word[1])));
        } else {
            return false;
        }
        return m_engine.ReplaceText(from, to, word);
    }

private:
    bool m_capsLock;
};

class WeekdayRule : public AutoCorrectRule {
public:
    using AutoCorrectRule::AutoCorrectRule;
    bool IsApplicable() const override { return AutoCorrectCfgOptions::Get().weekdays; }
    std::wstring GetDescription() const override { return L"Capitalize names of days"; }
    bool ApplyCorrection(wchar_t c) override
    {
        static const std::set<std::wstring> days = {L"monday", L"tuesday",  L"wednesday", L"thursday",
                                                    L"friday", L"saturday", L"sunday"};
        size_t from, to;
        if (!EndsWord(c) || !m_engine.GetWordBefore(from, to))
            return false;
        std::wstring word = m_engine.GetSelection()->GetStory()->GetText().substr(from, to - from);
        if (!IsLower(word[0]) || !days.count(Lower(word)))
            return false;
        word[0] = wchar_t(u_toupper(UChar32(word[0])));
        return m_engine.ReplaceText(from, to, word);
    }
};

// The first word of a sentence starts with a capital once it is ended.
class SentenceRule : public AutoCorrectRule {
public:
    using AutoCorrectRule::AutoCorrectRule;
    bool IsApplicable() const override { return AutoCorrectCfgOptions::Get().sentenceCaps; }
    std::wstring GetDescription() const override { return L"Capitalize first letter of sentences"; }
    bool ApplyCorrection(wchar_t c) override
    {
        size_t from, to;
        if (!EndsWord(c) || !m_engine.GetWordBefore(from, to))
            return false;
        const std::wstring& text = m_engine.GetSelection()->GetStory()->GetText();
        if (!IsLower(text[from]) || !StartsSentence(text, from))
            return false;
        std::wstring word = text.substr(from, to - from);
        word[0] = wchar_t(u_toupper(UChar32(word[0])));
        return m_engine.ReplaceText(from, to, word);
    }

private:
    static bool StartsSentence(const std::wstring& text, size_t at)
    {
        size_t i = at;
        while (i > 0 && (text[i - 1] == L' ' || text[i - 1] == L'\t'))
            --i;
        if (i == 0 || text[i - 1] == CStory::kParagraphEnd)
            return true;
        if (i == at)
            return false;  // no space between: not a new sentence
        const wchar_t end = text[i - 1];
        if (end == L'!' || end == L'?')
            return true;
        if (end != L'.')
            return false;
        // "e.g." and the like do not end sentences.
        size_t start = i - 1;
        while (start > 0 && text[start - 1] != L' ' && text[start - 1] != CStory::kParagraphEnd)
            --start;
        return !AbbreviationsDictionary::Get().Contains(text.substr(start, i - start));
    }
};

} // namespace

AutoCorrectCfgOptions& AutoCorrectCfgOptions::Get()
{
    static AutoCorrectCfgOptions options;
    return options;
}

AutoCorrectReplacementMap& AutoCorrectReplacementMap::Get()
{
    static AutoCorrectReplacementMap map;
    return map;
}

AutoCorrectReplacementMap::AutoCorrectReplacementMap()
{
    ResetToDefaults();
}

void AutoCorrectReplacementMap::ResetToDefaults()
{
    m_entries = {{L"(c)", L"\u00a9"},  {L"(r)", L"\u00ae"},  {L"(tm)", L"\u2122"}, {L"...", L"\u2026"},
                 {L"teh", L"the"},     {L"adn", L"and"},     {L"recieve", L"receive"}, {L"seperate", L"separate"},
                 {L"occured", L"occurred"}, {L"wich", L"which"}};
}

void AutoCorrectReplacementMap::Set(const std::wstring& typed, const std::wstring& replacement)
{
    if (!typed.empty())
        m_entries[typed] = replacement;
}

void AutoCorrectReplacementMap::Remove(const std::wstring& typed)
{
    m_entries.erase(typed);
}

bool AutoCorrectReplacementMap::Lookup(const std::wstring& typed, std::wstring& replacement) const
{
    auto it = m_entries.find(typed);
    if (it == m_entries.end())
        return false;
    replacement = it->second;
    return true;
}

bool AutoCorrectReplacementMap::LoadConfiguration(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::map<std::wstring, std::wstring> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab > 256)
            continue;
        entries[OCFromUtf8(line.substr(0, tab))] = OCFromUtf8(line.substr(tab + 1));
    }
    m_entries = std::move(entries);
    return true;
}

bool AutoCorrectReplacementMap::SaveConfiguration(const std::filesystem::path& file) const
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string bytes;
    for (const auto& [typed, replacement] : m_entries)
        bytes += OCToUtf8(typed) + '\t' + OCToUtf8(replacement) + '\n';
    // A crash while writing leaves the old list, never half of one.
    return OCAtomicFile::Write(file, bytes);
}

AbbreviationsDictionary& AbbreviationsDictionary::Get()
{
    static AbbreviationsDictionary dictionary;
    return dictionary;
}

AbbreviationsDictionary::AbbreviationsDictionary()
    : m_words{L"e.g.", L"i.e.", L"etc.", L"Mr.", L"Mrs.", L"Ms.", L"Dr.", L"St.", L"vs.", L"cf.", L"approx.", L"No."}
{
}

bool AbbreviationsDictionary::Contains(const std::wstring& word) const
{
    return m_words.count(word) != 0;
}

AutoCorrectEngine::AutoCorrectEngine() = default;
AutoCorrectEngine::~AutoCorrectEngine() = default;

void AutoCorrectEngine::AddRule(std::unique_ptr<AutoCorrectRule> rule)
{
    if (rule)
        m_rules.push_back(std::move(rule));
}

void AutoCorrectEngine::AddDefaultRules()
{
    AddRule(std::make_unique<TextReplaceRule>(*this));
    AddRule(std::make_unique<QuoteRule>(*this));
    AddRule(std::make_unique<CapitalsRule>(*this, true));
    AddRule(std::make_unique<CapitalsRule>(*this, false));
    AddRule(std::make_unique<WeekdayRule>(*this));
    AddRule(std::make_unique<SentenceRule>(*this));
}

void AutoCorrectEngine::OnChar(wchar_t c)
{
    if (m_busy || !m_selection || !m_selection->GetStory() || !m_selection->IsEmpty())
        return;
    const size_t caret = m_selection->GetCaret();
    if (caret == 0 || m_selection->GetStory()->GetText()[caret - 1] != c)
        return;  // the character is not where it was typed
    m_busy = true;  // corrections do not correct themselves
    bool corrected = false;
    for (const auto& rule : m_rules)
        if (rule->IsApplicable() && m_selection->GetCaret() > 0)
            corrected = rule->ApplyCorrection(c) || corrected;
    m_busy = false;
    if (corrected)
        EndCommandSession();
}

bool AutoCorrectEngine::GetWordBefore(size_t& from, size_t& to) const
{
    const size_t caret = m_selection->GetCaret();
    if (caret < 2)
        return false;
    const std::wstring& text = m_selection->GetStory()->GetText();
    to = caret - 1;
    from = to;
    while (from > 0 && IsWordCharacter(text[from - 1]))
        --from;
    return from < to && u_isalpha(UChar32(text[from]));
}

bool AutoCorrectEngine::ReplaceText(size_t from, size_t to, const std::wstring& text)
{
    CStory* story = m_selection->GetStory();
    const size_t caret = m_selection->GetCaret();
    Kernel::CPtr<CCmd> command(new CCmdReplaceText(story, nullptr, from, to, text));
    RunCommand(command.get(), m_selection.get());
    if (!command->IsDone())
        return false;
    // The caret stays after the typed character, moved by the change.
    m_selection->SetCaret(caret - (to - from) + text.size());
    return true;
}

void AutoCorrectEngine::RunCommand(CCmd* command, CSelection* selection)
{
    (void)selection;
    command->Do();
}

bool AutoCorrectEngine::IsWordValid(const std::wstring& word, const std::wstring& language)
{
    (void)language;
    std::wstring replacement;
    return !AutoCorrectReplacementMap::Get().Lookup(word, replacement);
}

} // namespace Story

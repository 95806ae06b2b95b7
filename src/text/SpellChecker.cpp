#include "text/SpellChecker.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "text/LanguageFiles.h"

#include <hunspell/hunspell.hxx>
#include <unicode/uchar.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

VT_IMPLEMENT_SERIAL(SpellChecker, CObject, VERSIONABLE_SCHEMA | 10)

const wchar_t SpellChecker::kSpellingError[] = L"Spelling error.  The input word \"%1\" is not found.";

namespace {

const wchar_t kOptionsSection[] = L"Proof Reader";
constexpr wchar_t kSeparator = 32;
constexpr wchar_t kSkipped = 127;
const fs::path kSpellSystemFolder = "/usr/share/hunspell";

// A glyph as the checker reads it: a word character, a full stop, a
// separator (32) or a glyph to pass over inside a word (127).
wchar_t MapGlyph(const Story::CStory& story, size_t pos)
{
    const wchar_t c = story.GetText()[pos];
    if (c == Story::CStory::kParagraphEnd || Story::CGlyphBreak::GetBreakType(c) != Story::CGlyphBreak::kNone)
        return kSeparator;
    if (c == Story::CGlyphPlaceHolder::kCharacter && story.GetPlaceHolder(pos))
        return kSkipped;
    switch (c) {
    case 39:
    case 146:
    case 0x2019: return 39;
    case L'.': return L'.';
    case 170:
    case 178:
    case 179:
    case 181:
    case 185:
    case 186: return kSeparator;
    case 173: return kSkipped;
    default: return u_isalnum(UChar32(c)) ? c : kSeparator;
    }
}

bool IsLinked(const Story::CStory& story, size_t pos)
{
    return story.GetGlyphAtts(pos)->GetAtt(0) != nullptr;
}

bool StatusSetAll(const Story::CStory& story, size_t from, size_t to, int status)
{
    for (size_t i = from; i < to; ++i) {
        const CVariant* value = story.GetGlyphAtts(i)->Get(Story::GlyphAttNo::kSpellStatus);
        if ((value ? value->ToInt() : 0) != status)
            return false;
    }
    return from < to;
}

void WriteList(IClassProperty* node, const wchar_t* key, const std::vector<std::wstring>& items)
{
    if (items.empty())
        return;
    IClassProperty* list = node->AddProperty(key);
    for (const std::wstring& item : items)
        list->AddProperty(L"ITEM")->AddText(item);
}

bool ReadList(IClassProperty* node, const wchar_t* key, std::vector<std::wstring>& items)
{
    IClassProperty* list = node->GetChild(key);
    if (!list)
        return false;
    items.clear();
    for (IClassProperty* item : list->GetChildren(L"ITEM")) {
        std::wstring text;
        item->GetText(text);
        items.push_back(text);
    }
    return true;
}

std::wstring Joined(const std::vector<std::wstring>& items)
{
    std::wstring out;
    for (const std::wstring& item : items)
        out += (out.empty() ? L"" : L",") + item;
    return out;
}

std::vector<std::wstring> Split(const std::wstring& text)
{
    std::vector<std::wstring> items;
    size_t at = 0;
    while (at < text.size()) {
        size_t comma = text.find(L',', at);
        if (comma == std::wstring::npos)
            comma = text.size();
        if (comma > at)
            items.push_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    return items;
}

bool AllOf(const std::wstring& word, UBool (*test)(UChar32))
{
    return std::all_of(word.begin(), word.end(), [&](wchar_t c) { return !u_isalpha(UChar32(c)) || test(c); });
}

} // namespace

// ---------------------------------------------------------------- options

void SpellCheckerOptions::Load()
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    if (!settings)
        return;
    const SpellCheckerOptions defaults;
    checkRange = settings->GetInt(kOptionsSection, L"Check Range", defaults.checkRange);
    userDefinedRules = settings->GetInt(kOptionsSection, L"Spell Checker User DefinedRules", defaults.userDefinedRules);
    wordsWithNumbers =
        settings->GetInt(kOptionsSection, L"Spell Checker Words With Numbers Rule", defaults.wordsWithNumbers);
    wordsWithInitialCapital = settings->GetInt(kOptionsSection, L"Spell Checker Words With Initial Capital Rule",
                                               defaults.wordsWithInitialCapital);
    wordsWithAllCapitals =
        settings->GetInt(kOptionsSection, L"Spell Checker Words With All Capital Rule", defaults.wordsWithAllCapitals);
    wordsWithMixedCapitals = settings->GetInt(kOptionsSection, L"Spell Checker Words With Mixed Capital Rule",
                                              defaults.wordsWithMixedCapitals);
    domainNames = settings->GetInt(kOptionsSection, L"Spell Checker Domain Names Rule", defaults.domainNames);
    ignoreLinks = settings->GetInt(kOptionsSection, L"Ignore Links", defaults.ignoreLinks);
}

void SpellCheckerOptions::Save() const
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    if (!settings)
        return;
    settings->Set(kOptionsSection, L"Check Range", checkRange);
    settings->SetBool(kOptionsSection, L"Spell Checker User DefinedRules", userDefinedRules);
    settings->SetBool(kOptionsSection, L"Spell Checker Words With Numbers Rule", wordsWithNumbers);
    settings->SetBool(kOptionsSection, L"Spell Checker Words With Initial Capital Rule", wordsWithInitialCapital);
    settings->SetBool(kOptionsSection, L"Spell Checker Words With All Capital Rule", wordsWithAllCapitals);
    settings->SetBool(kOptionsSection, L"Spell Checker Words With Mixed Capital Rule", wordsWithMixedCapitals);
    settings->SetBool(kOptionsSection, L"Spell Checker Domain Names Rule", domainNames);
    settings->SetBool(kOptionsSection, L"Ignore Links", ignoreLinks);
}

// ---------------------------------------------------------------- dictionaries

std::wstring SpellCheckerDictionary::GetDisplayName() const
{
    return OCFromPath(m_path.stem()) + L"." + OCFromPath(m_path.extension()).substr(std::min<size_t>(1, OCFromPath(m_path.extension()).size()));
}

bool SpellCheckerDictionary::ServesLanguage(const std::wstring& language) const
{
    return std::find(m_languages.begin(), m_languages.end(), language) != m_languages.end();
}

bool SpellCheckerDictionary::IsDefaultFor(const std::wstring& language) const
{
    return std::find(m_defaults.begin(), m_defaults.end(), language) != m_defaults.end();
}

static void Toggle(std::vector<std::wstring>& list, const std::wstring& item, bool on)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (on && it == list.end())
        list.push_back(item);
    else if (!on && it != list.end())
        list.erase(it);
}

void SpellCheckerDictionary::SetLanguage(const std::wstring& language, bool on)
{
    Toggle(m_languages, language, on);
}

void SpellCheckerDictionary::SetDefaultFor(const std::wstring& language, bool on)
{
    Toggle(m_defaults, language, on);
}

bool SpellCheckerDictionary::IsValidWord(const std::wstring& word)
{
    return !word.empty() && word.size() < SpellChecker::kMaxWordLength
           && word.find_first_of(L"\r\n\t") == std::wstring::npos;
}

std::vector<std::wstring> SpellCheckerDictionary::GetWords() const
{
    std::vector<std::wstring> words;
    std::ifstream in(m_path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::wstring word = OCFromUtf8(line.substr(0, line.find('\t')));
        if (IsValidWord(word))
            words.push_back(word);
    }
    return words;
}

bool SpellCheckerDictionary::SetWords(const std::vector<std::wstring>& words)
{
    if (!std::all_of(words.begin(), words.end(), IsValidWord))
        return false;
    std::error_code ec;
    fs::create_directories(m_path.parent_path(), ec);
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    for (const std::wstring& word : words)
        out << OCToUtf8(word) << '\n';
    return bool(out.flush());
}

bool SpellCheckerDictionary::AddWord(const std::wstring& word)
{
    if (!IsValidWord(word))
        return false;
    std::error_code ec;
    fs::create_directories(m_path.parent_path(), ec);
    std::ofstream out(m_path, std::ios::binary | std::ios::app);
    out << OCToUtf8(word) << '\n';
    return bool(out.flush());
}

// ---------------------------------------------------------------- checker

struct SpellChecker::Session {
    std::wstring language;
    std::unique_ptr<Hunspell> hunspell;  // null: no dictionary, every word passes
};

SpellChecker::SpellChecker(std::vector<fs::path> systemFolders, fs::path userFolder)
    : m_systemFolders(std::move(systemFolders)), m_userFolder(std::move(userFolder))
{
    if (m_systemFolders.empty())
        m_systemFolders.push_back(kSpellSystemFolder);
    if (m_userFolder.empty())
        m_userFolder = OCAppUserFile::Instance().GetUserFolderName(L"Languages", false);
    m_options.Load();
    // The user's own dictionary, for every language.
    if (SpellCheckerDictionary* dictionary = AddDictionary(L"User Dictionary.dic", L""))
        SetDictionaryEnabled(*dictionary, true);
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::HasLanguage(const std::wstring& language)
{
    Session* session = GetSession(language);
    return session && session->hunspell;
}

SpellChecker::Session* SpellChecker::GetSession(const std::wstring& language)
{
    const std::wstring code = language.empty() ? m_defaultLanguage : language;
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if ((*it)->language == code) {
            m_sessions.splice(m_sessions.begin(), m_sessions, it);
            return m_sessions.front().get();
        }
    if (m_sessions.size() >= kMaxSessions)
        m_sessions.pop_back();
    auto session = std::make_unique<Session>();
    session->language = code;
    const fs::path aff = FindLanguageFile(m_systemFolders, code, L"", L".aff");
    const fs::path dic = FindLanguageFile(m_systemFolders, code, L"", L".dic");
    if (!aff.empty() && !dic.empty() && aff.stem() == dic.stem())
        session->hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    if (session->hunspell)
        OpenUserWords(*session);
    m_sessions.push_front(std::move(session));
    return m_sessions.front().get();
}

void SpellChecker::OpenUserWords(Session& session)
{
    for (const auto& dictionary : m_dictionaries)
        if (dictionary->ServesLanguage(session.language) && IsDictionaryEnabled(*dictionary))
            for (const std::wstring& word : dictionary->GetWords())
                session.hunspell->add(OCToUtf8(word));
}

void SpellChecker::ReopenUserWords()
{
    // Hunspell cannot forget added words: sessions open again on next use.
    m_sessions.clear();
}

bool SpellChecker::SessionCheck(Session& session, const std::wstring& word)
{
    if (!session.hunspell)
        return true;
    if (word.size() > kMaxWordLength)
        return false;
    // The rules that let kinds of words pass unchecked.
    if (m_options.wordsWithNumbers && std::any_of(word.begin(), word.end(), [](wchar_t c) { return u_isdigit(c); }))
        return true;
    if (m_options.wordsWithAllCapitals && word.size() > 1 && AllOf(word, u_isupper))
        return true;
    if (m_options.wordsWithInitialCapital && u_isupper(UChar32(word[0])))
        return true;
    if (m_options.wordsWithMixedCapitals && !AllOf(word.substr(1), u_islower) && !AllOf(word, u_isupper))
        return true;
    if (m_options.domainNames) {
        const size_t dot = word.find(L'.');
        if (dot != std::wstring::npos && dot > 0 && dot + 1 < word.size() && word.back() != L'.')
            return true;
    }
    return session.hunspell->spell(OCToUtf8(word));
}

bool SpellChecker::CheckWord(const std::wstring& word, const std::wstring& language)
{
    if (word.size() < 2)
        return true;
    size_t run = 1;
    for (size_t i = 1; i < word.size(); ++i) {
        run = word[i] == word[i - 1] ? run + 1 : 1;
        if (run >= 5)
            return true;
    }
    if (std::find(m_ignored.begin(), m_ignored.end(), word) != m_ignored.end())
        return true;
    Session* session = GetSession(language);
    if (SessionCheck(*session, word))
        return true;
    if (word.back() == L'.')
        return CheckWord(word.substr(0, word.size() - 1), language);
    if (word.size() > 2 && word.compare(word.size() - 2, 2, L".'") == 0)
        return CheckWord(word.substr(0, word.size() - 2), language);
    return false;
}

void SpellChecker::Suggest(std::vector<std::wstring>& suggestions, const std::wstring& word,
                           const std::wstring& language, int count)
{
    const size_t wanted = count < 0 ? 10 : std::min(count, 10);
    Session* session = GetSession(language);
    if (!session->hunspell || wanted == 0 || word.size() > kMaxWordLength)
        return;
    const std::vector<std::string> found = session->hunspell->suggest(OCToUtf8(word));
    for (size_t i = 0; i < found.size() && i < wanted; ++i)
        suggestions.push_back(OCFromUtf8(found[i]));
}

bool SpellChecker::DropsTrailingPeriod(const std::wstring& word, const std::wstring& language)
{
    if (word.size() < 2 || word.back() != L'.')
        return false;
    std::vector<std::wstring> suggestions;
    Suggest(suggestions, word, language, 10);
    for (size_t i = 0; i < suggestions.size() && i < 3; ++i) {
        const std::wstring& s = suggestions[i];
        if (s.empty() || s.back() != L'.')
            continue;
        const size_t space = s.find(L' ');
        if (space == std::wstring::npos)
            return false;
        if (!CheckWord(s.substr(space + 1, s.size() - space - 2), language))
            return false;
    }
    return true;
}

std::pair<size_t, size_t> SpellChecker::GetWordRange(const Story::CStory& story, size_t pos)
{
    const size_t length = story.GetLength();
    if (pos >= length || (m_options.ignoreLinks && IsLinked(story, pos)) || MapGlyph(story, pos) == kSeparator)
        return {pos, pos};
    size_t start = pos;
    while (start > 0 && MapGlyph(story, start - 1) != kSeparator)
        --start;
    size_t end = pos;
    while (end < length && MapGlyph(story, end) != kSeparator)
        ++end;
    while (start < end && story.GetText()[start] == L'.')
        ++start;
    return {start, end};
}

size_t SpellChecker::SkipToNextWord(const Story::CStory& story, size_t from, size_t to)
{
    to = std::min(to, story.GetLength());
    size_t pos = from;
    while (pos < to) {
        const wchar_t c = MapGlyph(story, pos);
        if (c == kSeparator || c == L'.' || c == kSkipped) {
            ++pos;
        } else if (m_options.ignoreLinks && IsLinked(story, pos)) {
            // The whole linked run goes by.
            const auto atts = story.GetGlyphAtts(pos);
            while (pos < to && story.GetGlyphAtts(pos) == atts)
                ++pos;
        } else {
            break;
        }
    }
    return pos;
}

std::wstring SpellChecker::GetWordText(const Story::CStory& story, size_t from, size_t to) const
{
    std::wstring word;
    for (size_t i = from; i < to && i < story.GetLength(); ++i) {
        const wchar_t c = MapGlyph(story, i);
        if (c != kSkipped)
            word += c;
    }
    return word;
}

std::wstring SpellChecker::GetRangeLanguage(const Story::CStory& story, size_t from, size_t to) const
{
    if (from >= to)
        return {};
    const CVariant* value = story.GetGlyphAtts(from)->Get(Story::GlyphAttNo::kLanguage);
    const std::wstring language = value ? value->ToString() : std::wstring();
    return language.empty() ? m_defaultLanguage : language;
}

bool SpellChecker::CheckRange(const Story::CStory& story, size_t from, size_t to)
{
    return CheckWord(GetWordText(story, from, to), GetRangeLanguage(story, from, to));
}

void SpellChecker::SetRangeStatus(Story::CStory& story, size_t from, size_t to, int status)
{
    Story::CGlyphAttsDelta change;
    change.Add(Story::GlyphAttNo::kSpellStatus, CVariant(status));
    story.ApplyDelta(from, to, change);
}

void SpellChecker::SetCheckPosition(Story::CStory* story, size_t pos)
{
    if (!story) {
        m_check.Set(nullptr, 0);
        return;
    }
    const auto& paragraphs = story->GetParagraphs();
    m_check.Set(story, paragraphs[story->ParagraphIndex(pos)].start);
}

std::unique_ptr<ProofReaderError> SpellChecker::FindNextError()
{
    Story::CStory* story = m_check.GetStory();
    if (!story)
        return nullptr;
    const std::wstring& text = story->GetText();
    size_t paragraphEnd = text.find(Story::CStory::kParagraphEnd, m_check.GetOffset());
    if (paragraphEnd == std::wstring::npos)
        paragraphEnd = text.size();
    for (;;) {
        const size_t start = SkipToNextWord(*story, m_check.GetOffset(), paragraphEnd);
        if (start >= paragraphEnd)
            break;
        auto [from, to] = GetWordRange(*story, start);
        if (from == to) {
            m_check.Set(story, start + 1);
            continue;
        }
        m_check.Set(story, to);
        if (StatusSetAll(*story, from, to, kSkipped))
            continue;
        std::wstring word = GetWordText(*story, from, to);
        const std::wstring language = GetRangeLanguage(*story, from, to);
        if (word.empty() || CheckWord(word, language))
            continue;
        if (DropsTrailingPeriod(word, language)) {
            word.pop_back();
            --to;
        }
        auto error = std::make_unique<ProofReaderError>();
        error->changeWithoutSuggestion = true;
        error->spelling = true;
        error->ruleId = -1;
        error->message = kSpellingError;
        error->message.replace(error->message.find(L"%1"), 2, word);
        Suggest(error->suggestions, word, language, 10);
        error->story = story;
        error->from = from;
        error->to = to;
        error->text = word;
        error->language = GetRangeLanguage(*story, to > from ? to - 1 : from, to);
        return error;
    }
    m_check.Set(nullptr, 0);
    return nullptr;
}

template <class Visit>
void SpellChecker::ForEachWord(Story::CStory& story, Visit visit)
{
    const size_t length = story.GetLength();
    size_t pos = 0;
    while ((pos = SkipToNextWord(story, pos, length)) < length) {
        const auto [from, to] = GetWordRange(story, pos);
        if (from == to) {
            ++pos;
            continue;
        }
        pos = to;
        visit(from, to);
    }
}

void SpellChecker::CheckStory(Story::CStory& story)
{
    ForEachWord(story, [&](size_t from, size_t to) {
        if (StatusSetAll(story, from, to, kSkipped))
            return;
        const bool correct = CheckRange(story, from, to);
        if (!correct || !StatusSetAll(story, from, to, kUnchecked))
            SetRangeStatus(story, from, to, correct ? kUnchecked : kMisspelt);
    });
}

void SpellChecker::MarkOccurrences(Story::CRoot& root, const std::wstring& word, int status)
{
    for (size_t i = 0; i < root.GetStoryCount(); ++i) {
        Story::CStory& story = *root.GetStory(i);
        ForEachWord(story, [&](size_t from, size_t to) {
            if (GetWordText(story, from, to) == word)
                SetRangeStatus(story, from, to, status);
        });
    }
}

void SpellChecker::IgnoreAll(Story::CRoot& root, const std::wstring& word)
{
    if (std::find(m_ignored.begin(), m_ignored.end(), word) == m_ignored.end())
        m_ignored.push_back(word);
    MarkOccurrences(root, word, kAccepted);
}

bool SpellChecker::AddWord(Story::CRoot& root, const std::wstring& word, const std::wstring& language,
                           SpellCheckerDictionary* dictionary)
{
    const std::wstring code = language.empty() ? m_defaultLanguage : language;
    if (!dictionary)
        dictionary = GetDefaultDictionary(code);
    if (!dictionary || !dictionary->AddWord(word))
        return false;
    for (const auto& session : m_sessions)
        if (session->hunspell && dictionary->ServesLanguage(session->language) && IsDictionaryEnabled(*dictionary))
            session->hunspell->add(OCToUtf8(word));
    MarkOccurrences(root, word, kAccepted);
    return true;
}

SpellCheckerDictionary* SpellChecker::FindDictionary(const fs::path& path) const
{
    for (const auto& dictionary : m_dictionaries)
        if (dictionary->GetPath() == path)
            return dictionary.get();
    return nullptr;
}

SpellCheckerDictionary* SpellChecker::AddDictionary(const std::wstring& fileName, const std::wstring& language)
{
    const fs::path name = OCToPath(fileName);
    // A plain name: no folder part, nothing that climbs out of the user's folder.
    if (fileName.empty() || name.has_parent_path() || name.filename() != name || name == "." || name == "..")
        return nullptr;
    const fs::path path = m_userFolder / name;
    if (SpellCheckerDictionary* found = FindDictionary(path))
        return found;
    auto dictionary = std::make_unique<SpellCheckerDictionary>(path);
    if (language.empty()) {
        // Every language the system has a dictionary for.
        for (const wchar_t* code : {L"en-US", L"de-DE", L"fr-FR"})
            for (bool isDefault : {false, true})
                isDefault ? dictionary->SetDefaultFor(code, true) : dictionary->SetLanguage(code, true);
        dictionary->SetLanguage(m_defaultLanguage, true);
        dictionary->SetDefaultFor(m_defaultLanguage, true);
    } else {
        dictionary->SetLanguage(language, true);
        dictionary->SetDefaultFor(language, true);
    }
    m_dictionaries.push_back(std::move(dictionary));
    return m_dictionaries.back().get();
}

SpellCheckerDictionary* SpellChecker::ImportDictionary(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return nullptr;
    fs::create_directories(m_userFolder, ec);
    const fs::path copy = m_userFolder / path.filename();
    if (!fs::equivalent(path, copy, ec) && !fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec))
        return nullptr;
    SpellCheckerDictionary* dictionary = AddDictionary(OCFromPath(path.filename()), m_defaultLanguage);
    if (dictionary)
        SetDictionaryEnabled(*dictionary, true);
    return dictionary;
}

void SpellChecker::RemoveDictionary(SpellCheckerDictionary* dictionary)
{
    if (!dictionary)
        return;
    SetDictionaryEnabled(*dictionary, false);
    auto it = std::find_if(m_dictionaries.begin(), m_dictionaries.end(),
                           [&](const auto& d) { return d.get() == dictionary; });
    if (it != m_dictionaries.end())
        m_dictionaries.erase(it);
    ReopenUserWords();
}

SpellCheckerDictionary* SpellChecker::GetDefaultDictionary(const std::wstring& language) const
{
    for (const auto& dictionary : m_dictionaries)
        if (dictionary->IsDefaultFor(language))
            return dictionary.get();
    return nullptr;
}

bool SpellChecker::IsDictionaryEnabled(const SpellCheckerDictionary& dictionary) const
{
    return std::find(m_enabled.begin(), m_enabled.end(), dictionary.GetPath()) != m_enabled.end();
}

void SpellChecker::SetDictionaryEnabled(const SpellCheckerDictionary& dictionary, bool on)
{
    auto it = std::find(m_enabled.begin(), m_enabled.end(), dictionary.GetPath());
    if (on && it == m_enabled.end())
        m_enabled.push_back(dictionary.GetPath());
    else if (!on && it != m_enabled.end())
        m_enabled.erase(it);
    else
        return;
    ReopenUserWords();
}

void SpellChecker::SetOptions(const SpellCheckerOptions& options)
{
    m_options = options;
    m_options.Save();
}

std::vector<std::wstring> SpellChecker::GetSessionLanguages() const
{
    std::vector<std::wstring> languages;
    for (const auto& session : m_sessions)
        languages.push_back(session->language);
    return languages;
}

bool SpellChecker::GetProperties(IClassProperty* node) const
{
    WriteList(node, L"Ignore", m_ignored);
    std::vector<std::wstring> enabled;
    for (const fs::path& path : m_enabled)
        enabled.push_back(OCFromPath(path.filename()));
    WriteList(node, L"EnabledDictionaries", enabled);
    if (!m_dictionaries.empty()) {
        IClassProperty* list = node->AddProperty(L"UserDictionaries");
        for (const auto& dictionary : m_dictionaries) {
            IClassProperty* item = list->AddProperty(L"ITEM");
            item->AddAttribute(L"lexFile", CVariant(OCFromPath(dictionary->GetPath().filename())));
            item->AddAttribute(L"Languages", CVariant(Joined(dictionary->GetLanguages())));
            item->AddAttribute(L"DefaultFor", CVariant(Joined(dictionary->GetDefaults())));
        }
    }
    return true;
}

bool SpellChecker::SetProperties(IClassProperty* node)
{
    ReadList(node, L"Ignore", m_ignored);
    IClassProperty* list = node->GetChild(L"UserDictionaries");
    if (!list)
        return true;
    auto former = std::move(m_dictionaries);
    const auto formerEnabled = m_enabled;
    m_dictionaries.clear();
    for (IClassProperty* item : list->GetChildren(L"ITEM")) {
        // Only the file's name counts: the file is looked for in the user's folder.
        const std::wstring name = OCFromPath(OCToPath(item->GetAttributeStr(L"lexFile")).filename());
        const fs::path path = m_userFolder / OCToPath(name);
        if (name.empty() || FindDictionary(path))
            continue;
        auto dictionary = std::make_unique<SpellCheckerDictionary>(path);
        for (const std::wstring& language : Split(item->GetAttributeStr(L"Languages")))
            dictionary->SetLanguage(language, true);
        for (const std::wstring& language : Split(item->GetAttributeStr(L"DefaultFor")))
            dictionary->SetDefaultFor(language, true);
        m_dictionaries.push_back(std::move(dictionary));
    }
    std::vector<std::wstring> enabled;
    m_enabled.clear();
    if (ReadList(node, L"EnabledDictionaries", enabled))
        for (const std::wstring& name : enabled)
            m_enabled.push_back(m_userFolder / OCToPath(name).filename());
    for (auto& dictionary : former)
        if (!FindDictionary(dictionary->GetPath())) {
            for (const std::wstring& language : std::vector<std::wstring>(dictionary->GetDefaults()))
                dictionary->SetDefaultFor(language, false);
            m_dictionaries.push_back(std::move(dictionary));
        }
    // Dictionaries whose files are gone are dropped.
    for (size_t i = m_dictionaries.size(); i-- > 0;) {
        std::error_code ec;
        const fs::path path = m_dictionaries[i]->GetPath();
        if (fs::exists(path, ec))
            continue;
        m_enabled.erase(std::remove(m_enabled.begin(), m_enabled.end(), path), m_enabled.end());
        m_dictionaries.erase(m_dictionaries.begin() + long(i));
    }
    if (m_enabled.empty())
        m_enabled = formerEnabled;
    if (!GetDefaultDictionary(m_defaultLanguage))
        for (const auto& dictionary : m_dictionaries)
            if (dictionary->ServesLanguage(m_defaultLanguage)) {
                dictionary->SetDefaultFor(m_defaultLanguage, true);
                break;
            }
    ReopenUserWords();
    return true;
}

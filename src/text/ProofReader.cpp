#include "text/ProofReader.h"

#include "platform/grammar/GrammarEngine.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/system/OCAppRegistry.h"

#include <cwctype>

namespace {

const wchar_t kSection[] = L"Proof Reader";
const wchar_t kRulesSection[] = L"Proof Reader\\Rules";
// The engine's categories that are never reported.
constexpr int kHiddenCategories[] = {32, 127};
constexpr size_t kTextCapacity = 1024;
constexpr int16_t kNoLanguageCode = 1024;
const wchar_t kReplacementSeparator[] = L" -OR- ";

struct RuleRow {
    int id;
    const wchar_t* name;
    int defaultCount;  // on at the levels below it
    const wchar_t* description;
};

// The first row answers every id not in the table.
const RuleRow kRuleTable[] = {
    {-1, L"Unknown", 3, L"Unrecognized rule."},
    {1, L"Archaic words", 2, L"Words that are no longer in common use, such as betwixt and perchance."},
    {2, L"Awkward words", 2, L"Words and phrases that are too informal or do not read well, such as ain't and that there."},
    {3, L"Classifying singular", 3, L"Phrases that turn a single object into a class of objects, such as This kind of a car is the one I'm looking for."},
    {4, L"Confusing terms", 3, L"Terms which may confuse the reader because several possible interpretations exists (e.g., bimonthly, which can mean twice per month or once every two months), or because the word's form suggests an alternate meaning (e.g., inflammable)."},
    {5, L"Double comparison", 3, L"Comparative and superlative adjectives and adverbs that are modified with comparative adverbs, such as more quicker and most fastest."},
    {6, L"Double negative", 3, L"Negative adjectives joined with a negative modifier, such as not uncommon, which can be expressed more clearly in a positive form."},
    {7, L"Jargon", 2, L"Words with a technical meaning applied in non-technical writing (such as parameter and interface) or business jargon (time frame and prioritise)."},
    {8, L"Commonly confused words", 3, L"Words people often mistakenly use in place of correct words, usually because the words look or sound similar (e.g., accept and except, allusion and illusion)."},
    {9, L"Misused words", 3, L"Problems where a word has been used incorrectly, probably because it has been confused with another word. This includes words such as your and you're, it's and its, there and their, etc."},
    {10, L"Qualifying absolutes", 3, L"Absolute adjectives and adverbs that are modified with comparative or superlative adverbs, such as more perfect or very unique."},
    {11, L"Redundant phrases", 3, L"Phrases where the meaning of one word implies the meaning of another word, such as connect together or repeat again."},
    {12, L"Stilted phrases", 3, L"Long, overblown words and phrases that can be expressed in simpler terms for clarity."},
    {13, L"Vague quantifiers", 2, L"Adjectives and adverbs that convey little meaning, such as nice and very."},
    {14, L"Wordy phrases", 2, L"Phrases containing superfluous words that can be rewritten more concisely, such as in a large number of cases."},
    {15, L"Number form", 2, L"Problems with the form or style of numbers, such as spelling out large numbers or using numerals for small numbers."},
    {16, L"Number agreement", 3, L"Conflicts between the number of items and the modifiers which refer to them, such as these apple or a dogs."},
    {17, L"Verb tenses", 3, L"Conflicts with the tense of a verb and surrounding auxiliary verbs, such as I have get my raincoat. This category also includes mixed verb tenses."},
    {18, L"Possessives", 3, L"Potentially incorrect use of a possessive form, such as girls's instead of girls', or incorrectly using a possessive form in place of a plural."},
    {19, L"Run on sentences", 3, L"Overly long sentences, or sentences that contain too many prepositional phrases."},
    {20, L"Subject-verb agreement", 3, L"Conflicts between the number (plurality) of a subject and the verb which it acts on, such as The employees wants longer lunch breaks."},
    {21, L"Capitalization", 3, L"Failure to capitalize certain words (e.g., doctor Brown), or failure to capitalize the first word of a sentence."},
    {22, L"Clich\u00e9s", 2, L"Overworked phrases that can be rewritten to avoid triteness."},
    {24, L"Contractions", 1, L"Contracted words such as can't and should've that should be expanded in formal writing."},
    {25, L"Gender specific", 2, L"Terms which some people consider sexist, such as chairman or waitress."},
    {26, L"Syntax", 3, L"Errors in the combination of words that may be caused by missing or extra words, use of the wrong word, or words out of sequence."},
    {27, L"Abbreviations", 3, L"Missing or unnecessary punctuation in abbreviations."},
    {28, L"Unusual word combinations", 3, L"A pattern of words that seems unusual, and may indicate a problem such as a missing, extra, or out of sequence word."},
    {29, L"Doubled words", 3, L"The same word appearing twice in a row, such as the the."},
    {30, L"Punctuation inside quotes", 3, L"Terminal punctuation placed inside quotation marks (e.g., \"This is the end,\" she said). This is the preferred form in North America. If this category is not ignored, WGrammar will report any instance of punctuation inside quotation marks."},
    {31, L"Punctuation outside quotes", 3, L"Terminal punctuation placed outside quotation marks (e.g., \"This is the end\", she said). This form is generally considered incorrect in North America. If this category is not ignored, WGrammar will report any instance of punctuation outside quotation marks."},
};

const RuleRow& Row(int id)
{
    for (const RuleRow& row : kRuleTable)
        if (row.id == id)
            return row;
    return kRuleTable[0];
}

ProofReaderRule DefaultRule(const RuleRow& row)
{
    ProofReaderRule rule;
    rule.id = row.id;
    for (int level = 0; level < ProofReaderRules::kLevels; ++level)
        rule.on[level] = level < row.defaultCount;
    return rule;
}

OCRegistry* Settings()
{
    return OCAppRegistry::Instance().GetRegistry(0);
}

std::vector<std::wstring> SplitReplacements(const std::wstring& text)
{
    std::vector<std::wstring> parts;
    if (text.empty())
        return parts;
    const std::wstring separator = kReplacementSeparator;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::wstring::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::wstring Trim(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

} // namespace

// --- Options and rules -------------------------------------------------------

void ProofReaderOptions::Load()
{
    const OCRegistry* settings = Settings();
    if (!settings)
        return;
    const ProofReaderOptions defaults;
    formality = settings->GetInt(kSection, L"Proof Reader Formality", defaults.formality);
    if (formality < kFormal || formality > kInformal)
        formality = defaults.formality;
    checkRange = settings->GetInt(kSection, L"Check Range", defaults.checkRange);
    checkSpelling = settings->GetBool(kSection, L"Proof Reader Check Spelling", defaults.checkSpelling);
    userDefinedRules = settings->GetBool(kSection, L"Proof Reader User DefinedRules", defaults.userDefinedRules);
}

void ProofReaderOptions::Save() const
{
    OCRegistry* settings = Settings();
    if (!settings)
        return;
    settings->Set(kSection, L"Proof Reader Formality", formality);
    settings->Set(kSection, L"Check Range", checkRange);
    settings->SetBool(kSection, L"Proof Reader Check Spelling", checkSpelling);
    settings->SetBool(kSection, L"Proof Reader User DefinedRules", userDefinedRules);
}

ProofReaderRules::ProofReaderRules() : m_unknown(DefaultRule(kRuleTable[0]))
{
    for (size_t i = 1; i < std::size(kRuleTable); ++i)
        m_rules.push_back(DefaultRule(kRuleTable[i]));
}

bool ProofReaderRules::IsKnown(int id)
{
    return id != -1 && Row(id).id == id;
}

std::wstring ProofReaderRules::GetName(int id)
{
    return Row(id).name;
}

std::wstring ProofReaderRules::GetDescription(int id)
{
    return Row(id).description;
}

const ProofReaderRule& ProofReaderRules::Get(int id) const
{
    for (const ProofReaderRule& rule : m_rules)
        if (rule.id == id)
            return rule;
    return m_unknown;
}

bool ProofReaderRules::IsOn(int id, int level) const
{
    return level >= 0 && level < kLevels && Get(id).on[level];
}

void ProofReaderRules::Set(int id, int level, bool on)
{
    if (level < 0 || level >= kLevels)
        return;
    for (ProofReaderRule& rule : m_rules)
        if (rule.id == id)
            rule.on[level] = on;
}

void ProofReaderRules::ResetLevel(int level)
{
    if (level < 0 || level >= kLevels)
        return;
    for (ProofReaderRule& rule : m_rules)
        rule.on[level] = DefaultRule(Row(rule.id)).on[level];
}

void ProofReaderRules::Load()
{
    *this = ProofReaderRules();
    const OCRegistry* settings = Settings();
    if (!settings)
        return;
    for (ProofReaderRule& rule : m_rules) {
        const std::wstring name = GetName(rule.id);
        if (!settings->HasValue(kRulesSection, name))
            continue;
        const int bits = settings->GetInt(kRulesSection, name, 0);
        for (int level = 0; level < kLevels; ++level)
            rule.on[level] = (bits >> level & 1) != 0;
    }
}

void ProofReaderRules::Save() const
{
    OCRegistry* settings = Settings();
    if (!settings)
        return;
    for (const ProofReaderRule& rule : m_rules) {
        int bits = 0;
        for (int level = 0; level < kLevels; ++level)
            bits |= rule.on[level] ? 1 << level : 0;
        settings->Set(kRulesSection, GetName(rule.id), bits);
    }
}

// --- One engine session ------------------------------------------------------

class ProofReader::Session {
public:
    Session(std::wstring language, const ProofReaderRules& rules) : m_language(std::move(language)), m_rules(rules)
    {
        Open();
    }
    ~Session()
    {
        if (m_id >= 0)
            GrammarEngine::CloseSession(m_id);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::wstring& GetLanguage() const { return m_language; }
    bool IsOpen() const { return m_id >= 0; }

    // A new session takes the level and its rules at once; later only a
    // change of level, or new rules, applies them again.
    void ApplyLevel(int level, bool force)
    {
        if (level == m_level && !force)
            return;
        m_level = level;
        if (m_id < 0)
            return;
        GrammarEngine::ResetIgnoreList(m_id);
        for (const ProofReaderRule& rule : m_rules.GetRules())
            GrammarEngine::IgnoreProblem(m_id, rule.id, !m_rules.IsOn(rule.id, level));
        for (int category : kHiddenCategories)
            GrammarEngine::IgnoreProblem(m_id, category, true);
    }

    void SetText(const Story::CStory& story, size_t from, size_t to)
    {
        m_from = from;
        m_text = story.GetText().substr(from, to - from);
        m_lastOffset = m_lastLength = size_t(-1);
        if (m_id >= 0)
            GrammarEngine::SetText(m_id, m_text);
    }

    void UpdateText(const std::wstring& text)
    {
        if (m_id < 0) {
            m_text = text;
            return;
        }
        size_t head = 0;
        while (head < m_text.size() && head < text.size() && m_text[head] == text[head])
            ++head;
        size_t tail = 0;
        while (tail < m_text.size() - head && tail < text.size() - head
               && m_text[m_text.size() - 1 - tail] == text[text.size() - 1 - tail])
            ++tail;
        GrammarEngine::SubstituteText(m_id, head, m_text.size() - head - tail,
                                      text.substr(head, text.size() - head - tail));
        if (m_lastOffset != size_t(-1) && head >= m_lastOffset + m_lastLength)
            GrammarEngine::SubstituteText(m_id, m_lastOffset, 0, {});
        m_text = text;
    }

    std::unique_ptr<ProofReaderError> Next(Story::CStory& story, const ProofReader& reader)
    {
        if (m_id < 0)
            return nullptr;
        int handle = 0;
        uint32_t info = 0;
        size_t offset = 0, length = 0;
        while (GrammarEngine::Run(m_id, handle, info, offset, length) == 1) {
            const int rule = int(info >> 24);
            if (!ProofReaderRules::IsKnown(rule) || !m_rules.IsOn(rule, m_level))
                continue;
            m_lastOffset = offset;
            m_lastLength = length;
            auto error = std::make_unique<ProofReaderError>();
            error->spelling = false;
            error->ruleId = rule;
            error->story = &story;
            error->from = m_from + std::min(offset, m_text.size());
            error->to = m_from + std::min(offset + length, m_text.size());
            error->text = m_text.substr(std::min(offset, m_text.size()), length);
            error->suggestions = SplitReplacements(GrammarEngine::GetProblemReplacement(m_id, handle, kTextCapacity));
            if (rule == GrammarEngine::kDoubledWordRule && error->suggestions.empty()) {
                // The word once: the text up to its first blank.
                const std::wstring trimmed = Trim(error->text);
                const size_t blank = trimmed.find_first_of(L" \t");
                error->suggestions.push_back(blank != std::wstring::npos && blank > 0 ? trimmed.substr(0, blank)
                                                                                      : trimmed);
            }
            error->message = GrammarEngine::GetProblemDescription(m_id, handle, kTextCapacity);
            error->changeWithoutSuggestion = error->suggestions.empty();
            error->language = reader.GetLanguage(story, error->to > error->from ? error->to - 1 : error->to);
            return error;
        }
        return nullptr;
    }

private:
    void Open()
    {
        const OCRegistry* settings = Settings();
        if (!settings || m_language.empty())
            return;
        const std::wstring key = L"Languages\\" + m_language;
        const std::wstring posP = settings->GetString(key, L"Grammar Pos P");
        if (posP.empty())
            return;
        m_id = GrammarEngine::OpenSession(posP, settings->GetString(key, L"Grammar Pos M"));
        if (m_id < 0)
            return;
        if (!GrammarEngine::LoadPatternFile(m_id, settings->GetString(key, L"Grammar Patterns"))) {
            GrammarEngine::CloseSession(m_id);
            m_id = -1;
        }
    }

    std::wstring m_language;
    const ProofReaderRules& m_rules;
    int m_level = -1;
    int16_t m_id = -1;
    std::wstring m_text;
    size_t m_from = 0;
    size_t m_lastOffset = size_t(-1);
    size_t m_lastLength = size_t(-1);
};

// --- The reader --------------------------------------------------------------

ProofReader::ProofReader(std::wstring defaultLanguage) : m_defaultLanguage(std::move(defaultLanguage))
{
    m_options.Load();
    m_rules.Load();
    (void)kNoLanguageCode;
}

ProofReader::~ProofReader() = default;

void ProofReader::SetOptions(const ProofReaderOptions& options)
{
    m_options = options;
    m_options.Save();
    for (auto& session : m_sessions)
        session->ApplyLevel(m_options.formality, false);
}

void ProofReader::SetRules(const ProofReaderRules& rules)
{
    m_rules = rules;
    m_rules.Save();
    for (auto& session : m_sessions)
        session->ApplyLevel(m_options.formality, true);
}

std::wstring ProofReader::GetLanguage(const Story::CStory& story, size_t offset) const
{
    if (offset < story.GetLength())
        if (const CVariant* v = story.GetGlyphAtts(offset)->Get(Story::GlyphAttNo::kLanguage);
            v && v->GetStringPtr() && !v->GetStringPtr()->empty())
            return *v->GetStringPtr();
    return m_defaultLanguage;
}

size_t ProofReader::FindSentenceEnd(const Story::CStory& story, size_t from)
{
    const std::wstring& text = story.GetText();
    bool afterStop = false;
    for (size_t i = from; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == Story::CStory::kParagraphEnd || (afterStop && (std::iswspace(c) || c == L'"')))
            return i + 1;
        afterStop = c == L'.' || c == L'!' || c == L'?';
    }
    return text.size();
}

ProofReader::Session* ProofReader::GetSession(const std::wstring& language)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if ((*it)->GetLanguage() == language) {
            m_sessions.splice(m_sessions.begin(), m_sessions, it);
            return m_sessions.front().get();
        }
    if (m_sessions.size() >= 2)
        m_sessions.pop_back();
    m_sessions.push_front(std::make_unique<Session>(language, m_rules));
    m_sessions.front()->ApplyLevel(m_options.formality, true);
    return m_sessions.front().get();
}

void ProofReader::SetParagraph(Story::CStory* story, size_t offset)
{
    if (!story) {
        m_start.Set(nullptr, 0);
        m_end.Set(nullptr, 0);
        return;
    }
    const std::wstring& text = story->GetText();
    size_t start = std::min(offset, text.size());
    while (start > 0 && text[start - 1] != Story::CStory::kParagraphEnd)
        --start;
    m_start.Set(story, start);
    m_end.Set(story, start);
    LoadNextSentence();
}

void ProofReader::LoadNextSentence()
{
    Story::CStory* story = m_end.GetStory();
    if (!story)
        return;
    const size_t start = m_end.GetOffset();
    m_start.Set(story, start);
    m_end.Set(story, FindSentenceEnd(*story, start));
    GetSession(GetLanguage(*story, start))->SetText(*story, start, m_end.GetOffset());
}

std::unique_ptr<ProofReaderError> ProofReader::NextProblem()
{
    Story::CStory* story = m_start.GetStory();
    if (!story)
        return nullptr;
    for (;;) {
        if (m_sessions.empty())
            return nullptr;
        if (auto error = m_sessions.front()->Next(*story, *this))
            return error;
        // The paragraph ends with this sentence.
        const size_t end = m_end.GetOffset();
        const std::wstring& text = story->GetText();
        if (end >= text.size() || text[end - 1] == Story::CStory::kParagraphEnd || end <= m_start.GetOffset())
            return nullptr;
        LoadNextSentence();
    }
}

void ProofReader::UpdateSentence()
{
    Story::CStory* story = m_start.GetStory();
    if (!story || m_sessions.empty())
        return;
    const size_t from = m_start.GetOffset(), to = std::max(from, m_end.GetOffset());
    m_sessions.front()->UpdateText(story->GetText().substr(from, to - from));
}

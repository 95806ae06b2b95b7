// The proofing commands of the text command helper: the spelling menu and
// its commands, text left out of spell checking, and the thesaurus.
#include "text/commands/TextCmdHelper.h"

#include "platform/classlib/CCmdUI.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/SpellChecker.h"
#include "text/Thesaurus.h"
#include "text/commands/TextCmdDialogs.h"
#include "text/commands/TextCmdHelperOwner.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr size_t kMenuLimit = 10;
constexpr int kStatusIgnored = 3;

SpellChecker* CheckerOf(const Story::CSelection* selection)
{
    if (!selection || !selection->GetStory() || !selection->GetStory()->GetRoot())
        return nullptr;
    return dynamic_cast<SpellChecker*>(selection->GetStory()->GetRoot()->GetSpellChecker());
}

std::vector<SpellCheckerDictionary*> EnabledDictionaries(const SpellChecker& checker, const std::wstring& language)
{
    std::vector<SpellCheckerDictionary*> list;
    for (const auto& dictionary : checker.GetDictionaries())
        if (dictionary->ServesLanguage(language) && checker.IsDictionaryEnabled(*dictionary))
            list.push_back(dictionary.get());
    return list;
}

} // namespace

bool TextCmdHelper::GetErrorAtSelection(SpellingError& error) const
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    SpellChecker* checker = CheckerOf(selection);
    if (!checker || selection->GetRanges().empty())
        return false;
    Story::CStory& story = *selection->GetStory();
    const auto [from, to] = checker->GetWordRange(story, selection->GetRanges().back().from);
    if (from >= to)
        return false;
    // A word the user chose to ignore here is no error.
    const CVariant* status = story.GetGlyphAtts(from)->Get(Story::GlyphAttNo::kSpellStatus);
    if (status && status->ToInt() == kStatusIgnored)
        return false;
    error.word = checker->GetWordText(story, from, to);
    error.language = checker->GetRangeLanguage(story, from, to);
    error.from = from;
    error.to = to;
    return !error.word.empty() && !checker->CheckWord(error.word, error.language);
}

bool TextCmdHelper::BuildSpellingMenu(SpellingMenu& menu)
{
    SpellingError error;
    if (!GetErrorAtSelection(error))
        return false;
    SpellChecker& checker = *CheckerOf(m_owner.GetTextSelection(true));
    menu = SpellingMenu{error.word, error.language, error.from, error.to, {}, {}, {}};
    checker.Suggest(menu.suggestions, error.word, error.language);
    if (menu.suggestions.size() > kMenuLimit)
        menu.suggestions.resize(kMenuLimit);
    // The "Add to" submenu only when there is a choice; each dictionary goes
    // in at the top, so the last of the list shows first.
    const auto dictionaries = EnabledDictionaries(checker, error.language);
    if (dictionaries.size() >= 2)
        for (size_t i = 0; i < std::min(dictionaries.size(), kMenuLimit); ++i) {
            menu.dictionaries.insert(menu.dictionaries.begin(), dictionaries[i]->GetDisplayName());
            menu.dictionaryIds.insert(menu.dictionaryIds.begin(), kCmdFirstDictionary + uint32_t(i));
        }
    m_owner.GetTextSelection(true)->SetRange(error.from, error.to);
    m_spellingMenu = menu;
    return true;
}

void TextCmdHelper::OnSuggestion(uint32_t id)
{
    SpellingError error;
    if (!GetErrorAtSelection(error))
        return;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    // The items the menu showed (suggesting again could give others on a busy machine).
    std::vector<std::wstring> suggestions;
    const SpellingMenu& shown = m_spellingMenu;
    if (shown.word == error.word && shown.from == error.from && shown.to == error.to)
        suggestions = shown.suggestions;
    else
        CheckerOf(selection)->Suggest(suggestions, error.word, error.language);
    const size_t index = id - kCmdFirstSuggestion;
    if (index >= suggestions.size() || index >= kMenuLimit)
        return;
    RunCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdReplaceText(selection->GetStory(), selection, error.from,
                                                                    error.to, suggestions[index])),
               L"Correct Spelling \"" + suggestions[index] + L"\"");
}

void TextCmdHelper::OnIgnoreOnce()
{
    SpellingError error;
    if (GetErrorAtSelection(error))
        SpellChecker::SetRangeStatus(*m_owner.GetTextSelection(true)->GetStory(), error.from, error.to,
                                     kStatusIgnored);
}

void TextCmdHelper::OnIgnoreAll()
{
    SpellingError error;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (GetErrorAtSelection(error))
        CheckerOf(selection)->IgnoreAll(*selection->GetStory()->GetRoot(), error.word);
}

void TextCmdHelper::OnAddToDictionary()
{
    SpellingError error;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!GetErrorAtSelection(error))
        return;
    if (!CheckerOf(selection)->AddWord(*selection->GetStory()->GetRoot(), error.word, error.language)
        && TextCmdDialogs::Get().warn)
        TextCmdDialogs::Get().warn(L"Unable to add word to personal dictionary.");
}

void TextCmdHelper::OnAddToNamedDictionary(uint32_t id)
{
    SpellingError error;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!GetErrorAtSelection(error))
        return;
    SpellChecker& checker = *CheckerOf(selection);
    const auto dictionaries = EnabledDictionaries(checker, error.language);
    const size_t index = id - kCmdFirstDictionary;
    if (index >= dictionaries.size())
        return;
    if (!checker.AddWord(*selection->GetStory()->GetRoot(), error.word, error.language, dictionaries[index])
        && TextCmdDialogs::Get().warn)
        TextCmdDialogs::Get().warn(L"Unable to add word to personal dictionary.");
}

void TextCmdHelper::OnUpdateAddToDictionary(CCmdUI* ui)
{
    SpellingError error;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    const SpellCheckerDictionary* dictionary =
        GetErrorAtSelection(error) ? CheckerOf(selection)->GetDefaultDictionary(error.language) : nullptr;
    ui->Enable(dictionary && CheckerOf(selection)->IsDictionaryEnabled(*dictionary));
}

void TextCmdHelper::OnIgnoreSpelling()
{
    if (!TemplateAuthoring || !IsTextEditable())
        return;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAttNo::kSpellStatus, CVariant(kStatusIgnored));
    ApplyGlyphDeltaNamed(delta, L"Ignore spelling");
}

void TextCmdHelper::OnThesaurus()
{
    const auto& dialog = TextCmdDialogs::Get().thesaurus;
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    if (!dialog || !selection || !selection->GetStory() || selection->GetRanges().empty())
        return;
    Story::CStory* story = selection->GetStory();
    Kernel::CPtr<Story::CSelection> word(new Story::CSelection(story));
    // A caret just after a word takes that word.
    size_t at = selection->GetRanges().back().from;
    const std::wstring& text = story->GetText();
    if (at > 0 && std::iswalnum(text[at - 1]) && (at == text.size() || !std::iswalnum(text[at])))
        --at;
    word->Select(at, Story::CSelection::kWord, false);
    const auto range = word->GetRanges().back();
    TextCmdDialogs::ThesaurusChoice choice;
    choice.word = story->GetText().substr(range.from, range.to - range.from);
    const CVariant* language = story->GetGlyphAtts(range.from)->Get(Story::GlyphAttNo::kLanguage);
    choice.language = language ? language->ToString() : std::wstring();
    if (choice.language.empty())
        if (SpellChecker* checker = CheckerOf(selection))
            choice.language = checker->GetDefaultLanguage();
    if (!Thesaurus(choice.language).IsAvailable()) {
        if (TextCmdDialogs::Get().warn)
            TextCmdDialogs::Get().warn(L"The Thesaurus is not available for language \"" + choice.language + L"\"");
        return;
    }
    if (!dialog(choice) || choice.replacement.empty())
        return;
    size_t from = range.from;
    size_t to = range.to;
    // Part of the word: its characters, the end one included.
    if (choice.partStart >= 0 && choice.partEnd >= choice.partStart
        && range.from + size_t(choice.partEnd) < range.to) {
        from = range.from + size_t(choice.partStart);
        to = range.from + size_t(choice.partEnd) + 1;
    }
    RunCommand(Kernel::CPtr<Story::CCmd>(new Story::CCmdReplaceText(story, selection, from, to, choice.replacement)));
}

void TextCmdHelper::OnUpdateThesaurus(CCmdUI* ui)
{
    Story::CSelection* selection = m_owner.GetTextSelection(true);
    std::wstring language;
    if (selection && selection->GetStory() && !selection->GetRanges().empty()) {
        const CVariant* value =
            selection->GetStory()->GetGlyphAtts(selection->GetRanges().back().from)->Get(Story::GlyphAttNo::kLanguage);
        if (value)
            language = value->ToString();
    }
    if (language.empty())
        if (SpellChecker* checker = CheckerOf(selection))
            language = checker->GetDefaultLanguage();
    ui->Enable(TextCmdDialogs::Get().thesaurus && !language.empty() && Thesaurus(language).IsAvailable());
}

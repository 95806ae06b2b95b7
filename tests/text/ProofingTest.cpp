#include "platform/common/props/OCClassPropertySession.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CStory.h"
#include "text/Hyphenator.h"
#include "text/SpellChecker.h"
#include "text/StoryRoot.h"
#include "text/TextStoryFactory.h"
#include "text/Thesaurus.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A user folder of its own for each test.
struct UserFolder {
    fs::path path;
    UserFolder()
    {
        path = fs::temp_directory_path() / ("vt-proofing-" + std::to_string(::getpid()) + "-"
                                            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
    }
    ~UserFolder() { fs::remove_all(path); }
};

struct Text {
    StoryRoot root{nullptr, nullptr};
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    explicit Text(std::wstring_view text)
    {
        root.Append(story.get());
        story->SetText(text);
    }
};

int StatusAt(const Story::CStory& story, size_t pos)
{
    const CVariant* value = story.GetGlyphAtts(pos)->Get(Story::GlyphAttNo::kSpellStatus);
    return value ? value->ToInt() : 0;
}

std::wstring Hyphenated(Hyphenator& hyphenator, const std::wstring& word, const std::wstring& language)
{
    std::wstring out = word;
    const std::vector<size_t> breaks = hyphenator.Hyphenate(word, language);
    for (size_t i = breaks.size(); i-- > 0;)
        out.insert(breaks[i], L"-");
    return out;
}

} // namespace

TEST(SpellCheckerTest, WordsAreCheckedInTheirLanguageWithTheRulesBeforeTheDictionary)
{
    UserFolder folder;
    SpellChecker checker({}, folder.path);
    struct Case {
        const wchar_t* word;
        const wchar_t* language;
        bool correct;
    };
    const Case cases[] = {
        {L"hello", L"en-US", true},
        {L"helo", L"en-US", false},
        {L"x", L"en-US", true},       // one letter always passes
        {L"zzzzz", L"en-US", true},   // five alike in a row pass
        {L"zzzz", L"en-US", false},   // four go to the dictionary
        {L"word.", L"en-US", true},   // checked again without the full stop
        {L"helo.", L"en-US", false},
        {L"Straße", L"de-DE", true},
        {L"Strasse", L"de", false},
        {L"bonjour", L"fr-FR", true},
        {L"bonjuor", L"fr", false},
        {L"whatever", L"xx-YY", true},  // no dictionary: everything passes
    };
    for (const Case& c : cases)
        EXPECT_EQ(checker.CheckWord(c.word, c.language), c.correct) << c.word << L" " << c.language;
    EXPECT_FALSE(checker.CheckWord(std::wstring(L"abcdefghij").append(L"abcdefghij").append(L"abcdefghij").append(L"abcdefghij").append(L"abcdefghij").append(L"abcdefghij").append(L"abcdefghij").append(L"abcdefghijk"), L"en-US"));  // too long for any dictionary
    EXPECT_TRUE(checker.HasLanguage(L"de-DE"));
    EXPECT_FALSE(checker.HasLanguage(L"xx-YY"));

    // At most three languages stay open, the one used last first.
    checker.CheckWord(L"haus", L"de-DE");
    checker.CheckWord(L"maison", L"fr-FR");
    checker.CheckWord(L"house", L"en-US");
    checker.CheckWord(L"huis", L"nl-NL");
    EXPECT_EQ(checker.GetSessionLanguages(), (std::vector<std::wstring>{L"nl-NL", L"en-US", L"fr-FR"}));

    // Hunspell bounds the time it spends on suggestions, so a loaded machine
    // may get fewer; those given are words of the language.
    std::vector<std::wstring> suggestions;
    checker.Suggest(suggestions, L"helo", L"en-US");
    EXPECT_LE(suggestions.size(), 10u);
    for (const std::wstring& suggestion : suggestions)
        for (size_t start = 0, space; start <= suggestion.size(); start = space + 1) {
            space = std::min(suggestion.find(L' ', start), suggestion.size());
            EXPECT_TRUE(checker.CheckWord(suggestion.substr(start, space - start), L"en-US")) << suggestion;
        }
    suggestions.clear();
    checker.Suggest(suggestions, L"helo", L"en-US", 2);
    EXPECT_LE(suggestions.size(), 2u);
}

TEST(SpellCheckerTest, TheSpellingWalkReportsEachMisspeltWordOfAParagraphOnce)
{
    UserFolder folder;
    SpellChecker checker({}, folder.path);
    Text text(L"First paragraph is fine.\nThis is a tesst of speling.\nAnd mistaks here.");
    checker.SetCheckPosition(text.story.get(), 30);  // inside the second paragraph: from its start
    std::unique_ptr<ProofReaderError> error = checker.FindNextError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, L"tesst");
    EXPECT_EQ(text.story->GetText().substr(error->from, error->to - error->from), L"tesst");
    EXPECT_EQ(error->message, L"Spelling error.  The input word \"tesst\" is not found.");
    EXPECT_EQ(error->ruleId, -1);
    EXPECT_EQ(error->language, L"en-US");
    EXPECT_LE(error->suggestions.size(), 10u);
    error = checker.FindNextError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text.substr(0, 7), L"speling");
    EXPECT_FALSE(checker.FindNextError());  // the paragraph ends: the next one is not walked
    EXPECT_FALSE(checker.FindNextError());

    // Marking a story: misspelt words get status 2; linked text is not checked.
    Kernel::CPtr<Story::CColorAtt> link = GetTextStoryFactory()->NewColorAtt();
    Story::CGlyphAttsDelta linked;
    linked.AddAtt(0, link.get());
    text.story->ApplyDelta(57, 64, linked);  // "mistaks"
    checker.CheckStory(*text.story);
    EXPECT_EQ(StatusAt(*text.story, 36), Story::CSpell::kMisspelt);  // "tesst"
    EXPECT_EQ(StatusAt(*text.story, 26), 0);                          // "This"
    EXPECT_EQ(StatusAt(*text.story, 58), 0);

    // Ignored everywhere in the document from then on.
    checker.IgnoreAll(text.root, L"tesst");
    EXPECT_EQ(StatusAt(*text.story, 36), Story::CSpell::kAccepted);
    EXPECT_TRUE(checker.CheckWord(L"tesst", L"en-US"));
    EXPECT_FALSE(checker.CheckWord(L"Tesst", L"en-US"));  // ignored words match exactly
}

TEST(SpellCheckerTest, AddedWordsGoToTheUsersFolderOnlyAndComeBackNextTime)
{
    UserFolder folder;
    Text text(L"Veltorian pages");
    {
        SpellChecker checker({}, folder.path);
        EXPECT_FALSE(checker.CheckWord(L"Veltorian", L"en-US"));
        ASSERT_TRUE(checker.AddWord(text.root, L"Veltorian", L"en-US"));
        EXPECT_TRUE(checker.CheckWord(L"Veltorian", L"en-US"));
        EXPECT_EQ(StatusAt(*text.story, 0), Story::CSpell::kAccepted);
        EXPECT_FALSE(checker.AddWord(text.root, std::wstring(80, L'q'), L"en-US"));
        EXPECT_FALSE(checker.AddWord(text.root, L"", L"en-US"));
    }
    SpellChecker again({}, folder.path);
    EXPECT_TRUE(again.CheckWord(L"Veltorian", L"en-US"));
    ASSERT_NE(again.GetDefaultDictionary(L"en-US"), nullptr);
    EXPECT_EQ(again.GetDefaultDictionary(L"en-US")->GetPath().parent_path(), folder.path);
    EXPECT_EQ(again.GetDefaultDictionary(L"en-US")->GetDisplayName(), L"User Dictionary.dic");

    // A document's dictionaries are file names in the user's folder: a path
    // elsewhere is never read or written.
    const fs::path outside = folder.path.parent_path() / "vt-proofing-outside.dic";
    {
        std::ofstream(outside) << "Qwzxoutsider\n";
    }
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true);
    IClassProperty* list = node->AddProperty(L"UserDictionaries");
    IClassProperty* item = list->AddProperty(L"ITEM");
    item->AddAttribute(L"lexFile", CVariant(outside.wstring()));
    item->AddAttribute(L"Languages", CVariant(std::wstring(L"en-US")));
    item->AddAttribute(L"DefaultFor", CVariant(std::wstring(L"en-US")));
    node->AddProperty(L"Ignore")->AddProperty(L"ITEM")->AddText(L"Foobaz");
    ASSERT_TRUE(again.SetProperties(node));
    EXPECT_FALSE(again.CheckWord(L"Qwzxoutsider", L"en-US"));
    EXPECT_TRUE(again.CheckWord(L"Foobaz", L"en-US"));
    for (const auto& dictionary : again.GetDictionaries())
        EXPECT_EQ(dictionary->GetPath().parent_path(), folder.path);
    // The user's own dictionary is kept (and stays the default), so added words stay inside.
    ASSERT_TRUE(again.AddWord(text.root, L"Zorblat", L"en-US"));
    EXPECT_EQ(again.GetDefaultDictionary(L"en-US")->GetPath().parent_path(), folder.path);
    std::ifstream in(outside);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "Qwzxoutsider\n");
    EXPECT_EQ(again.AddDictionary(L"../escape.dic", L"en-US"), nullptr);
    EXPECT_EQ(again.AddDictionary(L"/tmp/escape.dic", L"en-US"), nullptr);
    fs::remove(outside);
}

TEST(SpellCheckerTest, TheRootMarksChangedTextAtIdleWhileSpellingIsOn)
{
    UserFolder folder;
    SpellChecker checker({}, folder.path);
    Text text(L"Helo world");
    text.root.SetSpellChecker(&checker);
    EXPECT_FALSE(text.root.PartialUpdate()) << "spelling off: nothing to do";
    EXPECT_EQ(StatusAt(*text.story, 0), 0);

    text.root.SetIsSpellCheckEnabled(true);
    EXPECT_TRUE(text.root.PartialUpdate());
    EXPECT_EQ(StatusAt(*text.story, 0), Story::CSpell::kMisspelt);
    EXPECT_EQ(StatusAt(*text.story, 6), 0);
    EXPECT_FALSE(text.root.PartialUpdate()) << "unchanged text is not checked again";

    // Mended text loses its mark; a new misspelling gets one.
    text.story->InsertText(2, L"l");
    text.story->InsertText(text.story->GetText().size(), L" wrold");
    while (text.root.PartialUpdate()) {
    }
    EXPECT_EQ(StatusAt(*text.story, 0), 0);
    EXPECT_EQ(StatusAt(*text.story, 12), Story::CSpell::kMisspelt);

    // Another checker checks everything again.
    SpellChecker other({}, folder.path);
    text.root.SetSpellChecker(&other);
    EXPECT_TRUE(text.root.PartialUpdate());
    text.root.SetSpellChecker(nullptr);
}

TEST(HyphenatorTest, WordsBreakWhereTheLanguagesPatternsAllow)
{
    Hyphenator hyphenator;
    struct Case {
        const wchar_t* word;
        const wchar_t* language;
        const wchar_t* hyphenated;
    };
    const Case cases[] = {
        {L"hyphenation", L"en-US", L"hy-phen-ation"},
        {L"computer", L"en-US", L"com-puter"},  // three letters at least after a break
        {L"Silbentrennung", L"de-DE", L"Sil-ben-tren-nung"},
        {L"dictionnaire", L"fr-FR", L"dic-tion-naire"},
        {L"cat", L"en-US", L"cat"},
        {L"hyphenation", L"xx-YY", L"hyphenation"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hyphenated(hyphenator, c.word, c.language), c.hyphenated) << c.word;
    EXPECT_FALSE(hyphenator.HasLanguage(L"xx-YY"));
    EXPECT_TRUE(hyphenator.HasLanguage(L"de"));
}

TEST(HyphenatorTest, AStoryWordLeavesItsQuotesOutAndLongWordsAlone)
{
    Hyphenator hyphenator;
    Text text(L"say \u201chyphenation\u201d now");
    hyphenator.Hyphenate(*text.story, 4, 17);
    ASSERT_TRUE(hyphenator.HasBreaks());
    // "hy-phen-ation": after the y (story 6) and the n (story 10).
    EXPECT_EQ(hyphenator.GetBreakPositions(), (std::vector<size_t>{6, 10}));
    EXPECT_TRUE(hyphenator.IsBreakAfter(10));
    EXPECT_FALSE(hyphenator.IsBreakAfter(7));

    std::wstring long63;
    while (long63.size() < 63)
        long63 += L"hyphenation";
    long63.resize(63);
    Text longer(long63 + L"s");
    hyphenator.Hyphenate(*longer.story, 0, 63);
    EXPECT_TRUE(hyphenator.HasBreaks());
    hyphenator.Hyphenate(*longer.story, 0, 64);
    EXPECT_FALSE(hyphenator.HasBreaks());

    // Five languages stay loaded, the one used last first.
    for (const wchar_t* language : {L"en-US", L"de-DE", L"fr-FR", L"de-CH", L"fr-CA", L"en-GB"})
        hyphenator.Hyphenate(L"word", language);
    hyphenator.Hyphenate(L"word", L"fr-FR");
    EXPECT_EQ(hyphenator.GetCachedLanguages(),
              (std::vector<std::wstring>{L"fr-FR", L"en-GB", L"fr-CA", L"de-CH", L"de-DE"}));
}

TEST(HyphenatorTest, DamagedPatternFilesLoadWhatReadsOrNothing)
{
    HyphenationPatterns patterns;
    EXPECT_FALSE(patterns.LoadFromText(""));
    EXPECT_FALSE(patterns.LoadFromText("UTF-8\n% only a comment\n"));
    EXPECT_TRUE(patterns.LoadFromText("UTF-8\nLEFTHYPHENMIN 1\nRIGHTHYPHENMIN 1\n" + std::string(200, 'a') +
                                      "1b\nb1c\nNEXTLEVEL\nc1d\nNEXTLEVEL\ne1f\n"));
    EXPECT_EQ(patterns.GetPatternCount(), 2u);  // the overlong one and a third level are left out
    // Compound parts from the first level ("ab|cd"), then breaks inside each ("c|d").
    EXPECT_EQ(patterns.Hyphenate(U"ABCD"), (std::vector<size_t>{2, 3}));
}

TEST(ThesaurusTest, MeaningsComeWithSynonymsAndAntonyms)
{
    Thesaurus thesaurus(L"en-US");
    ASSERT_TRUE(thesaurus.IsAvailable());
    const std::vector<ThesaurusCategory> categories = thesaurus.GetCategories(L"Happy");
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(categories[0].partOfSpeech, ThesaurusCategory::kAdjective);
    EXPECT_EQ(categories[0].name, L"blessed");
    const auto synonyms = thesaurus.GetSynonyms(categories[0]);
    EXPECT_NE(std::find(synonyms.begin(), synonyms.end(), L"joyful"), synonyms.end());
    ThesaurusCategory antonym;
    ASSERT_TRUE(thesaurus.GetAntonym(antonym, categories[0]));
    EXPECT_EQ(antonym.name, L"unhappy");
    EXPECT_EQ(Thesaurus::ParseDisplayText(Thesaurus::GetDisplayText(antonym)).partOfSpeech, ThesaurusCategory::kAntonym);
    EXPECT_TRUE(thesaurus.GetCategories(L"qwxzv").empty());

    EXPECT_TRUE(Thesaurus(L"de-DE").IsAvailable());
    EXPECT_FALSE(Thesaurus(L"fr-FR").GetCategories(L"maison").empty());
    EXPECT_FALSE(Thesaurus(L"xx-YY").IsAvailable());

    const ThesaurusCategory parsed = Thesaurus::ParseDisplayText(L"glad (adj.)");
    EXPECT_EQ(parsed.name, L"glad");
    EXPECT_EQ(parsed.partOfSpeech, ThesaurusCategory::kAdjective);
    EXPECT_EQ(Thesaurus::ParseDisplayText(L"(n.) first").name, L"(n.) first");
    size_t offset = 0;
    EXPECT_EQ(Thesaurus::GetFirstWord(L"\u00ab  word! more", offset), L"word");
    EXPECT_EQ(offset, 3u);
}

// The proof reader's sentence walk, levels, rules and sessions, on grammar
// files written by the tests.
#include "text/ProofReader.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/system/OCAppRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Grammar files for a language in the settings, removed afterwards.
class GrammarFiles {
public:
    GrammarFiles(const std::wstring& language, const std::string& patterns) : m_key(L"Languages\\" + language)
    {
        vt::test::WriteFileBytes(m_dir / "pos.p", "noun\nverb\n");
        vt::test::WriteFileBytes(m_dir / "patterns.txt", patterns);
        OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
        settings->Set(m_key, L"Grammar Pos P", (m_dir / "pos.p").wstring());
        settings->Set(m_key, L"Grammar Pos M", (m_dir / "pos.m").wstring());
        settings->Set(m_key, L"Grammar Patterns", (m_dir / "patterns.txt").wstring());
    }
    ~GrammarFiles()
    {
        OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
        for (const wchar_t* name : {L"Grammar Pos P", L"Grammar Pos M", L"Grammar Patterns"})
            settings->DeleteValue(m_key, name);
    }

private:
    vt::test::TempDir m_dir;
    std::wstring m_key;
};

const char kEnglish[] = "# rule\tphrase\treplacements\tdescription\n"
                        "24\tcan't\tcannot\tContractions are informal.\n"
                        "11\tconnect together\tconnect -OR- join\tRedundant phrase.\n"
                        "13\tvery\t\tVague.\n";

std::vector<std::wstring> Texts(ProofReader& reader, Kernel::CPtr<Story::CStory>& story, size_t offset = 0)
{
    std::vector<std::wstring> texts;
    reader.SetParagraph(story.get(), offset);
    while (auto error = reader.NextProblem())
        texts.push_back(error->text);
    return texts;
}

Kernel::CPtr<Story::CStory> MakeStory(std::wstring_view text)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(text);
    return story;
}

} // namespace

TEST(ProofReader, SentencesEndAfterTheirStopAndTheBlankOrQuoteAfterIt)
{
    struct Case {
        const wchar_t* text;
        size_t from;
        size_t end;
    };
    const Case cases[] = {
        {L"One. Two", 0, 5},            // the blank belongs to the sentence
        {L"One.Two three", 0, 13},      // a stop followed by a letter ends nothing
        {L"No stop here\nNext", 0, 13}, // the paragraph end closes it
        {L"Really?\" she said", 0, 8},  // the quote after the stop closes it
        {L"Wait... what", 0, 8},
        {L"One. Two. Three", 5, 10},
    };
    for (const Case& c : cases) {
        auto story = MakeStory(c.text);
        EXPECT_EQ(ProofReader::FindSentenceEnd(*story, c.from), c.end) << std::string(c.text, c.text + 4);
    }
}

TEST(ProofReader, ReportsTheProblemsOfEachSentenceThatTheLevelAndRulesAllow)
{
    GrammarFiles files(L"en-US", kEnglish);
    auto story = MakeStory(L"We can't connect together the the cables. it is very late.\nNext paragraph can't.");
    ProofReader reader;
    ProofReaderOptions options;
    options.formality = ProofReaderOptions::kFormal;
    reader.SetOptions(options);

    reader.SetParagraph(story.get(), 3);
    std::vector<std::unique_ptr<ProofReaderError>> errors;
    while (auto error = reader.NextProblem())
        errors.push_back(std::move(error));
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0]->text, L"can't");
    EXPECT_EQ(errors[0]->ruleId, 24);
    EXPECT_EQ(errors[0]->suggestions, std::vector<std::wstring>{L"cannot"});
    EXPECT_EQ(errors[0]->message, L"Contractions are informal.");
    EXPECT_EQ(story->GetText().substr(errors[0]->from, errors[0]->to - errors[0]->from), L"can't");
    EXPECT_EQ(errors[1]->suggestions, (std::vector<std::wstring>{L"connect", L"join"}));
    EXPECT_EQ(errors[2]->text, L"the the");
    EXPECT_EQ(errors[2]->suggestions, std::vector<std::wstring>{L"the"}) << "a doubled word suggests itself once";
    EXPECT_FALSE(errors[2]->changeWithoutSuggestion);
    EXPECT_EQ(errors[3]->text, L"it") << "the second sentence starts in lower case";
    EXPECT_EQ(errors[3]->suggestions, std::vector<std::wstring>{L"It"});
    EXPECT_EQ(errors[4]->text, L"very");
    EXPECT_TRUE(errors[4]->changeWithoutSuggestion);
    EXPECT_FALSE(errors[4]->spelling);
    EXPECT_EQ(errors[4]->language, L"en-US");

    // Informal: contractions and vague words are allowed.
    options.formality = ProofReaderOptions::kInformal;
    reader.SetOptions(options);
    EXPECT_EQ(Texts(reader, story), (std::vector<std::wstring>{L"connect together", L"the the", L"it"}));
    // A rule switched off at the level is not reported.
    ProofReaderRules rules = reader.GetRules();
    rules.Set(29, ProofReaderOptions::kInformal, false);
    reader.SetRules(rules);
    EXPECT_EQ(Texts(reader, story), (std::vector<std::wstring>{L"connect together", L"it"}));
    rules.ResetLevel(ProofReaderOptions::kInformal);
    reader.SetRules(rules);
    EXPECT_TRUE(reader.GetRules().IsOn(29, ProofReaderOptions::kInformal));
    options.formality = ProofReaderOptions::kFormal;
    reader.SetOptions(options);
}

TEST(ProofReader, OffsetsCountCharactersOfAnyScript)
{
    GrammarFiles files(L"el", "13\t\u03c0\u03bf\u03bb\u03cd\t\tVague.\n");
    auto story = MakeStory(L"\u0391\u03c5\u03c4\u03cc \u03c4\u03bf \u03c4\u03bf \u03c3\u03c0\u03af\u03c4\u03b9.");
    Story::CGlyphAttsDelta greek;
    greek.Add(Story::GlyphAttNo::kLanguage, CVariant(std::wstring(L"el")));
    story->ApplyDelta(0, story->GetLength(), greek);
    ProofReader reader;
    reader.SetParagraph(story.get(), 0);
    auto error = reader.NextProblem();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text, L"\u03c4\u03bf \u03c4\u03bf");
    EXPECT_EQ(error->from, 5u);
    EXPECT_EQ(error->to, 10u);
    EXPECT_EQ(error->language, L"el");
}

TEST(ProofReader, ALanguageWithoutGrammarFilesReportsNothingAndAtMostTwoSessionsStayOpen)
{
    GrammarFiles files(L"en-US", kEnglish);
    auto story = MakeStory(L"the the one. le le deux. der der drei. the the four.");
    const wchar_t* languages[] = {L"en-US", L"fr-FR", L"de-DE", L"en-US"};
    size_t at = 0;
    for (const wchar_t* language : languages) {
        Story::CGlyphAttsDelta change;
        change.Add(Story::GlyphAttNo::kLanguage, CVariant(std::wstring(language)));
        const size_t end = ProofReader::FindSentenceEnd(*story, at);
        story->ApplyDelta(at, end, change);
        at = end;
    }
    ProofReader reader;
    std::vector<std::wstring> texts = Texts(reader, story);
    // English sentences only; "the" starts them in lower case too.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"the", L"the the", L"the", L"the the"}));
    EXPECT_EQ(reader.GetSessionCount(), 2u);
}

TEST(ProofReader, AnEditedSentenceIsCheckedAgain)
{
    GrammarFiles files(L"en-US", kEnglish);
    auto story = MakeStory(L"It is fine. Done.");
    ProofReader reader;
    reader.SetParagraph(story.get(), 0);
    EXPECT_EQ(reader.GetSentenceEnd(), 12u);
    // The dialog edits the sentence, then asks again.
    story->InsertText(6, L"is ");
    reader.UpdateSentence();
    auto error = reader.NextProblem();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text, L"is is");
    EXPECT_EQ(error->from, 3u);
    EXPECT_EQ(reader.NextProblem(), nullptr);
}

TEST(ProofReader, RulesAndOptionsKeepTheirSettings)
{
    ProofReaderRules rules;
    EXPECT_TRUE(rules.IsOn(24, ProofReaderOptions::kFormal));
    EXPECT_FALSE(rules.IsOn(24, ProofReaderOptions::kStandard));
    EXPECT_TRUE(rules.IsOn(1, ProofReaderOptions::kStandard));
    EXPECT_FALSE(rules.IsOn(1, ProofReaderOptions::kInformal));
    EXPECT_EQ(rules.Get(23).id, -1) << "there is no rule 23";
    EXPECT_EQ(ProofReaderRules::GetName(23), L"Unknown");
    rules.Set(24, ProofReaderOptions::kInformal, true);
    rules.Set(29, ProofReaderOptions::kFormal, false);
    rules.Save();
    ProofReaderRules loaded;
    loaded.Load();
    EXPECT_TRUE(loaded.IsOn(24, ProofReaderOptions::kInformal));
    EXPECT_FALSE(loaded.IsOn(29, ProofReaderOptions::kFormal));
    EXPECT_EQ(OCAppRegistry::Instance().GetRegistry(0)->GetInt(L"Proof Reader\\Rules", L"Contractions"), 0b101);
    ProofReaderRules().Save();

    ProofReaderOptions options;
    options.formality = 1;
    options.checkSpelling = false;
    options.Save();
    ProofReaderOptions read;
    read.Load();
    EXPECT_EQ(read, options);
    ProofReaderOptions().Save();
}

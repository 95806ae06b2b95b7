// A document's spell checker: made with the document, given to its story
// root, its ignored words kept in the file, never left behind in a root the
// document no longer uses.
#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"
#include "platform/story/CFactory.h"
#include "platform/story/CRoot.h"
#include "support/TempDir.h"
#include "text/DocumentStoryRoot.h"
#include "text/RegisterTextClasses.h"
#include "text/SpellChecker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SpellChecker* RootChecker(const KendrelDoc& document)
{
    return document.GetStoryRoot() ? dynamic_cast<SpellChecker*>(document.GetStoryRoot()->GetSpellChecker()) : nullptr;
}

bool Ignores(const SpellChecker& checker, const std::wstring& word)
{
    const auto& words = checker.GetIgnoredWords();
    return std::find(words.begin(), words.end(), word) != words.end();
}

class DocumentSpellChecker : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDocumentClasses();
        RegisterTextClasses();
        DocumentStoryRoot::Install();
    }
    vt::test::TempDir dir;
};

TEST_F(DocumentSpellChecker, TheRootUsesTheDocumentsCheckerAndItsIgnoredWordsAreKept)
{
    const std::filesystem::path path = dir.Path() / "spelling.vtp";
    {
        KendrelDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        SpellChecker* checker = RootChecker(doc);
        ASSERT_NE(checker, nullptr);
        EXPECT_EQ(checker, doc.GetKeyedObject(L"SpellChecker"));
        checker->IgnoreAll(*doc.GetStoryRoot(), L"Veltoraish");
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    SpellChecker* read = RootChecker(back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read, back.GetKeyedObject(L"SpellChecker")) << "the one read, not the one made before reading";
    EXPECT_TRUE(Ignores(*read, L"Veltoraish"));

    // A new document forgets the words.
    ASSERT_TRUE(back.OnNewDocument());
    ASSERT_NE(RootChecker(back), nullptr);
    EXPECT_FALSE(Ignores(*RootChecker(back), L"Veltoraish"));
}

TEST_F(DocumentSpellChecker, ARootFromElsewhereKeepsItsOwnCheckerAndLosesOursWhenLeft)
{
    Story::CFactory factory;
    KendrelDoc doc;

    Story::CRoot withOwn(&factory, 72000);
    SpellChecker own({}, dir.Path());
    withOwn.SetSpellChecker(&own);
    doc.SetStoryRoot(&withOwn);
    EXPECT_EQ(withOwn.GetSpellChecker(), &own);

    Story::CRoot bare(&factory, 72000);
    doc.SetStoryRoot(&bare);
    EXPECT_EQ(withOwn.GetSpellChecker(), &own);
    ASSERT_NE(bare.GetSpellChecker(), nullptr);
    EXPECT_EQ(dynamic_cast<CObject*>(bare.GetSpellChecker()), doc.GetKeyedObject(L"SpellChecker"));
    doc.SetStoryRoot(nullptr);
    EXPECT_EQ(bare.GetSpellChecker(), nullptr) << "the document's checker dies with it";
}

} // namespace

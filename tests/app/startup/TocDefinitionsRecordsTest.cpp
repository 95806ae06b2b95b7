// The document's contents definitions survive save and reopen, with the
// current one; a document without them opens without.
#include "SaveAndReopen.h"
#include "document/core/KendrelDoc.h"
#include "platform/story/CTocAtts.h"
#include "support/TempDir.h"
#include "text/StoryRoot.h"

#include <gtest/gtest.h>

namespace {

TocDefinitions& TocsOf(KendrelDoc& doc)
{
    auto* root = dynamic_cast<StoryRoot*>(doc.GetStoryRoot());
    if (!root)
        throw std::runtime_error("no text root");
    return root->GetTocDefinitions();
}

TEST(TocDefinitionsRecords, DefinitionsAndTheCurrentOneSurviveSaveAndReopen)
{
    vt::test::TempDir dir;
    KendrelDoc back;
    vt::test::SaveAndReopen(dir / "site.vtp", [](KendrelDoc& doc) {
        Kernel::CPtr<Story::CTocAtts> main(new Story::CTocAtts(L"Main"));
        main->SetTitle(L"");
        main->SetStylePrefix(L"Toc ");
        main->SetIsDisplayPageNumbers(false);
        main->SetLevel(L"Heading 1", 1);
        main->SetLevel(L"Heading 2", 2);
        Kernel::CPtr<Story::CTocAtts> figures(new Story::CTocAtts(L"Figures"));
        figures->SetNoUpgrade(true);
        figures->SetLevel(L"Caption", 1);
        TocsOf(doc).Add(main.get());
        TocsOf(doc).Add(figures.get());
        TocsOf(doc).SetCurrent(figures.get());
    }, back);
    if (HasFatalFailure())
        return;
    const TocDefinitions& tocs = TocsOf(back);
    ASSERT_EQ(tocs.GetAll().size(), 2u);
    const Story::CTocAtts& main = *tocs.GetAll()[0];
    EXPECT_EQ(main.GetName(), L"Main");
    EXPECT_EQ(main.GetTitle(), L"") << "an empty title stays empty";
    EXPECT_EQ(main.GetStylePrefix(), L"Toc ");
    EXPECT_FALSE(main.IsDisplayPageNumbers());
    EXPECT_FALSE(main.IsNoUpgrade());
    EXPECT_EQ(main.GetStyleMap(), (std::map<std::wstring, int>{{L"Heading 1", 1}, {L"Heading 2", 2}}));
    const Story::CTocAtts& figures = *tocs.GetAll()[1];
    EXPECT_EQ(figures.GetName(), L"Figures");
    EXPECT_EQ(figures.GetTitle(), L"Contents");
    EXPECT_TRUE(figures.IsNoUpgrade());
    EXPECT_TRUE(figures.IsDisplayPageNumbers());
    EXPECT_EQ(tocs.GetCurrent(), &figures) << "the current one is the listed one of its name";

    // Saved without definitions, a document opens with none.
    const auto plain = dir / "plain.vtp";
    KendrelDoc empty;
    empty.SetQuiet(true);
    ASSERT_TRUE(empty.OnNewDocument());
    ASSERT_TRUE(empty.OnSaveDocument(plain));
    ASSERT_TRUE(back.OnOpenDocument(plain));
    EXPECT_TRUE(TocsOf(back).GetAll().empty());
    EXPECT_EQ(TocsOf(back).GetCurrent(), nullptr);
}

} // namespace

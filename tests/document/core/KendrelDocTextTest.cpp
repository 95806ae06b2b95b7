// The document hears its story root: composed columns, stories changed or
// taken out, and text selections become update hints.
#include "document/core/IHintHandler.h"
#include "document/core/ISpread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/SpreadRect.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFactory.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/story/CParaAttsDelta.h"
#include "support/ScopedAppSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct PlainSpread : CObject, ISpread {
    Spread* GetSpreadObject() override { return reinterpret_cast<Spread*>(static_cast<ISpread*>(this)); }
    int GetIndex() const override { return index; }
    int GetPageCount() const override { return 1; }
    int CountObjects() const override { return 0; }
    void GetPageNumbering(int& s, int& p, bool& f) const override { s = p = -1, f = false; }
    void SetIndex(int i) override { index = i; }
    void SetDocument(KendrelDoc*) override {}
    void LeaveDocument() override {}
    int index = -1;
};

struct TextHintRecorder : IHintHandler {
    struct Seen {
        int hint;
        CObject* object;
        Spread* spread = nullptr;
        CRect rect;
    };
    std::vector<Seen> seen;
    void OnUpdateHint(int hint, CObject* object) override
    {
        Seen s{hint, object, nullptr, {}};
        if (auto* r = dynamic_cast<SpreadRect*>(object))
            s.spread = r->GetSpread(), s.rect = r->GetRect();
        seen.push_back(s);
    }
};

// Columns placed on spreads, offset by the holder's position on the spread.
struct Placement {
    Spread* spread;
    int32_t dx, dy;
};

class KendrelDocTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.SetQuiet(true);
        page = new PlainSpread;
        doc.InsertSpread(page);
        doc.AddHintHandler(&recorder);
        doc.SetColumnLocator([this](const Story::CColumn& column, const CRect& dirty, Spread*& spread, CRect& area) {
            auto it = placed.find(&column);
            if (it == placed.end())
                return false;
            spread = it->second.spread;
            area = CRect(dirty.left + it->second.dx, dirty.top + it->second.dy, dirty.right + it->second.dx,
                         dirty.bottom + it->second.dy);
            return spread != nullptr;
        });
    }
    void TearDown() override { doc.RemoveHintHandler(&recorder); }

    Story::CFactory factory;
    Story::CRoot root{&factory, 72000};
    KendrelDoc doc{0};
    PlainSpread* page = nullptr;
    TextHintRecorder recorder;
    std::map<const Story::CColumn*, Placement> placed;
};

TEST_F(KendrelDocTextTest, ComposedColumnRepaintsItsAreaOnTheSpreadOnlyWhenItLiesOnOne)
{
    doc.SetStoryRoot(&root);
    Story::CColumn onPage, offPage, foreign, unknown;
    PlainSpread other; // a spread of no document
    placed[&onPage] = {page->GetSpreadObject(), 1000, 2000};
    placed[&offPage] = {nullptr, 0, 0};
    placed[&foreign] = {other.GetSpreadObject(), 0, 0};

    const CRect dirty(10, 20, 110, 220);
    for (Story::CColumn* column : {&offPage, &foreign, &unknown, &onPage})
        root.GetEventRouter().Fire({Story::CEventRouter::kColumnChanged, column, dirty, nullptr});

    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].hint, KendrelDoc::HINT_SPREAD_RECT);
    EXPECT_EQ(recorder.seen[0].spread, page->GetSpreadObject());
    EXPECT_EQ(recorder.seen[0].rect, CRect(1010, 2020, 1110, 2220));
}

TEST_F(KendrelDocTextTest, EveryStoryIsLaidOutAgain)
{
    Kernel::CPtr<Story::CStory> first(new Story::CStory), second(new Story::CStory);
    ASSERT_TRUE(root.Append(first.get()));
    ASSERT_TRUE(root.Append(second.get()));
    Kernel::CPtr<Story::CLayout> a(new Story::CLayout), b(new Story::CLayout), c(new Story::CLayout);
    first->AppendLayout(a.get());
    second->AppendLayout(b.get());
    second->AppendLayout(c.get());
    b->Compose();
    ASSERT_TRUE(b->IsValid());
    ASSERT_FALSE(a->IsValid());
    doc.RelayoutAllStories();
    EXPECT_FALSE(a->IsValid()) << "not the document's text yet";
    doc.SetStoryRoot(&root);
    doc.RelayoutAllStories();
    for (Story::CLayout* layout : {a.get(), b.get(), c.get()})
        EXPECT_TRUE(layout->IsValid());
}

TEST_F(KendrelDocTextTest, StoryEventsOfAnotherRootAreNotThisDocuments)
{
    Story::CRoot otherRoot(&factory, 72000);
    Kernel::CPtr<Story::CStory> own(new Story::CStory), foreign(new Story::CStory);
    ASSERT_TRUE(root.Append(own.get()));
    ASSERT_TRUE(otherRoot.Append(foreign.get()));
    doc.SetStoryRoot(&root);

    EXPECT_FALSE(doc.OnStoryChangeEvent(foreign.get()));
    EXPECT_FALSE(doc.OnStoryChangeEvent(nullptr));
    EXPECT_FALSE(doc.OnTextSelectionEvent(*Kernel::CPtr<Story::CSelection>(new Story::CSelection(foreign.get()))));
    EXPECT_TRUE(recorder.seen.empty());

    EXPECT_TRUE(doc.OnStoryChangeEvent(own.get()));
    EXPECT_TRUE(doc.OnTextSelectionEvent(*Kernel::CPtr<Story::CSelection>(new Story::CSelection(own.get()))));
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].hint, KendrelDoc::HINT_TEXT_CHANGED);
    EXPECT_EQ(recorder.seen[0].object, own.get());
    EXPECT_EQ(recorder.seen[1].hint, KendrelDoc::HINT_TEXT_CHANGED);
    EXPECT_EQ(recorder.seen[1].object, nullptr);

    // A story taken out of the document's root is announced with the story;
    // one taken out of another root is not heard.
    recorder.seen.clear();
    ASSERT_TRUE(otherRoot.Remove(foreign.get()));
    EXPECT_TRUE(recorder.seen.empty());
    ASSERT_TRUE(root.Remove(own.get()));
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].object, own.get());
}

TEST_F(KendrelDocTextTest, ListensToOneRootAtATimeAndStopsWhenItDies)
{
    Story::CRoot second(&factory, 72000);
    doc.SetStoryRoot(&root);
    EXPECT_EQ(root.GetEventRouter().GetHandlerCount(), 1u);
    doc.SetStoryRoot(&root);
    EXPECT_EQ(root.GetEventRouter().GetHandlerCount(), 1u);
    doc.SetStoryRoot(&second);
    EXPECT_EQ(root.GetEventRouter().GetHandlerCount(), 0u);
    EXPECT_EQ(second.GetEventRouter().GetHandlerCount(), 1u);
    {
        KendrelDoc shortLived(0);
        shortLived.SetQuiet(true);
        shortLived.SetStoryRoot(&root);
        EXPECT_EQ(root.GetEventRouter().GetHandlerCount(), 1u);
    }
    EXPECT_EQ(root.GetEventRouter().GetHandlerCount(), 0u);
    doc.SetStoryRoot(nullptr);
    EXPECT_EQ(second.GetEventRouter().GetHandlerCount(), 0u);
}

TEST_F(KendrelDocTextTest, TheTextsTypefacesGoToTheRecentFontsLastFirstWithoutMissingOnes)
{
    auto withFace = [](const wchar_t* face) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(face)));
        return delta;
    };
    Kernel::CPtr<Story::CStory> first(new Story::CStory), second(new Story::CStory);
    first->SetText(L"plain then serif");
    first->ApplyDelta(11, 16, withFace(L"DejaVu Serif"));
    second->SetText(L"absent and serif again");
    second->ApplyDelta(0, 6, withFace(L"No Such Face Anywhere"));
    second->ApplyDelta(11, 16, withFace(L"DejaVu Serif"));
    ASSERT_TRUE(root.Append(first.get()));
    ASSERT_TRUE(root.Append(second.get()));
    EXPECT_TRUE(doc.CollectTypefaces().empty()) << "no root yet";
    doc.SetStoryRoot(&root);

    const std::vector<std::wstring> faces = doc.CollectTypefaces();
    const std::wstring plain = faces.empty() ? std::wstring() : faces[0];
    EXPECT_EQ(faces, (std::vector<std::wstring>{plain, L"DejaVu Serif", L"No Such Face Anywhere"}));
    EXPECT_FALSE(plain.empty()) << "unstyled text has the sheet's default face";

    // Styles name faces whether the text uses them or not; a style without a face adds none.
    root.GetStyleSheet()->AddStyle(L"Heading", Story::CStyleSheet::Kind::Paragraph);
    ASSERT_TRUE(root.GetStyleSheet()->SetStyleAtts(L"Heading", withFace(L"Styled Face"), Story::CParaAttsDelta()));
    root.GetStyleSheet()->AddStyle(L"Quiet", Story::CStyleSheet::Kind::Character);

    ScopedAppSettings app;
    std::vector<std::pair<std::wstring, int>> added;
    auto add = [&](const std::wstring& face, int weight) { added.emplace_back(face, weight); };
    doc.AddDocumentFontsToMRU(add);
    EXPECT_EQ(added, (std::vector<std::pair<std::wstring, int>>{{L"Styled Face", 30}, {L"DejaVu Serif", 20}, {plain, 20}}));
    added.clear();
    // Without a list given, the program's list set at start-up takes them.
    doc.AddDocumentFontsToMRU();
    EXPECT_TRUE(added.empty());
    KendrelDoc::SetRecentFontSink(add);
    doc.AddDocumentFontsToMRU();
    KendrelDoc::SetRecentFontSink(nullptr);
    EXPECT_EQ(added, (std::vector<std::pair<std::wstring, int>>{{L"Styled Face", 30}, {L"DejaVu Serif", 20}, {plain, 20}}));
    added.clear();
    app.settings.Set(L"FontList MRU From Doc", false);
    doc.AddDocumentFontsToMRU(add);
    EXPECT_TRUE(added.empty());
}

TEST_F(KendrelDocTextTest, MissingFacesAreShownOnceAndTheChoiceIsCarriedOut)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"absent, serif, absent again");
    Story::CGlyphAttsDelta absent, serif;
    absent.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(L"No Such Face Anywhere")));
    serif.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(L"DejaVu Serif")));
    story->ApplyDelta(0, 6, absent);
    story->ApplyDelta(8, 13, serif);
    story->ApplyDelta(15, 21, absent);
    ASSERT_TRUE(root.Append(story.get()));
    doc.SetStoryRoot(&root);
    doc.SetQuiet(false);

    std::vector<std::vector<std::wstring>> shown;
    int reviews = 0;
    int answer = KendrelDoc::FONTS_AUTOMATIC;
    KendrelDoc::SetMissingFontsDialog(
        [&](const std::vector<std::wstring>& missing, bool&) {
            shown.push_back(missing);
            return answer;
        },
        [&] { ++reviews; });
    struct Case {
        int choice;
        int reviews;
    };
    for (const Case c : {Case{KendrelDoc::FONTS_AUTOMATIC, 0}, Case{KendrelDoc::FONTS_REVIEW, 1}}) {
        shown.clear();
        reviews = 0;
        answer = c.choice;
        EXPECT_EQ(doc.CheckMissingFonts(), c.choice);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], std::vector<std::wstring>{L"No Such Face Anywhere"}) << "present faces are not listed";
        EXPECT_EQ(reviews, c.reviews);
    }

    shown.clear();
    doc.SetQuiet(true);
    EXPECT_EQ(doc.CheckMissingFonts(), -1) << "a quiet document asks nothing";
    doc.SetQuiet(false);
    OCMappedFonts mapping{L"No Such Face Anywhere", {OCMappedFont{L"DejaVu Serif", 0}}};
    ASSERT_TRUE(doc.GetFontMap().SetMapping(mapping));
    EXPECT_EQ(doc.CheckMissingFonts(), -1) << "a face the font map replaces is not missing";
    EXPECT_TRUE(shown.empty());
    KendrelDoc::SetMissingFontsDialog(nullptr, nullptr);
    doc.SetStoryRoot(nullptr);
}

} // namespace

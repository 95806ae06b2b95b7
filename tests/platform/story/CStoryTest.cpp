#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CFactory.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CStory.h"
#include "platform/story/CStoryPosition.h"
#include "platform/story/RegisterStoryClasses.h"

#include "StoryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Story;
using namespace story_test;

constexpr int kBold = 5;
constexpr int kAlign = 2;

// "start{id=value,...}" per run, then "|" and one "{...}" per paragraph
// (with its style name first when it has one).
std::string Describe(const CAttsDelta& atts)
{
    std::string out = "{";
    if (!atts.GetStyleName().empty())
        out += std::string(atts.GetStyleName().begin(), atts.GetStyleName().end()) + ";";
    for (const auto& [id, value] : atts.GetValues())
        out += std::to_string(id) + "=" + std::to_string(value.ToInt()) + ",";
    return out + "}";
}
std::string Describe(const CStory& story)
{
    std::string out;
    for (const auto& run : story.GetGlyphRuns())
        out += std::to_string(run.start) + Describe(*run.atts) + " ";
    out += "|";
    for (const auto& para : story.GetParagraphs())
        out += " " + std::to_string(para.start) + Describe(*para.atts);
    return out;
}

CGlyphAttsDelta Glyph(int id, int value)
{
    CGlyphAttsDelta delta;
    delta.Add(id, CVariant(int32_t(value)));
    return delta;
}
CParaAttsDelta Para(int id, int value)
{
    CParaAttsDelta delta;
    delta.Add(id, CVariant(int32_t(value)));
    return delta;
}

// "abc\ndef\nghi" with bold on "bc\nd" and paragraph 1 centred.
Kernel::CPtr<CStory> Sample()
{
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"abc\r\ndef\rghi");
    EXPECT_TRUE(story->ApplyDelta(1, 5, Glyph(kBold, 1)));
    EXPECT_TRUE(story->ApplyDelta(5, 5, Para(kAlign, 1)));
    return story;
}

TEST(CStoryTest, EditsKeepRunsAndParagraphsInStepWithTheText)
{
    const std::string sample = "0{} 1{5=1,} 5{} | 0{} 4{2=1,} 8{}";
    EXPECT_EQ(Describe(*Sample()), sample);
    EXPECT_EQ(Sample()->GetText(), L"abc\ndef\nghi");

    struct Case {
        const char* what;
        std::function<bool(CStory&)> edit;
        const wchar_t* text;
        const char* layout;
    };
    const Case cases[] = {
        {"insert inside a run takes the glyph before", [](CStory& s) { return s.InsertText(2, L"XY"); },
         L"abXYc\ndef\nghi", "0{} 1{5=1,} 7{} | 0{} 6{2=1,} 10{}"},
        {"insert at a run's end extends it", [](CStory& s) { return s.InsertText(5, L"X"); },
         L"abc\ndXef\nghi", "0{} 1{5=1,} 6{} | 0{} 4{2=1,} 9{}"},
        {"insert at the start takes the first glyph", [](CStory& s) { return s.InsertText(0, L"X"); },
         L"Xabc\ndef\nghi", "0{} 2{5=1,} 6{} | 0{} 5{2=1,} 9{}"},
        {"paragraph ends inserted split the paragraph", [](CStory& s) { return s.InsertText(6, L"1\r\n2\n"); },
         L"abc\nde1\n2\nf\nghi", "0{} 1{5=1,} 5{} | 0{} 4{2=1,} 8{2=1,} 10{2=1,} 12{}"},
        {"insert at the end", [](CStory& s) { return s.InsertText(11, L"!"); }, L"abc\ndef\nghi!",
         "0{} 1{5=1,} 5{} | 0{} 4{2=1,} 8{}"},
        {"deleting a paragraph end joins into the first", [](CStory& s) { return s.DeleteText(3, 4); },
         L"abcdef\nghi", "0{} 1{5=1,} 4{} | 0{} 7{}"},
        {"deleting a run joins equal neighbours", [](CStory& s) { return s.DeleteText(1, 5); }, L"aef\nghi",
         "0{} | 0{} 4{}"},
        {"deleting across runs keeps the rest of each", [](CStory& s) { return s.DeleteText(2, 7); },
         L"ab\nghi", "0{} 1{5=1,} 2{} | 0{} 3{}"},
        {"deleting nothing", [](CStory& s) { return s.DeleteText(4, 4); }, L"abc\ndef\nghi",
         "0{} 1{5=1,} 5{} | 0{} 4{2=1,} 8{}"},
        {"deleting everything keeps the first glyph's attributes", [](CStory& s) { return s.DeleteText(1, 11); },
         L"a", "0{} | 0{}"},
        {"a glyph change over a run's part splits it", [](CStory& s) { return s.ApplyDelta(2, 9, Glyph(3, 7)); },
         L"abc\ndef\nghi", "0{} 1{5=1,} 2{3=7,5=1,} 5{3=7,} 9{} | 0{} 4{2=1,} 8{}"},
        {"the change that makes runs equal joins them", [](CStory& s) { return s.ApplyDelta(1, 5, Glyph(kBold, 0)) && s.ApplyDelta(0, 11, Glyph(kBold, 0)); },
         L"abc\ndef\nghi", "0{5=0,} | 0{} 4{2=1,} 8{}"},
        {"a paragraph change reaches the paragraph of the last glyph", [](CStory& s) { return s.ApplyDelta(3, 8, Para(kAlign, 2)); },
         L"abc\ndef\nghi", "0{} 1{5=1,} 5{} | 0{2=2,} 4{2=2,} 8{}"},
        {"a style change replaces the style and keeps values", [](CStory& s) { return s.ApplyDelta(11, 11, *CParaAttsDelta::ApplyStyle(L"Head")); },
         L"abc\ndef\nghi", "0{} 1{5=1,} 5{} | 0{} 4{2=1,} 8{Head;}"},
    };
    for (const Case& c : cases) {
        Kernel::CPtr<CStory> story = Sample();
        EXPECT_TRUE(c.edit(*story)) << c.what;
        EXPECT_EQ(story->GetText(), c.text) << c.what;
        EXPECT_EQ(Describe(*story), c.layout) << c.what;
    }

    // Refused edits change nothing.
    const Case refused[] = {
        {"insert past the end", [](CStory& s) { return s.InsertText(12, L"x"); }, nullptr, nullptr},
        {"reversed delete", [](CStory& s) { return s.DeleteText(5, 4); }, nullptr, nullptr},
        {"delete past the end", [](CStory& s) { return s.DeleteText(5, 12); }, nullptr, nullptr},
        {"empty glyph range in text", [](CStory& s) { return s.ApplyDelta(3, 3, Glyph(kBold, 0)); }, nullptr, nullptr},
        {"paragraph range past the end", [](CStory& s) { return s.ApplyDelta(0, 12, Para(kAlign, 0)); }, nullptr, nullptr},
    };
    for (const Case& c : refused) {
        Kernel::CPtr<CStory> story = Sample();
        EXPECT_FALSE(c.edit(*story)) << c.what;
        EXPECT_EQ(Describe(*story), sample) << c.what;
    }
}

TEST(CStoryTest, NewTextOfAnEmptiedStoryKeepsWhatWasTyped)
{
    CStory story;
    EXPECT_TRUE(story.ApplyDelta(0, 0, Glyph(kBold, 1)));
    story.SetText(L"one");
    EXPECT_EQ(Describe(story), "0{5=1,} | 0{}");
    Kernel::CPtr<const CGlyphAttsDelta> held = story.GetGlyphAtts(1);
    EXPECT_TRUE(story.ApplyDelta(0, 3, Glyph(kBold, 0)));
    EXPECT_EQ(held->Get(kBold)->ToInt(), 1);  // changes never reach objects handed out
    EXPECT_TRUE(story.DeleteText(0, 3));
    EXPECT_TRUE(story.InsertText(0, L"two"));
    EXPECT_EQ(Describe(story), "0{5=0,} | 0{}");
    EXPECT_EQ(story.GetGlyphAtts(99)->Get(kBold)->ToInt(), 0);
}

TEST(CStoryTest, RecordPropertiesAndCloneKeepTextAndAttributes)
{
    RegisterStoryClasses();
    Kernel::CPtr<CStory> story = Sample();
    story->ApplyDelta(9, 11, *[] {
        CGlyphAttsDelta font;
        font.Add(1, CVariant(L"DejaVu Serif"));
        return Kernel::CPtr<CGlyphAttsDelta>(new CGlyphAttsDelta(font));
    }());
    story->InsertText(0, L"  ");  // leading blanks must survive the XML form
    story->SetDirection(CStory::kRightToLeft);

    CStory archived;
    Load(archived, Store(*story));
    EXPECT_TRUE(archived.IsEqual(*story)) << Describe(archived);
    CStory bagged;
    bagged.SetText(L"replaced");
    PropertyRoundTrip(*story, bagged);
    EXPECT_TRUE(bagged.IsEqual(*story)) << Describe(bagged);
    EXPECT_EQ(bagged.GetText(), story->GetText());
    EXPECT_EQ(bagged.GetDirection(), CStory::kRightToLeft);

    Kernel::CPtr<CStyleSheet> sheet(new CStyleSheet);
    story->SetStyleSheet(sheet.get());
    Kernel::CPtr<CLayout> layout(new CLayout);
    story->AppendLayout(layout.get());
    Kernel::CPtr<CStory> clone = story->Clone();
    EXPECT_TRUE(clone->IsEqual(*story));
    EXPECT_EQ(clone->GetStyleSheet(), sheet.get());
    EXPECT_EQ(clone->GetLayoutCount(), 0u);
    clone->DeleteText(0, 4);
    EXPECT_FALSE(clone->IsEqual(*story));
}

// A story record with the given text, runs starting at `starts` and
// `paragraphs` paragraph changes, all empty, and (from version 2) the
// direction byte.
std::string StoryRecord(const std::wstring& text, std::vector<uint64_t> starts, uint64_t paragraphs,
                        int schema = CStory::kSchema, uint8_t direction = 1)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    OCFF::SerializeSchema(ar, schema);
    ar << text;
    ar.WriteCount(starts.size());
    for (uint64_t start : starts) {
        ar.WriteCount(start);
        CGlyphAttsDelta().Serialize(ar);
    }
    ar.WriteCount(paragraphs);
    for (uint64_t i = 0; i < paragraphs; ++i)
        CParaAttsDelta().Serialize(ar);
    if (schema >= 2)
        ar << direction;
    if (schema >= 3)
        ar.WriteCount(0);  // no objects in the text
    ar.Close();
    return file.Detach();
}

TEST(CStoryTest, RecordsWhoseAttributesDoNotFitTheTextAreRefused)
{
    CStory read;
    Load(read, StoryRecord(L"ab\ncd", {0, 1, 3}, 2));
    EXPECT_EQ(Describe(read), "0{} | 0{} 3{}");  // equal runs read as one
    EXPECT_EQ(read.GetDirection(), CStory::kRightToLeft);
    Load(read, StoryRecord(L"ab", {0}, 1, 1));  // from before the direction
    EXPECT_EQ(read.GetDirection(), CStory::kLeftToRight);

    struct Case {
        const char* what;
        std::wstring text;
        std::vector<uint64_t> starts;
        uint64_t paragraphs;
    };
    const Case damaged[] = {
        {"no run", L"abc", {}, 1},
        {"first run not at 0", L"abc", {1}, 1},
        {"run at the end", L"abc", {0, 3}, 1},
        {"runs out of order", L"abcd", {0, 2, 1}, 1},
        {"a paragraph too few", L"a\nb", {0}, 1},
        {"a paragraph too many", L"ab", {0}, 2},
        {"a run on an empty text", L"", {0, 0}, 1},
    };
    for (const Case& c : damaged) {
        CStory kept;
        kept.SetText(L"kept");
        EXPECT_THROW(Load(kept, StoryRecord(c.text, c.starts, c.paragraphs)), CArchiveException) << c.what;
        EXPECT_EQ(Describe(kept), "0{} | 0{}") << c.what;
        EXPECT_EQ(kept.GetText(), L"kept") << c.what;
    }
    const std::string whole = StoryRecord(L"ab", {0}, 1);
    CStory kept;
    EXPECT_THROW(Load(kept, whole.substr(0, whole.size() - 2)), CArchiveException);
    EXPECT_THROW(Load(kept, StoryRecord(L"ab", {0}, 1, 2, 2)), CArchiveException);  // no such direction
    EXPECT_THROW(Load(kept, StoryRecord(L"ab", {0}, 1, CStory::kSchema + 1)), CArchiveException);  // unknown version
    EXPECT_EQ(kept.GetDirection(), CStory::kLeftToRight);

    // The property form is checked the same way.
    std::string xml = ToXml(*Sample());
    const size_t from = xml.find("abc");
    xml.replace(from, xml.find("ghi") + 3 - from, "a\nb\nc");  // the run at 5 now starts past the end
    kept.SetText(L"kept");
    EXPECT_FALSE(FromXml(xml, kept));
    EXPECT_EQ(kept.GetText(), L"kept");
}

TEST(CStoryTest, LayoutsBelongToOneStoryAndForgetItWhenItGoes)
{
    Kernel::CPtr<CLayout> layout(new CLayout);
    Kernel::CPtr<CColumn> column(new CColumn);
    EXPECT_TRUE(layout->AppendColumn(column.get()));
    EXPECT_FALSE(layout->AppendColumn(column.get()));
    EXPECT_EQ(layout->GetFirstColumn(), column.get());
    {
        Kernel::CPtr<CStory> first(new CStory);
        Kernel::CPtr<CStory> second(new CStory);
        EXPECT_TRUE(first->AppendLayout(layout.get()));
        EXPECT_FALSE(second->AppendLayout(layout.get()));
        EXPECT_EQ(layout->GetStory(), first.get());
        EXPECT_EQ(first->GetFirstLayout(), layout.get());
        EXPECT_FALSE(second->RemoveLayout(layout.get()));
    }
    EXPECT_EQ(layout->GetStory(), nullptr);
    EXPECT_TRUE(layout->RemoveColumn(column.get()));
    EXPECT_EQ(layout->GetColumnCount(), 0u);

    for (int option : {-1, 0, 6, CLayout::kOptionCount - 1, CLayout::kOptionCount}) {
        const bool valid = option >= 0 && option < CLayout::kOptionCount;
        EXPECT_EQ(layout->Set(option, true), valid) << option;
        EXPECT_EQ(layout->Get(option), valid) << option;
        EXPECT_FALSE(layout->Get(option + 1)) << option;
        layout->Set(option, false);
        EXPECT_FALSE(layout->Get(option)) << option;
    }
}

// A host that gives new text its own defaults.
class HostFactory : public CFactory {
public:
    void AddUserRtfDefaults(CGlyphAttsDelta& delta) override { delta.Add(11, CVariant(int32_t(0))); }
};

TEST(CStoryTest, FactoryStoriesCarryTheHostsDefaultsIntoNewText)
{
    CFactory engine;
    EXPECT_EQ(Describe(*engine.NewStory()), "0{} | 0{}");
    HostFactory host;
    Kernel::CPtr<CStory> story = host.NewStory();
    story->InsertText(0, L"typed");
    EXPECT_EQ(Describe(*story), "0{11=0,} | 0{}");
    EXPECT_NE(host.NewStory(), host.NewStory());
    EXPECT_TRUE(host.NewGlyphAttsDelta()->IsEmpty());
    EXPECT_TRUE(host.NewParaAttsDelta()->IsEmpty());
    EXPECT_EQ(host.NewStyleSheet()->GetCount(), 0u);
    EXPECT_EQ(host.NewLayout()->GetStory(), nullptr);
    EXPECT_NE(host.NewColumn(), nullptr);
    EXPECT_EQ(host.NewColorAtt(0x123456)->GetRGB(), 0x123456u);
    EXPECT_TRUE(host.NewColorAtt()->IsEqual(CColorRGBAtt(0)));
    EXPECT_EQ(host.NewNoteAtts(2)->GetNoteType(), 2);
}

TEST(CStoryTest, PositionsGiveCopiesOfTheAttributesThere)
{
    Kernel::CPtr<CStory> story = Sample();
    struct Case {
        size_t offset;
        bool has;
        const char* glyph;
        const char* para;
    };
    const Case cases[] = {
        {0, true, "{}", "{}"},
        {2, true, "{5=1,}", "{}"},
        {5, true, "{}", "{2=1,}"},
        {11, true, "{}", "{}"},
        {12, false, "", ""},
    };
    for (const Case& c : cases) {
        CStoryPosition position(story.get(), c.offset);
        EXPECT_EQ(position.HasPosition(), c.has) << c.offset;
        Kernel::CPtr<CGlyphAttsDelta> glyph = position.GetGlyphAtts();
        Kernel::CPtr<CParaAttsDelta> para = position.GetParaAtts();
        EXPECT_EQ(glyph ? Describe(*glyph) : "", c.glyph) << c.offset;
        EXPECT_EQ(para ? Describe(*para) : "", c.para) << c.offset;
        if (glyph) {
            glyph->Add(kBold, CVariant(int32_t(7)));  // the caller's own copy
            const CVariant* held = story->GetGlyphAtts(c.offset)->Get(kBold);
            EXPECT_TRUE(!held || held->ToInt() != 7) << c.offset;
        }
    }
    EXPECT_FALSE(CStoryPosition().HasPosition());
}

} // namespace

TEST(CStoryTest, WholeParagraphsPutInKeepTheFollowingParagraphsOwnAttributes)
{
    Story::CStory source, target;
    source.SetText(L"Heading\nNext");
    target.SetText(L"Body");
    const auto styled = [](const wchar_t* name) {
        Story::CParaAttsDelta change;
        change.SetStyleName(name);
        return change;
    };
    source.ApplyDelta(0, 0, styled(L"Heading"));
    source.ApplyDelta(8, 8, styled(L"Next"));
    target.ApplyDelta(0, 0, styled(L"Body"));
    // At a paragraph's start, and in the middle of one.
    ASSERT_TRUE(target.Insert(0, source.Copy(0, 8)));
    ASSERT_EQ(target.GetText(), L"Heading\nBody");
    EXPECT_EQ(target.GetParaAtts(0)->GetStyleName(), L"Heading");
    EXPECT_EQ(target.GetParaAtts(8)->GetStyleName(), L"Body");
    ASSERT_TRUE(target.Insert(10, source.Copy(0, 8)));
    ASSERT_EQ(target.GetText(), L"Heading\nBoHeading\ndy");
    EXPECT_EQ(target.GetParaAtts(8)->GetStyleName(), L"Body");
    EXPECT_EQ(target.GetParaAtts(18)->GetStyleName(), L"Body");
}

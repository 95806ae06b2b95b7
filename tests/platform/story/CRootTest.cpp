#include "platform/classlib/CArchiveException.h"
#include "platform/story/CFactory.h"
#include "platform/story/CRoot.h"

#include "StoryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace Story;
using namespace story_test;

// Counts the stories the root asks for.
class CountingFactory : public CFactory {
public:
    Kernel::CPtr<CStory> NewStory() override
    {
        ++made;
        return CFactory::NewStory();
    }
    int made = 0;
};

Kernel::CPtr<CStory> StoryOf(const wchar_t* text)
{
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(text);
    return story;
}

std::wstring Texts(const CRoot& root)
{
    std::wstring out;
    for (size_t i = 0; i < root.GetStoryCount(); ++i)
        out += root.GetStory(i)->GetText() + L";";
    return out;
}

TEST(CRootTest, StoriesBelongToOneRootInOrder)
{
    CFactory factory;
    Kernel::CPtr<CStory> a = StoryOf(L"a"), b = StoryOf(L"b"), c = StoryOf(L"c");
    {
        CRoot root(&factory, 72000);
        CRoot other(&factory, 72000);
        EXPECT_TRUE(root.Append(a.get()));
        EXPECT_TRUE(root.Append(c.get()));
        EXPECT_TRUE(root.Insert(1, b.get()));
        EXPECT_FALSE(root.Insert(4, StoryOf(L"late").get()));
        EXPECT_FALSE(other.Append(b.get()));
        EXPECT_FALSE(root.Append(nullptr));
        EXPECT_EQ(Texts(root), L"a;b;c;");
        EXPECT_EQ(b->GetRoot(), &root);
        EXPECT_EQ(b->GetStyleSheet(), root.GetStyleSheet());
        EXPECT_EQ(root.IndexOf(c.get()), 2);

        EXPECT_TRUE(b->RemoveFromRoot());
        EXPECT_FALSE(b->RemoveFromRoot());
        EXPECT_FALSE(other.Remove(a.get()));
        EXPECT_EQ(root.IndexOf(b.get()), -1);
        EXPECT_TRUE(other.Append(b.get()));
        EXPECT_EQ(Texts(root), L"a;c;");

        root.GetStyleSheet()->AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
        root.Reinit();
        EXPECT_EQ(root.GetStoryCount(), 0u);
        EXPECT_EQ(root.GetStyleSheet()->GetCount(), 0u);
        EXPECT_EQ(a->GetRoot(), nullptr);
        root.Append(a.get());
    }
    // Stories outlive their roots and forget them.
    EXPECT_EQ(a->GetRoot(), nullptr);
    EXPECT_EQ(b->GetRoot(), nullptr);
}

TEST(CRootTest, RecordAndPropertiesKeepStylesAndStoriesMadeByTheFactory)
{
    CountingFactory factory;
    CRoot root(&factory, 72000);
    root.GetStyleSheet()->AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
    root.GetStyleSheet()->AddStyle(L"Strong", CStyleSheet::Kind::Character);
    root.Append(StoryOf(L"first\nparagraphs").get());
    root.GetStory(0)->ApplyDelta(0, 3, *CParaAttsDelta::ApplyStyle(L"Body"));
    root.Append(StoryOf(L"").get());
    root.Append(StoryOf(L"third").get());

    CRoot archived(&factory, 72000);
    archived.Append(StoryOf(L"replaced").get());
    factory.made = 0;
    Load(archived, Store(root));
    EXPECT_EQ(factory.made, 3);
    CRoot bagged(&factory, 72000);
    PropertyRoundTrip(root, bagged);
    for (const CRoot* read : {&archived, &bagged}) {
        ASSERT_EQ(read->GetStoryCount(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(read->GetStory(i)->IsEqual(*root.GetStory(i))) << i;
            EXPECT_EQ(read->GetStory(i)->GetRoot(), read);
            EXPECT_EQ(read->GetStory(i)->GetStyleSheet(), read->GetStyleSheet());
        }
        EXPECT_TRUE(*read->GetStyleSheet() == *root.GetStyleSheet());
    }
}

TEST(CRootTest, DamagedRecordsLeaveTheRootAsItWas)
{
    CFactory factory;
    CRoot source(&factory, 72000);
    source.GetStyleSheet()->AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
    source.Append(StoryOf(L"one").get());
    source.Append(StoryOf(L"two").get());
    const std::string record = Store(source);

    CRoot kept(&factory, 72000);
    Kernel::CPtr<CStory> held = StoryOf(L"kept");
    kept.Append(held.get());
    for (size_t cut : {size_t(3), record.size() / 2, record.size() - 1}) {
        EXPECT_THROW(Load(kept, record.substr(0, cut)), CArchiveException) << cut;
        EXPECT_EQ(Texts(kept), L"kept;") << cut;
        EXPECT_EQ(held->GetRoot(), &kept) << cut;
        EXPECT_EQ(kept.GetStyleSheet()->GetCount(), 0u) << cut;
    }
    std::string badKind = Store(*source.GetStyleSheet());
    badKind.back() = 9;  // the kind byte of the last style
    CStyleSheet sheet;
    sheet.AddStyle(L"Mine", CStyleSheet::Kind::Character);
    EXPECT_THROW(Load(sheet, badKind), CArchiveException);
    EXPECT_EQ(sheet.GetKind(L"Mine"), CStyleSheet::Kind::Character);

    // A story whose runs no longer fit its text fails the property read.
    CRoot withRuns(&factory, 72000);
    Kernel::CPtr<CStory> runs = StoryOf(L"abc");
    CGlyphAttsDelta bold;
    bold.Add(5, CVariant(int32_t(1)));
    runs->ApplyDelta(1, 2, bold);
    withRuns.Append(runs.get());
    std::string broken = ToXml(withRuns);
    broken.replace(broken.find("abc"), 3, "a");
    EXPECT_FALSE(FromXml(broken, kept));
    EXPECT_EQ(Texts(kept), L"kept;");
    EXPECT_EQ(held->GetRoot(), &kept);
}

// Whatever a damaged file holds, reading either refuses it with an archive
// error or gives stories whose runs and paragraphs fit their text.
TEST(CRootTest, EveryCutOrChangedByteIsRefusedOrReadsConsistentStories)
{
    CFactory factory;
    CRoot source(&factory, 72000);
    source.GetStyleSheet()->AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
    Kernel::CPtr<CStory> story = StoryOf(L"ab\ncd");
    CGlyphAttsDelta bold;
    bold.Add(5, CVariant(int32_t(1)));
    bold.Add(1, CVariant(L"Serif"));
    story->ApplyDelta(1, 3, bold);
    story->ApplyDelta(4, 5, *CParaAttsDelta::ApplyStyle(L"Body"));
    source.Append(story.get());
    const std::string record = Store(source);

    auto check = [&](const std::string& bytes, const std::string& what) {
        CRoot read(&factory, 72000);
        try {
            Load(read, bytes);
        } catch (const CArchiveException&) {
            return;
        }
        for (size_t i = 0; i < read.GetStoryCount(); ++i) {
            const CStory& s = *read.GetStory(i);
            const auto& runs = s.GetGlyphRuns();
            ASSERT_FALSE(runs.empty()) << what;
            EXPECT_EQ(runs.front().start, 0u) << what;
            for (size_t r = 1; r < runs.size(); ++r)
                EXPECT_TRUE(runs[r - 1].start < runs[r].start && runs[r].start < s.GetLength()) << what;
            EXPECT_EQ(s.GetParagraphs().size(), size_t(std::count(s.GetText().begin(), s.GetText().end(), L'\n')) + 1)
                << what;
        }
    };
    for (size_t cut = 0; cut < record.size(); ++cut) {
        CRoot read(&factory, 72000);
        EXPECT_THROW(Load(read, record.substr(0, cut)), CArchiveException) << cut;
    }
    for (size_t at = 0; at < record.size(); ++at)
        for (char value : {'\0', '\x01', '\x7f', '\xff'}) {
            std::string changed = record;
            changed[at] = value;
            check(changed, std::to_string(at) + "=" + std::to_string(int(value)));
        }
}

} // namespace

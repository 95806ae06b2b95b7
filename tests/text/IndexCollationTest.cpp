// Index marks and see-also records collated into the index panel's tree:
// grouping by case and soft hyphens, ordinal sorting, see-also entries after
// the marked ones, and marks that do not show left out.
#include "text/VisitorCollateIndexMarks.h"

#include "platform/story/CFactory.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSeeAlsoAtts.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

namespace {

struct MarkSpec {
    const wchar_t* entry;
    const wchar_t* sub;
    const wchar_t* key;    // sort key; null: none
    const wchar_t* subKey; // sub-entry sort key; null: none
};

// One story of plain text with a mark after each character.
struct MarkedStory {
    Story::CFactory factory;
    Story::CRoot root{&factory, 72};
    Kernel::CPtr<Story::CStory> story = factory.NewStory();

    explicit MarkedStory(std::initializer_list<MarkSpec> marks)
    {
        root.Append(story.get());
        story->SetText(std::wstring(marks.size(), L'x'));
        size_t at = 1;
        for (const MarkSpec& m : marks) {
            auto* mark = new Story::CGlyphIndex(m.entry, m.sub);
            if (m.key || m.subKey)
                mark->SetSortKeys(m.key ? m.key : L"", m.subKey ? m.subKey : L"", true);
            story->InsertPlaceHolder(at, mark);
            at += 2;
        }
    }
};

std::vector<std::wstring> Texts(const std::vector<std::unique_ptr<VisitorCollateIndexMarks::Entry>>& entries)
{
    std::vector<std::wstring> texts;
    for (const auto& e : entries)
        texts.push_back(e->text);
    return texts;
}

} // namespace

TEST(IndexCollation, MarksGroupByCaseAndSoftHyphensAndSortOrdinally)
{
    MarkedStory s({
        {L"Ap\u00ADple", L"", L"apple", nullptr},
        {L"apple", L"", L"APPLE", nullptr},
        {L"Zebra", L"", L"a", nullptr},
        {L"aardvark", L"", L"a", nullptr},
        {L"Fruit", L"Red", nullptr, L"r"},
        {L"Fruit", L"Green", nullptr, L"R"},
    });
    VisitorCollateIndexMarks collation;
    ASSERT_TRUE(collation.Collate(s.root, nullptr));
    const auto& groups = collation.GetGroups();
    std::vector<std::wstring> keys;
    for (const auto& g : groups)
        keys.push_back(g->key);
    // Heading keys are upper-cased, so "apple" and "APPLE" form one group.
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"A", L"APPLE", L"FRUIT"}));
    // One entry for both spellings, named as the first mark met, soft hyphen dropped; both places kept.
    ASSERT_EQ(groups[1]->entries.size(), 1u);
    EXPECT_EQ(groups[1]->entries[0]->text, L"Apple");
    EXPECT_EQ(groups[1]->entries[0]->groups[0]->subEntries[0]->places.size(), 2u);
    // Ordinal order: capitals first.
    EXPECT_EQ(Texts(groups[0]->entries), (std::vector<std::wstring>{L"Zebra", L"aardvark"}));
    // Sub-entry keys keep their case: two groups, "R" before "r".
    const auto& fruit = groups[2]->entries.at(0);
    ASSERT_EQ(fruit->groups.size(), 2u);
    EXPECT_EQ(fruit->groups[0]->key, L"R");
    EXPECT_EQ(fruit->groups[0]->subEntries.at(0)->text, L"Green");
    EXPECT_EQ(fruit->groups[1]->subEntries.at(0)->text, L"Red");
}

TEST(IndexCollation, SeeAlsoEntriesFollowTheMarkedOnesAndHiddenMarksAreLeftOut)
{
    MarkedStory s({{L"Pears", L"", nullptr, nullptr}, {L"Plums", L"", nullptr, nullptr},
                   {L"Peaches", L"", nullptr, nullptr}, {L"Banana", L"", L"a", nullptr}});
    Story::CSeeAlsoAtts records;
    records.AddSeeAlso(L"Pears", L"Pears", L"", L"", L"Fruit");
    records.AddSeeAlso(L"", L"Apricots", L"", L"", L"Stone fruit");
    // The mark of "Plums" is not on a page.
    const size_t plums = 3;
    VisitorCollateIndexMarks collation;
    ASSERT_TRUE(collation.Collate(s.root, &records,
                                  [&](const Story::CStory&, size_t offset) { return offset != plums; }));
    EXPECT_EQ(collation.FindEntry(L"Plums", false), nullptr);
    // The see-also target joins the marked entry.
    VisitorCollateIndexMarks::Entry* pears = collation.FindEntry(L"pears", false);
    ASSERT_NE(pears, nullptr);
    const auto& sub = pears->groups.at(0)->subEntries.at(0);
    EXPECT_EQ(sub->places.size(), 1u);
    ASSERT_EQ(sub->seeAlsos.size(), 1u);
    EXPECT_EQ(sub->seeAlsos[0].target, L"Fruit");
    // Without a key the see-also entry goes under its first letter, after the sorted marked entries.
    VisitorCollateIndexMarks::SortBy* a = collation.FindSortBy(L"a", false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Texts(a->entries), (std::vector<std::wstring>{L"Banana", L"Apricots"}));
    VisitorCollateIndexMarks::SortBy* peaches = collation.FindSortBy(L"Peaches", false);
    ASSERT_NE(peaches, nullptr);
    const auto apricots = collation.FindEntry(L"Apricots", false);
    ASSERT_NE(apricots, nullptr);
    EXPECT_TRUE(apricots->groups.at(0)->subEntries.at(0)->places.empty());
    EXPECT_EQ(apricots->groups.at(0)->subEntries.at(0)->seeAlsos.at(0).target, L"Stone fruit");
}

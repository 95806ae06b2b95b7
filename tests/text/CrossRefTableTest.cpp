#include "text/CrossRefTable.h"
#include "text/ICrossRefField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A field whose resolution gives a text the test sets.
struct Field : ICrossRefField {
    Field(std::wstring t, std::vector<std::wstring>* log) : target(std::move(t)), marks(log) {}
    bool UpdateIfPending(CrossRefResult& result) override
    {
        ++resolved;
        CrossRefResult fresh = Resolve();
        if (fresh == result)
            return false;
        result = fresh;
        MarkForComposition();
        return true;
    }
    bool Refresh(CrossRefResult& result) override
    {
        ++resolved;
        CrossRefResult fresh = Resolve();
        const bool changed = !(fresh == result);
        result = fresh;
        return changed;
    }
    bool IsUpToDate(const CrossRefResult& result) override { return result == Resolve(); }
    void MarkForComposition() override { marks->push_back(target); }
    CrossRefResult Resolve() const
    {
        CrossRefResult r;
        r.field = const_cast<Field*>(this);
        r.state = CrossRefResult::kFinal;
        r.page = page;
        r.text = target + L" p" + std::to_wstring(page + 1);
        return r;
    }
    std::wstring target;
    std::vector<std::wstring>* marks;
    int page = 0;
    int resolved = 0;
};

} // namespace

TEST(CrossRefTable, KeepsOneEntryPerFieldInOrderAndNoneForFieldsThatAreGone)
{
    std::vector<std::wstring> marks;
    CrossRefTable table(nullptr);
    EXPECT_TRUE(table.AreAllUpToDate());
    EXPECT_EQ(table.GetUpdateDescription(), L"All cross-references are up to date.");
    table.UpdateAll();
    EXPECT_TRUE(marks.empty());

    Field a(L"a", &marks), b(L"b", &marks);
    auto c = std::make_unique<Field>(L"c", &marks);
    CrossRefResult& first = table.GetOrAddResult(&a);
    EXPECT_EQ(first.field, &a);
    EXPECT_EQ(first.state, CrossRefResult::kPending);
    EXPECT_EQ(first.page, -1);
    EXPECT_TRUE(first.text.empty());
    table.GetOrAddResult(&b);
    table.GetOrAddResult(c.get());
    EXPECT_EQ(&table.GetOrAddResult(&a), &first);  // same target, same field: one entry
    ASSERT_EQ(table.GetCount(), 3u);

    table.RemoveResult(&b);
    table.RemoveResult(&b);  // a second time changes nothing
    ASSERT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(table.GetResult(0).field, &a);
    EXPECT_EQ(table.GetResult(1).field, c.get());
    EXPECT_EQ(b.GetCrossRefTable(), nullptr);

    // A field destroyed without being detached takes its entry with it.
    c.reset();
    ASSERT_EQ(table.GetCount(), 1u);
    EXPECT_EQ(table.GetResult(0).field, &a);

    // A table destroyed before its fields lets them go.
    Field late(L"late", &marks);
    {
        CrossRefTable other(nullptr);
        other.GetOrAddResult(&late);
        EXPECT_EQ(late.GetCrossRefTable(), &other);
    }
    EXPECT_EQ(late.GetCrossRefTable(), nullptr);
    // Moving to another table leaves the first one.
    CrossRefTable second(nullptr);
    second.GetOrAddResult(&a);
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_EQ(a.GetCrossRefTable(), &second);
}

TEST(CrossRefTable, RefreshesPendingEntriesAndRecomposesOnlyChangedFields)
{
    std::vector<std::wstring> marks;
    CrossRefTable table(nullptr);
    Field a(L"a", &marks), b(L"b", &marks), c(L"c", &marks);
    for (Field* f : {&a, &b, &c})
        table.GetOrAddResult(f);
    EXPECT_FALSE(table.AreAllUpToDate());
    EXPECT_EQ(table.GetUpdateDescription(), L"Update any text cross-references that need it.");

    EXPECT_TRUE(table.RefreshPending());
    EXPECT_EQ(marks, (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_TRUE(table.AreAllUpToDate());
    // Nothing pending any more: the idle step resolves nothing.
    marks.clear();
    const int before = a.resolved;
    EXPECT_FALSE(table.RefreshPending());
    EXPECT_EQ(a.resolved, before);

    // The targets of c and a move: only they compose again, in table order.
    c.page = 4;
    a.page = 2;
    EXPECT_FALSE(table.AreAllUpToDate());
    table.UpdateAll();
    EXPECT_EQ(marks, (std::vector<std::wstring>{L"a", L"c"}));
    EXPECT_EQ(table.GetResult(2).text, L"c p5");
    EXPECT_TRUE(table.AreAllUpToDate());
    marks.clear();
    table.UpdateAll();
    EXPECT_TRUE(marks.empty());
}

#include "document/core/ISpread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/SpreadArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct FakeSpread : ISpread {
    explicit FakeSpread(std::string* deathLog = nullptr, char letter = '?') : deaths(deathLog), name(letter) {}
    ~FakeSpread() override
    {
        if (deaths)
            *deaths += name;
    }
    Spread* GetSpreadObject() override { return reinterpret_cast<Spread*>(this); }
    int GetIndex() const override { return index; }
    int GetPageCount() const override { return 1; }
    int CountObjects() const override { return 0; }
    void GetPageNumbering(int& s, int& p, bool& f) const override { s = p = -1, f = false; }
    void SetIndex(int i) override { index = i; }
    void SetDocument(KendrelDoc* d) override { document = d; }
    void LeaveDocument() override { document = nullptr; }

    std::string* deaths;
    char name;
    int index = 99;
    KendrelDoc* document = nullptr;
};

} // namespace

TEST(SpreadArray, KeepsIndexAndDocumentInStepWithThePositions)
{
    KendrelDoc doc;
    SpreadArray list(&doc);
    auto* a = new FakeSpread;
    auto* b = new FakeSpread;
    auto* c = new FakeSpread;
    EXPECT_EQ(list.Add(a), 0);
    list.Add(b);
    list.InsertAt(0, c);
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(a->index, 1);
    EXPECT_EQ(b->index, 2);
    EXPECT_EQ(b->document, &doc);
    EXPECT_EQ(list.IndexOf(reinterpret_cast<Spread*>(b)), 2);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_THROW(list.InsertAt(4, nullptr), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2, 2), std::out_of_range);
    EXPECT_EQ(list.GetSize(), 3);

    list.RemoveAt(0);
    std::unique_ptr<FakeSpread> removed(c);
    EXPECT_EQ(c->index, 0) << "a removed spread keeps its index";
    EXPECT_EQ(a->index, 0);
    EXPECT_EQ(b->index, 1);

    list.SetAtGrow(4, c);
    removed.release();
    EXPECT_EQ(list.GetSize(), 5);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(c->index, 4);
}

TEST(SpreadArray, UnnumberedListsGiveMinusOneAndDeleteFromTheLast)
{
    std::string deaths;
    {
        SpreadArray typed(nullptr, true);
        auto* a = new FakeSpread(&deaths, 'a');
        typed.SetAtGrow(2, a);
        typed.InsertAt(0, new FakeSpread(&deaths, 'b'));
        typed.Add(new FakeSpread(&deaths, 'c'));
        EXPECT_EQ(a->index, -1);
        EXPECT_EQ(typed.GetSize(), 5);
    }
    EXPECT_EQ(deaths, "cab");
}

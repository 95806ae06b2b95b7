// See-also records: added once per target, removed at any depth with the
// levels left empty.
#include "platform/story/CSeeAlsoAtts.h"

#include <gtest/gtest.h>

using Story::CSeeAlsoAtts;

TEST(SeeAlsoAtts, AddsEachTargetOnceAndRemovesDownToAnyDepth)
{
    CSeeAlsoAtts records;
    records.AddSeeAlso(L"F", L"Fruit", L"", L"", L"Apples");
    records.AddSeeAlso(L"F", L"Fruit", L"", L"", L"Apples");
    records.AddSeeAlso(L"F", L"Fruit", L"", L"", L"Pears");
    records.AddSeeAlso(L"F", L"Fruit", L"S", L"Stone", L"Plums");
    records.AddSeeAlso(L"V", L"Vegetables", L"", L"", L"Roots");
    EXPECT_EQ(records.GetMap().at(L"F").at(L"Fruit").at(L"").at(L""), (CSeeAlsoAtts::Targets{L"Apples", L"Pears"}));

    Kernel::CPtr<CSeeAlsoAtts> copy = records.Clone();
    EXPECT_FALSE(records.RemoveSeeAlso({L"F", L"Fruit", L"", L"", L"Cherries"}));
    EXPECT_FALSE(records.RemoveSeeAlso({L"X"}));
    EXPECT_FALSE(records.RemoveSeeAlso({}));
    EXPECT_TRUE(records.RemoveSeeAlso({L"F", L"Fruit", L"", L"", L"Apples"}));
    EXPECT_EQ(records.GetMap().at(L"F").at(L"Fruit").at(L"").at(L""), (CSeeAlsoAtts::Targets{L"Pears"}));
    // The last target of a sub-entry takes its emptied levels with it.
    EXPECT_TRUE(records.RemoveSeeAlso({L"F", L"Fruit", L"S", L"Stone", L"Plums"}));
    EXPECT_EQ(records.GetMap().at(L"F").at(L"Fruit").count(L"S"), 0u);
    EXPECT_TRUE(records.RemoveSeeAlso({L"F", L"Fruit"}));
    EXPECT_EQ(records.GetMap().count(L"F"), 0u);
    EXPECT_TRUE(records.RemoveSeeAlso({L"V"}));
    EXPECT_TRUE(records.IsEmpty());
    // The clone kept everything.
    EXPECT_EQ(copy->GetMap().at(L"F").at(L"Fruit").at(L"S").at(L"Stone"), (CSeeAlsoAtts::Targets{L"Plums"}));
}

#include "platform/classlib/CFactoryMap.h"

#include "platform/classlib/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace FmStory {
// Stands for another library's class that the program replaces.
class CColumnBase : public CObject {};
} // namespace FmStory

namespace {

class FmColumn : public FmStory::CColumnBase {
public:
    int width = 7;
};

} // namespace

TEST(CFactoryMap, NamesGiveNewObjectsOfTheRegisteredClass)
{
    Dynamic::CFactoryMap map;
    EXPECT_TRUE(map.AddFactory(Dynamic::TypeName<FmStory::CColumnBase>(),
                               std::make_unique<Dynamic::CFactory<FmColumn>>()));
    EXPECT_TRUE(map.AddFactory("Story::CColumn", std::make_unique<Dynamic::CFactory<FmColumn>>()));
    EXPECT_EQ(Dynamic::TypeName<FmStory::CColumnBase>(), "FmStory::CColumnBase");

    for (const char* name : {"FmStory::CColumnBase", "Story::CColumn"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<CObject> a(map.Create(name));
        std::unique_ptr<CObject> b(map.Create(name));
        ASSERT_NE(dynamic_cast<FmColumn*>(a.get()), nullptr);
        ASSERT_NE(dynamic_cast<FmColumn*>(b.get()), nullptr);
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(static_cast<FmColumn*>(a.get())->width, 7);
    }
    EXPECT_EQ(map.Create("Story::CColumnX"), nullptr);
    EXPECT_EQ(map.GetFactory(""), nullptr);
}

TEST(CFactoryMap, ATakenNameKeepsItsFirstFactory)
{
    struct Other : CObject {};
    Dynamic::CFactoryMap map;
    ASSERT_TRUE(map.AddFactory("Name", std::make_unique<Dynamic::CFactory<FmColumn>>()));
    const Dynamic::CAbstractFactory* first = map.GetFactory("Name");
    EXPECT_FALSE(map.AddFactory("Name", std::make_unique<Dynamic::CFactory<Other>>()));
    EXPECT_EQ(map.GetFactory("Name"), first);
    EXPECT_FALSE(map.AddFactory("", std::make_unique<Dynamic::CFactory<Other>>()));
    EXPECT_FALSE(map.AddFactory("Null", nullptr));
    EXPECT_EQ(map.GetFactory("Null"), nullptr);
    EXPECT_EQ(&Dynamic::CFactoryMap::Instance(), &Dynamic::CFactoryMap::Instance());
}

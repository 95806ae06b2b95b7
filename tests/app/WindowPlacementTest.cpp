#include "app/WindowPlacement.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(WindowPlacementTest, ComesBackOnlyWholeAndOnAScreen)
{
    vt::test::TempDir dir;
    OCRegistry registry(L"settings", {dir / "settings.ini"}, false);
    WindowPlacement place(L"InsertFieldPlacement", &registry);
    auto onScreen = [](int32_t l, int32_t t, int32_t r, int32_t b) { return l < 1920 && t < 1080 && r > 0 && b > 0; };

    WindowPlacementRecord out;
    EXPECT_FALSE(place.Restore(out, onScreen)) << "nothing stored";
    WindowPlacementRecord saved;
    saved.left = 100;
    saved.top = 120;
    saved.right = 500;
    saved.bottom = 420;
    EXPECT_TRUE(place.Save(saved));
    ASSERT_TRUE(WindowPlacement(L"InsertFieldPlacement", &registry).Restore(out, onScreen));
    EXPECT_EQ(out.left, 100);
    EXPECT_EQ(out.bottom, 420);

    // On a monitor no longer attached: not applied.
    saved.left = 3000;
    saved.right = 3400;
    place.Save(saved);
    WindowPlacementRecord kept;
    EXPECT_FALSE(place.Restore(kept, onScreen));
    EXPECT_EQ(kept.left, 0) << "left as it was";

    // A record of 40 bytes is not applied.
    const char shortRecord[40] = {};
    registry.SetBinary(L"", L"InsertFieldPlacement", shortRecord, sizeof shortRecord);
    EXPECT_FALSE(place.Restore(kept, onScreen));
}

#include "cmdtargets/gui/WxClipboard.h"
#include "platform/gui/WxTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const auto* const g_wx = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment);

} // namespace

TEST(WxClipboard, TheProgramsFormatComesBackWholeAndTextAloneIsNotIt)
{
    WxClipboard clipboard;
    ClipboardContent content;
    // Bytes a text format would mangle: zeros and high bytes.
    content.objects = std::string("VTOBJ1\0\x01\xff\x80 tail", 15);
    content.text = L"Caption \u00e9";
    content.style = std::string("VTSTY1\0\x02style", 13);
    ASSERT_TRUE(clipboard.Put(content));
    EXPECT_TRUE(clipboard.HasObjects());
    const std::optional<std::string> back = clipboard.GetObjects();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, content.objects);
    EXPECT_TRUE(clipboard.HasStyle());
    EXPECT_EQ(clipboard.GetStyle().value_or(""), content.style) << "the style travels beside the objects";

    ClipboardContent textOnly;
    textOnly.text = L"from another program";
    ASSERT_TRUE(clipboard.Put(textOnly));
    EXPECT_FALSE(clipboard.HasObjects());
    EXPECT_FALSE(clipboard.GetObjects().has_value());
    EXPECT_FALSE(clipboard.HasStyle());
}

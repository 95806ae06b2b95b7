// The shared choice lists fill a dialog's list in the order the stored
// indexes use, and a code page is found and read back from its entry.
#include "web/site/text/gui/SiteChoiceCombos.h"

#include "platform/gui/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment());

TEST(SiteChoiceCombos, ListsFillAfreshAndCodePagesRoundTrip)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists");
    auto* list = new wxChoice(frame, wxID_ANY);
    list->Append("left over");
    FillCodePageCombo(*list);
    ASSERT_EQ(list->GetCount(), 24u);
    EXPECT_EQ(list->GetString(0), "UTF-8 (Default)");
    const int western = FindCodePageEntry(*list, 1252);
    EXPECT_EQ(list->GetString(static_cast<unsigned>(western)), "windows-1252 (Western European)");
    EXPECT_EQ(GetChosenCodePage(*list, western), 1252);
    EXPECT_EQ(GetChosenCodePage(*list, FindCodePageEntry(*list, 936)), 936);
    EXPECT_EQ(FindCodePageEntry(*list, 437), 0) << "not offered: UTF-8";
    EXPECT_EQ(GetChosenCodePage(*list, -1), 65001);

    FillChangeFrequencyCombo(*list);
    ASSERT_EQ(list->GetCount(), 7u);
    EXPECT_EQ(list->GetString(0), "Always");
    EXPECT_EQ(list->GetString(3), "Weekly");
    EXPECT_EQ(list->GetString(6), "Never");

    FillPriorityCombo(*list);
    ASSERT_EQ(list->GetCount(), 11u);
    EXPECT_EQ(list->GetString(0), "0.0");
    EXPECT_EQ(list->GetString(5), "0.5");
    EXPECT_EQ(list->GetString(10), "1.0");
    frame->Destroy();
}

} // namespace

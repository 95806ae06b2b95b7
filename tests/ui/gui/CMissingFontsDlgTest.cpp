#include "document/core/KendrelDoc.h"
#include "ui/gui/CMissingFontsDlg.h"
#include "platform/gui/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>

namespace {

const auto* const g_wx = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment);

TEST(CMissingFontsDlg, ListsEachMissingFaceOnceAndAnswersTheChosenWay)
{
    CMissingFontsDlg dialog(nullptr, {L"Gone Sans", L"Absent Serif", L"Gone Sans"});
    wxListCtrl* list = dialog.GetList();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 0), "Gone Sans");
    EXPECT_EQ(list->GetItemText(1, 0), "Absent Serif");
    EXPECT_EQ(list->GetItemText(1, 1), "Not Available") << "no font manager here can find them";
    EXPECT_EQ(dialog.GetChoice(), KendrelDoc::FONTS_AUTOMATIC);

    wxRadioButton* review = nullptr;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* radio = dynamic_cast<wxRadioButton*>(child); radio && !radio->GetValue())
            review = radio;
    ASSERT_NE(review, nullptr);
    review->SetValue(true);
    EXPECT_EQ(dialog.GetChoice(), KendrelDoc::FONTS_REVIEW);
}

} // namespace

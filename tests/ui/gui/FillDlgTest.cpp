#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "ui/gui/FillDlg.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/spinctrl.h>

#include <cstdlib>

using namespace OrvelGDI;

TEST(FillDlg, ShowsTheFillAndOffersOnlyTheColoursItsKindUses)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    CFillLinear linear;
    linear.Add(CColourIntPair(CRGBColour(0x0000FF), 0));
    linear.Add(CColourIntPair(CRGBColour(0xFF0000), CColourIntPair::kEnd));
    FillDlg dialog(nullptr, FillChoice::Of(&linear, false));
    EXPECT_EQ(dialog.GetTitle(), "Fill");
    EXPECT_EQ(dialog.GetKindBox()->GetStringSelection(), "Linear");
    EXPECT_EQ(dialog.GetKindBox()->GetCount(), 5u) << "no picture to keep";
    EXPECT_EQ(dialog.GetStartColour()->GetColour().GetRGB(), 0x0000FFu);
    EXPECT_TRUE(dialog.GetEndColour()->IsEnabled());
    EXPECT_EQ(dialog.GetStartPercent(), nullptr);

    dialog.SelectKind(FillChoice::kFlat);
    EXPECT_TRUE(dialog.GetStartColour()->IsEnabled());
    EXPECT_FALSE(dialog.GetEndColour()->IsEnabled());
    dialog.GetStartColour()->SetColour(wxColour(0x00, 0x80, 0xFF));
    const FillChoice chosen = dialog.GetChoice();
    EXPECT_EQ(chosen.kind, FillChoice::kFlat);
    EXPECT_EQ(chosen.start, 0xFF8000u);
    dialog.SelectKind(FillChoice::kNone);
    EXPECT_FALSE(dialog.GetStartColour()->IsEnabled());

    CFillBitmap picture;
    FillDlg pictureDialog(nullptr, FillChoice::Of(&picture, false));
    EXPECT_EQ(pictureDialog.GetKindBox()->GetCount(), 6u);
    EXPECT_EQ(pictureDialog.GetChoice().kind, FillChoice::kPicture);
}

TEST(FillDlg, TheTransparencyFormShowsPercentsAndKeepsLevelsLeftAlone)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    const CTransparencyFlat flat(200);
    FillDlg dialog(nullptr, FillChoice::Of(&flat, true));
    EXPECT_EQ(dialog.GetTitle(), "Transparency");
    EXPECT_EQ(dialog.GetKindBox()->GetStringSelection(), "Flat");
    EXPECT_EQ(dialog.GetStartColour(), nullptr);
    EXPECT_EQ(dialog.GetStartPercent()->GetValue(), 22);
    EXPECT_FALSE(dialog.GetEndPercent()->IsEnabled());
    EXPECT_EQ(dialog.GetChoice().start & 0xFF, 200u) << "untouched, the level stays exact";
    dialog.GetStartPercent()->SetValue(60);
    EXPECT_EQ(FillChoice::PercentOfColour(dialog.GetChoice().start), 60);
}

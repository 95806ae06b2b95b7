// The context toolbars and commands of the fill and transparency tools.
#include "FillTestSupport.h"

#include "cmdtargets/ICommandPrompt.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "tools/ContextBarCombo.h"
#include "tools/ContextBarEdit.h"
#include "tools/ContextToolBar.h"

using namespace OrvelGDI;
using vt::test::FillScene;

namespace {

CFillLinear TwoStops(FillScene& s)
{
    return vt::test::Across<CFillLinear>(s, {{0xFF0000, 0}, {0x0000FF, 10000}});
}

// The bar's control ids, 0 before each that starts a group.
std::vector<uint32_t> BarIds(FillScene& s)
{
    std::vector<uint32_t> ids;
    for (const ContextBarControl& c : s.d.Tools().GetContextToolBar().GetControls()) {
        if (c.beginGroup)
            ids.push_back(0);
        ids.push_back(c.id);
    }
    return ids;
}

bool Enabled(FillScene& s, uint32_t id)
{
    struct Probe : CCmdUI {
        using CCmdUI::CCmdUI;
        void Enable(bool on) override { enabled = on; }
        bool enabled = false;
    } probe(id);
    s.tool->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe);
    return probe.enabled;
}

} // namespace

TEST(FillToolCommands, TheFillToolsBarShowsTheControlsOfTheEditedKind)
{
    CFillSolid red(CRGBColour(0x0000FF));
    FillScene s(false, &red);
    EXPECT_EQ(BarIds(s), (std::vector<uint32_t>{40545, 0, 40550, 0, 40548}));

    s.shape->SetBrushFill(TwoStops(s));
    s.tool->SyncEditor();
    EXPECT_EQ(BarIds(s), (std::vector<uint32_t>{40545, 0, 40550, 0, 40547, 40549, 0, 40553}));
    // The handle colours are popups of scheme and palette colours and the colour dialog.
    const ContextBarControl* start = s.d.Tools().GetContextToolBar().Find(FillEditTool::kCmdStartColour);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->type, ContextBarControl::kPopup);
    EXPECT_EQ(start->userFlags & 4u, 0u);

    auto picture = std::make_shared<CLtBitmap>();
    picture->Create(20, 10, 24);
    CFillBitmap bitmap;
    bitmap.SetBitmap(picture);
    s.shape->SetBrushFill(bitmap);
    s.tool->SyncEditor();
    EXPECT_EQ(BarIds(s), (std::vector<uint32_t>{40545, 0, 40550, 0, 40551, 40552}));
    EXPECT_EQ(s.tool->GetFillTypeIndex(), 4) << "the combo shows \"Bitmap\"";
}

TEST(FillToolCommands, TheTransparencyToolsBarShowsOpacitiesOfTheStops)
{
    FillScene s(true);
    s.shape->SetBrushTransparency(CTransparencyFlat(128));
    s.tool->SyncEditor();
    EXPECT_EQ(BarIds(s), (std::vector<uint32_t>{41501, 0, 41512, 41509, 41508}));
    auto* trans = static_cast<TransEditTool*>(s.tool);
    EXPECT_EQ(trans->GetOpacityShown(TransEditTool::kCmdOpacity), 50);
    EXPECT_EQ(s.tool->GetFillTypeIndex(), 1) << "\"Solid\" after \"None\"";

    CTransparencyLinear linear;
    linear.RemoveAll();
    linear.Add(CColourIntPair(CMonoColour(255), 0));
    linear.Add(CColourIntPair(CMonoColour(0), 10000));
    linear.SetControls(s.Own({220, 200}), s.Own({380, 200}));
    s.shape->SetBrushTransparency(linear);
    s.tool->SyncEditor();
    EXPECT_EQ(BarIds(s), (std::vector<uint32_t>{41501, 0, 41512, 41507, 41506, 41511, 41510, 0, 41504}));
    EXPECT_EQ(trans->GetOpacityShown(TransEditTool::kCmdStartOpacity), 100);
    EXPECT_EQ(trans->GetOpacityShown(TransEditTool::kCmdEndOpacity), 0);

    // 50 % is stored as intensity 128 and shown again as 50 %.
    EXPECT_TRUE(trans->SetOpacity(TransEditTool::kCmdEndOpacity, 50));
    EXPECT_EQ(s.Stops().back().first, 0x808080u);
    s.tool->SyncEditor();
    EXPECT_EQ(trans->GetOpacityShown(TransEditTool::kCmdEndOpacity), 50);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Object Transparency");
    for (int percent : {0, 1, 33, 99, 100})
        EXPECT_EQ(TransEditTool::ByteToPercent(TransEditTool::PercentToByte(percent)), percent);
}

TEST(FillToolCommands, HandleColoursFollowTheFillKind)
{
    CFillSolid red(CRGBColour(0x0000FF));
    FillScene s(false, &red);
    auto* fill = static_cast<FillEditTool*>(s.tool);
    EXPECT_FALSE(Enabled(s, FillEditTool::kCmdStartColour)) << "a solid fill has no start";
    EXPECT_TRUE(Enabled(s, FillEditTool::kCmdFillColour));
    EXPECT_TRUE(fill->SetHandleColour(FillEditTool::kCmdFillColour, CRGBColour(0x00FF00)));
    EXPECT_EQ(static_cast<const CFillSolid*>(s.Fill())->GetColour().GetRGB(), 0x00FF00u);

    s.shape->SetBrushFill(CFillNone());
    EXPECT_TRUE(fill->SetHandleColour(FillEditTool::kCmdFillColour, CRGBColour(0x123456)));
    ASSERT_TRUE(s.Fill()->IsSolid()) << "an empty fill becomes a solid one";
    EXPECT_EQ(static_cast<const CFillSolid*>(s.Fill())->GetColour().GetRGB(), 0x123456u);

    s.shape->SetBrushFill(TwoStops(s));
    s.tool->SyncEditor();
    EXPECT_TRUE(Enabled(s, FillEditTool::kCmdStartColour));
    EXPECT_EQ(fill->GetHandleColour(FillEditTool::kCmdEndColour)->GetRGB(), 0x0000FFu);
    EXPECT_TRUE(fill->SetHandleColour(FillEditTool::kCmdEndColour, CRGBColour(0x654321)));
    EXPECT_EQ(s.Stops().back().first, 0x654321u);
    EXPECT_EQ(s.Stops().front().first, 0xFF0000u);
}

TEST(FillToolCommands, ChangingTheTypeKeepsColoursAndTheFirstHandles)
{
    FillScene s;
    const CFillLinear linear = TwoStops(s);
    s.shape->SetBrushFill(linear);
    s.tool->SyncEditor();
    EXPECT_FALSE(s.tool->OnFillTypeItem(1)) << "already linear";
    EXPECT_TRUE(s.tool->OnFillTypeItem(2));
    const auto* ellipse = dynamic_cast<const CFillEllipse*>(s.Fill());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->GetControl(0), linear.GetControl(0));
    EXPECT_EQ(ellipse->GetControl(1), linear.GetControl(1));
    EXPECT_EQ(s.Stops(), (std::vector<std::pair<uint32_t, int>>{{0xFF0000, 0}, {0x0000FF, 10000}}));
    EXPECT_FALSE(s.tool->OnFillTypeItem(4)) << "no picture to tile";
    EXPECT_TRUE(dynamic_cast<const CFillEllipse*>(s.Fill()));
    EXPECT_TRUE(s.tool->OnFillTypeItem(0));
    ASSERT_TRUE(s.Fill()->IsSolid());
    EXPECT_EQ(static_cast<const CFillSolid*>(s.Fill())->GetColour().GetRGB(), 0xFF0000u);
}

TEST(FillToolCommands, FittingPlacesTheHandlesOnTheObjectKeepingTheBitmapsAspectWhenAsked)
{
    const CRect square(0, 0, 1000, 1000);
    EXPECT_EQ(BaseFillTransEditTool::GrowToAspect(square, 200, 100), CRect(-500, 0, 1500, 1000));
    EXPECT_EQ(BaseFillTransEditTool::GrowToAspect(square, 100, 200), CRect(0, -500, 1000, 1500));
    EXPECT_EQ(BaseFillTransEditTool::GrowToAspect(CRect(0, 0, 200, 100), 400, 200), CRect(0, 0, 200, 100));

    FillScene s;
    auto picture = std::make_shared<CLtBitmap>();
    picture->Create(200, 100, 24);
    CFillBitmap bitmap;
    bitmap.SetBitmap(picture);
    bitmap.SetControls(s.Own({300, 200}), s.Own({310, 200}), s.Own({300, 190}));
    s.shape->SetBrushFill(bitmap);
    s.tool->SyncEditor();
    s.tool->DoCommand(FillEditTool::kCmdFitToShape);
    const auto* fitted = dynamic_cast<const CFillBitmap*>(s.Fill());
    ASSERT_NE(fitted, nullptr);
    // One tile over the object: centred, its half-axes reaching the edges.
    EXPECT_EQ(s.Client(fitted->GetControl(0)), (CPoint{300, 200}));
    EXPECT_NEAR(s.Client(fitted->GetControl(1)).x, 400, 1);
    const int topFitted = s.Client(fitted->GetControl(2)).y;
    EXPECT_NEAR(topFitted, 150, 1);

    // A square picture on the 200 x 100 object: Max Fit grows the tile to a square.
    auto squarePicture = std::make_shared<CLtBitmap>();
    squarePicture->Create(100, 100, 24);
    CFillBitmap squareFill(*fitted);
    squareFill.SetBitmap(squarePicture);
    s.shape->SetBrushFill(squareFill);
    s.tool->SyncEditor();
    s.tool->DoCommand(FillEditTool::kCmdMaxFitToShape);
    fitted = dynamic_cast<const CFillBitmap*>(s.Fill());
    ASSERT_NE(fitted, nullptr);
    EXPECT_NEAR(s.Client(fitted->GetControl(1)).x, 400, 1);
    EXPECT_NEAR(s.Client(fitted->GetControl(2)).y, 100, 1);
}

TEST(FillToolCommands, TheColourDialogAndThePopupsSetTheHandlesColour)
{
    struct Prompt : ICommandPrompt {
        bool ChoosePictures(bool, PictureChoice&) override { return false; }
        bool ChooseTextFile(std::filesystem::path&) override { return false; }
        bool ChooseColour(uint32_t& colour) override
        {
            offered = colour;
            colour = answer;
            return answer != 0;
        }
        uint32_t offered = 0, answer = 0x00FFFF;
    } prompt;
    SetCommandPrompt(&prompt);
    struct Restore {
        ~Restore() { SetCommandPrompt(nullptr); }
    } restore;
    FillScene s;
    s.shape->SetBrushFill(TwoStops(s));
    s.tool->SyncEditor();
    s.tool->DoCommand(FillEditTool::kCmdStartColour);
    EXPECT_EQ(prompt.offered, 0xFF0000u) << "the dialog starts from the handle's colour";
    EXPECT_EQ(s.Stops().front().first, 0x00FFFFu);

    auto* fill = static_cast<FillEditTool*>(s.tool);
    const CRGBColour picked(0x0000AA);
    EXPECT_TRUE(fill->OnPopupColour(FillEditTool::kCmdEndColour, &picked));
    EXPECT_EQ(s.Stops().back().first, 0x0000AAu);
    EXPECT_FALSE(fill->OnPopupColour(41197, &picked)) << "another control's popup";
    prompt.answer = 0;
    EXPECT_FALSE(fill->OnPopupColour(FillEditTool::kCmdEndColour, nullptr)) << "cancelled";
    EXPECT_EQ(s.Stops().back().first, 0x0000AAu);
}

namespace {

template <class T>
T* BarControl(FillScene& s, uint32_t id)
{
    ContextBarControl* control = s.d.Tools().GetContextToolBar().Find(id);
    return control ? dynamic_cast<T*>(control->custom.get()) : nullptr;
}

} // namespace

TEST(FillToolCommands, TheTypeListAndTheOpacityBoxesOfTheBarDriveTheTools)
{
    {
        FillScene s;
        s.shape->SetBrushFill(TwoStops(s));
        s.tool->SyncEditor();
        auto* type = BarControl<ContextBarCombo>(s, FillEditTool::kCmdFillType);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetItems(), (std::vector<std::wstring>{L"Solid", L"Linear", L"Ellipse", L"Conical", L"Bitmap"}));
        EXPECT_EQ(type->GetCurrent(), 1);
        EXPECT_FALSE(type->Select(1)) << "the kind shown already";
        EXPECT_FALSE(type->Select(7));
        EXPECT_TRUE(type->Select(2));
        EXPECT_TRUE(dynamic_cast<const CFillEllipse*>(s.Fill()));
        // The bar was laid out again for the new editor; its list shows the new kind.
        auto* relaid = BarControl<ContextBarCombo>(s, FillEditTool::kCmdFillType);
        ASSERT_NE(relaid, nullptr);
        EXPECT_EQ(relaid->GetCurrent(), 2);
    }
    {
        FillScene s(true);
        s.shape->SetBrushTransparency(CTransparencyFlat(128));
        s.tool->SyncEditor();
        auto* opacity = BarControl<ContextBarEdit>(s, TransEditTool::kCmdOpacity);
        ASSERT_NE(opacity, nullptr);
        EXPECT_EQ(opacity->GetText(), L"50%");
        ASSERT_TRUE(opacity->Enter(L"25 %"));
        EXPECT_EQ(static_cast<TransEditTool*>(s.tool)->GetOpacityShown(TransEditTool::kCmdOpacity), 25);
        EXPECT_EQ(s.Stack().GetUndo(0), L"Object Transparency");
        auto* label = BarControl<ContextBarLabel>(s, TransEditTool::kLabelOpacity);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), L"Opacity:");
    }
}

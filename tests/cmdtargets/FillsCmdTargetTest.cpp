#include "TargetTestSupport.h"

#include "attributes/tables/AppFillTables.h"
#include "attributes/tables/DocFillTableSolid.h"
#include "attributes/tables/RegisterFillTableClasses.h"
#include "cmdtargets/FillsCmdTarget.h"
#include "cmdtargets/ICommandPrompt.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "ui/FillChoice.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::BoundTarget;

namespace {

struct ColourPrompt : ICommandPrompt {
    bool ChoosePictures(bool, PictureChoice&) override { return false; }
    bool ChooseTextFile(std::filesystem::path&) override { return false; }
    bool ChooseColour(uint32_t& colour) override
    {
        offered = colour;
        colour = chosen;
        return answer;
    }
    uint32_t chosen = 0x0000FF;
    uint32_t offered = 0;
    bool answer = true;
};

struct FillsFixture : BoundTarget<FillsCmdTarget> {
    FillsFixture()
    {
        SetCommandPrompt(&prompt);
        shape = doc.AddShape(0, CRect(0, 0, 10000, 10000));
        shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00)));
    }
    ~FillsFixture() { SetCommandPrompt(nullptr); }
    static uint32_t ColourOf(const OrvelGDI::CFill* fill)
    {
        const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(fill);
        return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu;
    }
    ColourPrompt prompt;
    QuickShape* shape = nullptr;
};

} // namespace

TEST(FillsCmdTarget, ColourButtonsColourTheSelectionUndoably)
{
    FillsFixture f;
    f.Select({f.shape});
    EXPECT_TRUE(f.Update(FillsCmdTarget::ID_COLOUR_FILL).enabled);
    f.Run(FillsCmdTarget::ID_COLOUR_FILL);
    EXPECT_EQ(f.prompt.offered, 0x00FF00u) << "the picker starts from the current colour";
    EXPECT_EQ(FillsFixture::ColourOf(f.shape->GetBrushFill()), 0x0000FFu);
    f.doc.Stack().Undo();
    EXPECT_EQ(FillsFixture::ColourOf(f.shape->GetBrushFill()), 0x00FF00u);

    f.prompt.answer = false;
    f.Run(FillsCmdTarget::ID_COLOUR_FILL);
    EXPECT_EQ(FillsFixture::ColourOf(f.shape->GetBrushFill()), 0x00FF00u) << "cancelled";
}

TEST(FillsCmdTarget, WithNothingSelectedColoursBecomeDefaults)
{
    FillsFixture f;
    struct Case {
        uint32_t id;
        bool enabled;
        const wchar_t* setting;
    };
    const Case cases[] = {
        {FillsCmdTarget::ID_COLOUR_LINE, true, L"DefaultPenFill"},
        {FillsCmdTarget::ID_COLOUR_FILL, true, L"DefaultBrushFill"},
        {FillsCmdTarget::ID_COLOUR_TEXT, false, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.Update(c.id).enabled, c.enabled) << c.id;
        f.doc.log.Take();
        f.Run(c.id);
        if (!c.setting) {
            EXPECT_TRUE(f.doc.log.Take().empty());
            continue;
        }
        const CObject* stored = nullptr;
        ASSERT_TRUE(f.doc.doc.GetDocSettings().GetConst(c.setting, stored)) << c.id;
        EXPECT_EQ(FillsFixture::ColourOf(dynamic_cast<const OrvelGDI::CFill*>(stored)), 0x0000FFu);
        EXPECT_EQ(f.doc.log.Take(), std::vector<int>{FillsCmdTarget::kHintDefaultsChanged});
    }
    EXPECT_EQ(f.doc.Stack().GetSize(), 0) << "defaults are no undo step";
}

TEST(FillsCmdTarget, FillModeFollowsTheSelection)
{
    FillsFixture f;
    f.Select({});
    EXPECT_FALSE(f.Update(FillsCmdTarget::ID_FILL_WINDING).enabled);
    f.Select({f.shape});
    ASSERT_TRUE(f.Update(FillsCmdTarget::ID_FILL_WINDING).enabled);
    f.Run(FillsCmdTarget::ID_FILL_WINDING);
    EXPECT_EQ(f.Update(FillsCmdTarget::ID_FILL_WINDING).check, 1);
    EXPECT_EQ(f.Update(FillsCmdTarget::ID_FILL_ALTERNATE).check, 0);
    f.Run(FillsCmdTarget::ID_FILL_ALTERNATE);
    EXPECT_EQ(f.Update(FillsCmdTarget::ID_FILL_ALTERNATE).check, 1);
}

TEST(FillsCmdTarget, ADroppedFillGoesToTheObjectUnderThePointOnly)
{
    FillsFixture f;
    auto* parked = new QuickShape();
    parked->InitialiseInRect(CRect(-500000, 0, -400000, 100000));
    f.doc.doc.GetModeSpread()->GetTopLayer()->AppendChild(parked);
    f.Select({f.shape});
    const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(0x0000FF));
    EXPECT_FALSE(f.target.DropFill(red, CPoint(-900000, 50000))) << "empty pasteboard";
    ASSERT_TRUE(f.target.DropFill(red, CPoint(-450000, 50000)));
    EXPECT_EQ(FillsFixture::ColourOf(parked->GetBrushFill()), 0x0000FFu);
    EXPECT_EQ(FillsFixture::ColourOf(f.shape->GetBrushFill()), 0x00FF00u) << "the selection is not the target";
    f.doc.Stack().Undo();
    EXPECT_NE(FillsFixture::ColourOf(parked->GetBrushFill()), 0x0000FFu);
}

TEST(TransCmdTarget, TransparencyGoesToTheSelectionAsOneStep)
{
    BoundTarget<TransCmdTarget> f;
    QuickShape* shape = f.doc.AddShape(0, CRect(0, 0, 10000, 10000));
    const OrvelGDI::CTransparencyFlat half(128);
    EXPECT_FALSE(f.target.ApplyTransparency(half, 0)) << "nothing selected";
    f.Select({shape});
    ASSERT_TRUE(f.target.ApplyTransparency(half, 0));
    ASSERT_NE(shape->GetBrushTransparency(), nullptr);
    EXPECT_TRUE(*shape->GetBrushTransparency() == half);
    f.doc.Stack().Undo();
    EXPECT_FALSE(shape->GetBrushTransparency() && *shape->GetBrushTransparency() == half);
}

namespace {

// Answers the Fill and Transparency dialogs by changing what they were given.
struct FillDialogPrompt : vt::test::CancellingPrompt {
    bool EditFill(FillChoice& choice) override
    {
        offered.push_back(choice);
        if (!edit)
            return false;
        edit(choice);
        return true;
    }
    std::function<void(FillChoice&)> edit;
    std::vector<FillChoice> offered;
};

} // namespace

TEST(FillsCmdTarget, TheFillDialogStartsFromTheSelectionsFillAndAppliesItsChoiceAsOneStep)
{
    BoundTarget<FillsCmdTarget> f;
    FillDialogPrompt prompt;
    vt::test::PromptScope scope(&prompt);
    QuickShape* shape = f.doc.AddShape(0, CRect(0, 0, 10000, 10000));
    shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00)));
    EXPECT_FALSE(f.Update(FillsCmdTarget::ID_FILL_DIALOG).enabled) << "nothing selected";
    f.Select({shape});
    ASSERT_TRUE(f.Update(FillsCmdTarget::ID_FILL_DIALOG).enabled);

    const int steps = f.doc.Stack().GetSize();
    f.Run(FillsCmdTarget::ID_FILL_DIALOG);
    ASSERT_EQ(prompt.offered.size(), 1u);
    EXPECT_FALSE(prompt.offered[0].IsTransparency());
    EXPECT_EQ(prompt.offered[0].kind, FillChoice::kFlat);
    EXPECT_EQ(prompt.offered[0].start, 0x00FF00u);
    EXPECT_EQ(f.doc.Stack().GetSize(), steps) << "cancelled";

    prompt.edit = [](FillChoice& choice) {
        choice.kind = FillChoice::kLinear;
        choice.start = 0x0000FF;
        choice.end = 0xFF0000;
    };
    f.Run(FillsCmdTarget::ID_FILL_DIALOG);
    const auto* blend = dynamic_cast<const OrvelGDI::CFillLinear*>(shape->GetBrushFill());
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->GetAt(0).GetColour().GetRGB(), 0x0000FFu);
    EXPECT_EQ(f.doc.Stack().GetSize(), steps + 1);
    f.doc.Stack().Undo();
    EXPECT_TRUE(shape->GetBrushFill()->IsSolid());
}

TEST(TransCmdTarget, TheTransparencyDialogEditsTheObjectsTransparency)
{
    BoundTarget<TransCmdTarget> f;
    FillDialogPrompt prompt;
    vt::test::PromptScope scope(&prompt);
    QuickShape* shape = f.doc.AddShape(0, CRect(0, 0, 10000, 10000));
    EXPECT_FALSE(f.Update(TransCmdTarget::ID_TRANSPARENCY_DIALOG).enabled) << "nothing selected";
    f.Select({shape});
    ASSERT_TRUE(f.Update(TransCmdTarget::ID_TRANSPARENCY_DIALOG).enabled);
    prompt.edit = [](FillChoice& choice) {
        choice.kind = FillChoice::kFlat;
        choice.start = FillChoice::ColourOfPercent(50);
    };
    f.Run(TransCmdTarget::ID_TRANSPARENCY_DIALOG);
    ASSERT_EQ(prompt.offered.size(), 1u);
    EXPECT_TRUE(prompt.offered[0].IsTransparency());
    const auto* flat = dynamic_cast<const OrvelGDI::CTransparencyFlat*>(shape->GetBrushTransparency());
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetLevel(), 127);

    // Opened again it shows what it set.
    f.Run(TransCmdTarget::ID_TRANSPARENCY_DIALOG);
    ASSERT_EQ(prompt.offered.size(), 2u);
    EXPECT_EQ(prompt.offered[1].kind, FillChoice::kFlat);
    EXPECT_EQ(FillChoice::PercentOfColour(prompt.offered[1].start), 50);
}

TEST(FillsCmdTarget, AddFillToStudioTakesNewColoursAndGradientsUnplaced)
{
    RegisterFillTableClasses();
    FillsFixture f;
    f.doc.doc.EnsureKeyedObject(L"ColourTable");
    DocFillTableSolid* palette = DocFillTableSolid::Of(f.doc.doc);
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(f.Update(FillsCmdTarget::ID_ADD_FILL_TO_STUDIO).enabled) << "nothing selected";
    f.Select({f.shape});
    ASSERT_TRUE(f.Update(FillsCmdTarget::ID_ADD_FILL_TO_STUDIO).enabled);
    f.Run(FillsCmdTarget::ID_ADD_FILL_TO_STUDIO);
    EXPECT_GE(palette->Find(*f.shape->GetBrushFill()), 0);
    EXPECT_FALSE(f.Update(FillsCmdTarget::ID_ADD_FILL_TO_STUDIO).enabled) << "a colour the palette holds";

    // A blend across the object's width goes to the gallery in the standard frame.
    QuickShape* blended = f.doc.AddShape(0, CRect(20000, 10000, 40000, 30000));
    const CRect box = blended->GetBBox(true);
    OrvelGDI::CFillLinear blend;
    blend.SetControls({double(box.left), double(box.CenterPoint().y)}, {double(box.right), double(box.CenterPoint().y)});
    blended->SetBrushFill(blend);
    QuickShape* clear = f.doc.AddShape(0, CRect(0, 40000, 5000, 45000));
    clear->SetBrushFill(OrvelGDI::CFillNone());
    const struct {
        DrawObject* object;
        bool enabled;
    } cases[] = {{blended, true}, {clear, false}};
    for (const auto& c : cases) {
        f.Select({c.object});
        EXPECT_EQ(f.Update(FillsCmdTarget::ID_ADD_FILL_TO_STUDIO).enabled, c.enabled);
    }
    AppFillTableLinear& gallery = AppFillTableLinear::GetInstance();
    const int before = gallery.GetCount();
    f.Select({blended});
    f.Run(FillsCmdTarget::ID_ADD_FILL_TO_STUDIO);
    ASSERT_EQ(gallery.GetCount(), before + 1);
    const auto* added = dynamic_cast<const OrvelGDI::CFillLinear*>(gallery.GetFill(gallery.GetCount() - 1));
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->GetControlCount(), 2u);
    const O2DDblPoint ends[] = {{0, 500}, {1000, 500}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(added->GetControl(i).x, ends[i].x, 1e-6) << i;
        EXPECT_NEAR(added->GetControl(i).y, ends[i].y, 1e-6) << i;
    }
    gallery.RemoveFill(gallery.GetCount() - 1);
}

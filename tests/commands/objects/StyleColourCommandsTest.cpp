// Object styles and colours: leaving and taking styles, colour mappings of
// pictures and colour replacement, each compared whole before, after the
// first run, after undo and after redo.
#include "../SameSaved.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "commands/objects/ColourMapperCmd.h"
#include "commands/objects/ColourReplaceCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/ObStyleCmd.h"
#include "commands/objects/ObjectStyleApplyCmd.h"
#include "commands/objects/ObjectStyleDetachCmd.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/GroupObject.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "TestBitmap.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::Bitmap;
using vt::test::CmdDoc;

namespace {

Kernel::CPtr<ObStyle> StyleWith(std::initializer_list<uint32_t> ids)
{
    Kernel::CPtr<ObStyle> style(new ObStyle());
    for (uint32_t id : ids)
        style->GetAttBools().Add(id);
    return style;
}

struct StyleScene {
    CmdDoc d{1};
    QuickShape* a = d.AddShape(0, CRect(10000, 10000, 40000, 30000));
    QuickShape* b = d.AddShape(0, CRect(60000, 20000, 80000, 60000));
    QuickShape* c = d.AddShape(0, CRect(100000, 5000, 150000, 25000));
    Kernel::CPtr<ObStyle> fillStyle = StyleWith({ObStyle::kObjectFill});
    Kernel::CPtr<ObStyle> lineStyle = StyleWith({ObStyle::kLineFill, ObStyle::kLineTransparency});
    GroupObject* group = nullptr;
    // a and b grouped; a follows the fill style, b the line style, c none.
    StyleScene()
    {
        a->SetObjectStyle(fillStyle.get());
        b->SetObjectStyle(lineStyle.get());
        Selection both = d.Select({a, b});
        d.Run(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), both);
        group = dynamic_cast<GroupObject*>(a->GetParent());
        d.Stack().Clear();
    }
};

// Runs the command, then undoes and redoes it twice; the document must be
// whole each time and the row's checks hold after every redo.
void RunWhole(StyleScene& s, Kernel::CPtr<SelectionCmd> command, Selection selection,
              const std::function<void()>& checkDone, const std::function<void()>& checkUndone)
{
    const std::string before = s.d.Saved();
    s.d.Run(command, selection);
    const std::string after = s.d.Saved();
    checkDone();
    ASSERT_EQ(s.d.Stack().GetSize(), 1);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before)) << "undo, round " << round;
        checkUndone();
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after)) << "redo, round " << round;
        checkDone();
    }
}

} // namespace

TEST(StyleCommands, DetachLeavesOnlyStylesThatDefineTheAttribute)
{
    const struct {
        const char* name;
        std::function<ObjectStyleDetachCmd*()> make;
        bool aLeaves, bLeaves;
    } rows[] = {
        {"fill", [] { const int id = ObStyle::kObjectFill; return new ObjectStyleDetachCmd(&id); }, true, false},
        {"line transparency", [] { const int id = ObStyle::kLineTransparency; return new ObjectStyleDetachCmd(&id); },
         false, true},
        {"a set of fill and line", [] {
             ObStyleAttBools set;
             set.Add(ObStyle::kObjectFill);
             set.Add(ObStyle::kLineFill);
             return new ObjectStyleDetachCmd(set);
         }, true, true},
        {"all", [] { return new ObjectStyleDetachCmd(true); }, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StyleScene s;
        Kernel::CPtr<SelectionCmd> command(row.make());
        // The group is selected: its members are reached through it.
        RunWhole(
            s, command, s.d.Select({s.group, s.c}),
            [&] {
                EXPECT_EQ(s.a->GetObjectStyle(), row.aLeaves ? nullptr : s.fillStyle.get());
                EXPECT_EQ(s.b->GetObjectStyle(), row.bLeaves ? nullptr : s.lineStyle.get());
                EXPECT_EQ(s.c->GetObjectStyle(), nullptr);
            },
            [&] {
                EXPECT_EQ(s.a->GetObjectStyle(), s.fillStyle.get());
                EXPECT_EQ(s.b->GetObjectStyle(), s.lineStyle.get());
                EXPECT_EQ(s.c->GetObjectStyle(), nullptr) << "an object without style stays without";
            });
    }
}

TEST(StyleCommands, RedoDoesNotRecordAgain)
{
    StyleScene s;
    ObjectStyleDetacher detacher(true);
    Selection selection = s.d.Select({s.group});
    detacher.Detach(selection, true);
    EXPECT_EQ(detacher.GetRecordedCount(), 3u);
    detacher.Restore(selection);
    EXPECT_EQ(s.a->GetObjectStyle(), s.fillStyle.get());
    detacher.Detach(selection, false);
    EXPECT_EQ(detacher.GetRecordedCount(), 3u);
    EXPECT_EQ(s.b->GetObjectStyle(), nullptr);
}

TEST(StyleCommands, StyleSwapActsOnOneObjectOnly)
{
    StyleScene s;
    Kernel::CPtr<ObStyle> other = StyleWith({ObStyle::kBorder});
    RunWhole(
        s, Kernel::CPtr<SelectionCmd>(new ObStyleCmd(other.get())), s.d.Select({s.c}),
        [&] { EXPECT_EQ(s.c->GetObjectStyle(), other.get()); },
        [&] { EXPECT_EQ(s.c->GetObjectStyle(), nullptr); });

    // Two objects: nothing changes on do, undo or redo.
    StyleScene t;
    const std::string before = t.d.Saved();
    Selection two = t.d.Select({t.a, t.c});
    t.d.Run(Kernel::CPtr<SelectionCmd>(new ObStyleCmd(other.get())), two);
    EXPECT_TRUE(vt::test::SameSaved(t.d.Saved(), before));
    ASSERT_TRUE(t.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(t.d.Saved(), before));
    ASSERT_TRUE(t.d.Stack().Redo());
    EXPECT_EQ(t.a->GetObjectStyle(), t.fillStyle.get());
    EXPECT_EQ(t.c->GetObjectStyle(), nullptr);
}

TEST(StyleCommands, ApplyingAStyleIsOneUndoStep)
{
    StyleScene s;
    Kernel::CPtr<ObStyle> red(new ObStyle());
    const OrvelGDI::CFillSolid redFill{OrvelGDI::CRGBColour(0x0000FF)};
    red->SetAtt(std::make_unique<ObStyleAtt_BrushFill>(&redFill), true);
    RunWhole(
        s, Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(red.get(), 0)), s.d.Select({s.c}),
        [&] {
            ASSERT_NE(s.c->GetObjectStyle(), nullptr);
            EXPECT_EQ(s.c->GetObjectStyle()->GetStyleItemId(), red->GetStyleItemId());
            EXPECT_TRUE(*s.c->GetBrushFill() == OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x0000FF)));
        },
        [&] { EXPECT_EQ(s.c->GetObjectStyle(), nullptr); });

    // Without a style: an empty step.
    StyleScene t;
    const std::string before = t.d.Saved();
    Selection one = t.d.Select({t.c});
    t.d.Run(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(nullptr, 0)), one);
    EXPECT_TRUE(vt::test::SameSaved(t.d.Saved(), before));
}

namespace {

OrvelGDI::CColourMapper Mapper(OrvelGDI::COLORREF from, OrvelGDI::COLORREF to)
{
    OrvelGDI::CColourMapper mapper;
    mapper.Add(OrvelGDI::CRGBColour(from), OrvelGDI::CRGBColour(to));
    return mapper;
}

} // namespace

TEST(ColourCommands, MappingGivenAndTakenAway)
{
    RegisterPictureClasses();
    const OrvelGDI::CColourMapper first = Mapper(0x0000FF, 0xFF0000);
    const OrvelGDI::CColourMapper second = Mapper(0x00FF00, 0x000000);
    const struct {
        const char* name;
        const OrvelGDI::CColourMapper* had;
        const OrvelGDI::CColourMapper* given;
    } rows[] = {
        {"given to a plain picture", nullptr, &first},
        {"replaced", &first, &second},
        {"taken away", &first, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StyleScene s;
        Kernel::CPtr<OrvelGDI::BitmapResource> resource = Bitmap(20, 20);
        auto* picture = new BitmapObject(resource.get());
        s.d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
        picture->RecalcBounds();
        picture->SetColourMapper(row.had);
        s.d.log.Take();
        const auto same = [](const OrvelGDI::CColourMapper* a, const OrvelGDI::CColourMapper* b) {
            return a && b ? a->IsEqual(*b) : a == b;
        };
        RunWhole(
            s, Kernel::CPtr<SelectionCmd>(new ColourMapperCmd(row.given)), s.d.Select({picture}),
            [&] { EXPECT_TRUE(same(picture->GetColourMapper(), row.given)); },
            [&] { EXPECT_TRUE(same(picture->GetColourMapper(), row.had)); });
        const std::vector<int> hints = s.d.log.Take();
        EXPECT_GE(std::count(hints.begin(), hints.end(), 38), 5) << "every run tells the views";
    }
}

TEST(ColourCommands, MappingLeavesAnythingButOnePictureAlone)
{
    RegisterPictureClasses();
    StyleScene s;
    Kernel::CPtr<OrvelGDI::BitmapResource> resource = Bitmap(20, 20);
    auto* p = new BitmapObject(resource.get());
    auto* q = new BitmapObject(resource.get());
    s.d.PageSpread(0)->GetTopLayer()->AppendChild(p);
    s.d.PageSpread(0)->GetTopLayer()->AppendChild(q);
    const OrvelGDI::CColourMapper mapper = Mapper(0x0000FF, 0xFF0000);
    for (Selection selection : {s.d.Select({p, q}), s.d.Select({s.c})}) {
        const std::string before = s.d.Saved();
        s.d.Run(Kernel::CPtr<SelectionCmd>(new ColourMapperCmd(&mapper)), selection);
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
        EXPECT_EQ(p->GetColourMapper(), nullptr);
    }
}

TEST(ColourCommands, ReplacementKeepsTintsAndUndoTurnsColoursBack)
{
    StyleScene s;
    const OrvelGDI::CRGBColour red(0x0000FF), tintedRed(0x0000FF, {}, 40), blue(0xFF0000), green(0x00FF00);
    s.c->SetBrushFill(OrvelGDI::CFillSolid(tintedRed));
    s.c->SetPenFill(OrvelGDI::CFillSolid(red));
    s.a->SetBrushFill(OrvelGDI::CFillSolid(green));
    auto* command = new ColourReplaceCmd();
    command->AddReplacement(&red, &blue);
    command->AddReplacement(&tintedRed, &blue);
    command->AddReplacement(&green, nullptr); // ignored
    const auto colourOf = [](const OrvelGDI::CFill* fill) {
        auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(fill);
        return solid ? &solid->GetColour() : nullptr;
    };
    RunWhole(
        s, Kernel::CPtr<SelectionCmd>(command), s.d.Select({s.c, s.group}),
        [&] {
            ASSERT_NE(colourOf(s.c->GetBrushFill()), nullptr);
            EXPECT_EQ(colourOf(s.c->GetBrushFill())->GetUntintedRGB(), 0xFF0000u);
            EXPECT_EQ(colourOf(s.c->GetBrushFill())->GetTint(), 40) << "the tint stays";
            EXPECT_EQ(colourOf(s.c->GetPenFill())->GetUntintedRGB(), 0xFF0000u);
            EXPECT_EQ(colourOf(s.a->GetBrushFill())->GetUntintedRGB(), 0x00FF00u) << "a pair without a colour is ignored";
        },
        [&] {
            EXPECT_EQ(colourOf(s.c->GetBrushFill())->GetUntintedRGB(), 0x0000FFu);
            EXPECT_EQ(colourOf(s.c->GetBrushFill())->GetTint(), 40);
        });
}

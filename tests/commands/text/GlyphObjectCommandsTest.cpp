// Objects anchored in text: their anchoring settings changed, and the
// anchored object replaced, each done, undone and redone.
#include "../CommandTestDoc.h"

#include "commands/CmdHints.h"
#include "commands/text/GlyphObjectCmd.h"
#include "commands/text/ReplaceGlyphObjectCmd.h"
#include "text/GlyphObject.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct GlyphScene {
    GlyphScene()
    {
        auto shape = std::make_unique<QuickShape>();
        shape->InitialiseInRect(CRect(0, 0, 20000, 10000));
        WrapOutline wrap = shape->GetWrapOutline();
        wrap.SetDistances(100, 200, 300, 400);
        shape->SetWrapOutline(wrap);
        object = shape.get();
        glyph = Kernel::CPtr<GlyphObject>(new GlyphObject(std::move(shape), &d.doc));
    }
    CmdDoc d{1};
    DrawObject* object = nullptr;
    Kernel::CPtr<GlyphObject> glyph;
};

AnchoredObjectSettings InlineScaled()
{
    AnchoredObjectSettings settings;
    settings.isFloating = false;
    settings.isInlineScale = true;
    settings.inlineScale = 150.0;
    return settings;
}

} // namespace

TEST(GlyphObjectCommand, UndoGivesTheSettingsBackAndTheSizeOnlyAfterAChangeToInlineScaled)
{
    AnchoredObjectSettings floating;
    floating.h.align = AnchoredObjectSettings::INSIDE_RIGHT;
    struct Case {
        const char* name;
        AnchoredObjectSettings settings;
        bool sizeBack;
    } const cases[] = {{"floating to inline scaled", InlineScaled(), true}, {"another float", floating, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlyphScene s;
        const AnchoredObjectSettings old = s.glyph->GetSettings();
        const CRect box = s.object->GetBaseBBox(true);
        Selection selection(&s.d.doc, s.object);
        s.d.Run(Kernel::CPtr<SelectionCmd>(new GlyphObjectCmd(s.glyph.get(), nullptr, c.settings)), selection);
        EXPECT_EQ(s.d.Stack().GetUndo(0), L"Edit Attached Object");
        EXPECT_EQ(s.glyph->GetSettings().isFloating, c.settings.isFloating);
        EXPECT_EQ(s.glyph->GetSettings().h.align, c.settings.h.align);
        // The dialog's scaling, and new distances from text.
        s.object->Transform(O2DLtScale(0.5, 0.5));
        WrapOutline wrap = s.object->GetWrapOutline();
        wrap.SetDistances(0, 0, 0, 0);
        s.object->SetWrapOutline(wrap);
        s.object->InvalidateBounds();
        const CRect scaled = s.object->GetBaseBBox(true);
        ASSERT_NE(scaled.Size(), box.Size());
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(s.d.Stack().Undo());
            EXPECT_EQ(s.glyph->GetSettings().isFloating, old.isFloating);
            EXPECT_EQ(s.glyph->GetSettings().h.align, old.h.align);
            s.object->InvalidateBounds();
            const CRect now = s.object->GetBaseBBox(true);
            EXPECT_EQ(now.Size(), c.sizeBack ? box.Size() : scaled.Size());
            EXPECT_EQ(s.object->GetWrapOutline().GetBorders(), c.sizeBack ? CRect(100, 200, 300, 400) : CRect());
            ASSERT_TRUE(s.d.Stack().Redo());
            EXPECT_EQ(s.glyph->GetSettings().isInlineScale, c.settings.isInlineScale);
        }
    }
}

TEST(ReplaceGlyphObjectCommand, EachRunExchangesTheAnchoredObject)
{
    GlyphScene s;
    auto replacement = std::make_unique<QuickShape>();
    replacement->InitialiseInRect(CRect(0, 0, 5000, 5000));
    DrawObject* next = replacement.get();
    s.d.Run(Kernel::CPtr<DocumentCmd>(
        new ReplaceGlyphObjectCmd(nullptr, nullptr, s.glyph.get(), std::move(replacement), L"Replace Object")));
    EXPECT_EQ(s.d.Stack().GetUndo(0), L"Replace Object");
    EXPECT_EQ(s.glyph->GetObject(), next);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.glyph->GetObject(), s.object);
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(s.glyph->GetObject(), next);
    }
    // The object out of the text goes with the command (a leak check under
    // the sanitizers).
    s.d.Stack().Clear();
    EXPECT_EQ(s.glyph->GetObject(), next);
}

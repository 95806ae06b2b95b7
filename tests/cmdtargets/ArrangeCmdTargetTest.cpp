#include "TargetTestSupport.h"

#include "cmdtargets/ArrangeCmdTarget.h"
#include "document/Layer.h"
#include "commands/pages/LayerCmd.h"
#include "document/LayerInfo.h"
#include "document/core/IDocumentPrompt.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/LogoObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "text/GlyphObject.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

struct ArrangeFixture : BoundTarget<ArrangeCmdTarget> {
    ArrangeFixture()
    {
        a = doc.AddShape(0, CRect(0, 0, 1000, 1000));
        b = doc.AddShape(0, CRect(2000, 0, 3000, 1000));
        c = doc.AddShape(0, CRect(4000, 0, 5000, 1000));
    }
    Layer* TopLayer() { return doc.PageSpread(0)->GetTopLayer(); }
    // A new container on the top layer holding the object, with the user's
    // answers recorded while the fixture lives.
    template <class Container>
    Container* Contain(DrawObject* object)
    {
        SetDocumentPrompt(&prompt);
        auto* container = new Container();
        TopLayer()->AppendChild(container);
        object->Unlink();
        container->AppendChild(object);
        return container;
    }
    ~ArrangeFixture() { SetDocumentPrompt(nullptr); }
    vt::test::RecordingPrompt prompt;
    std::vector<DrawObject*> Order()
    {
        std::vector<DrawObject*> order;
        for (Tree* t = TopLayer()->GetFirstChild(); t; t = t->GetNextSibling())
            order.push_back(DrawObject::AsDrawObject(t));
        return order;
    }
    QuickShape* a = nullptr;
    QuickShape* b = nullptr;
    QuickShape* c = nullptr;
};

} // namespace

TEST(ArrangeCmdTarget, StackingOrderCommandsAreUndoable)
{
    ArrangeFixture f;
    f.Select({f.a});
    struct Case {
        uint32_t id;
        std::vector<DrawObject*> order;
    };
    const Case cases[] = {
        {ArrangeCmdTarget::ID_BRING_TO_FRONT, {f.b, f.c, f.a}},
        {ArrangeCmdTarget::ID_FORWARD_ONE, {f.b, f.a, f.c}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(f.Update(c.id).enabled);
        f.Run(c.id);
        EXPECT_EQ(f.Order(), c.order) << c.id;
        f.doc.Stack().Undo();
        EXPECT_EQ(f.Order(), (std::vector<DrawObject*>{f.a, f.b, f.c})) << c.id;
    }
    f.Select({f.c});
    f.Run(ArrangeCmdTarget::ID_SEND_TO_BACK);
    EXPECT_EQ(f.Order(), (std::vector<DrawObject*>{f.c, f.a, f.b}));
    f.Select({});
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_SEND_TO_BACK).enabled);
}

TEST(ArrangeCmdTarget, SendToLayerCountsFromTheTopLayer)
{
    ArrangeFixture f;
    Spread* spread = f.doc.PageSpread(0);
    const int before = spread->GetLayerCount();
    Layer* below = spread->GetLayer(before - 1);
    auto* middle = new Layer(std::make_shared<LayerInfo>(L"Middle"));
    auto* top = new Layer(std::make_shared<LayerInfo>(L"Top"));
    below->InsertAfter(middle);
    middle->InsertAfter(top);
    ASSERT_EQ(spread->GetLayerCount(), before + 2);
    f.Select({f.a});
    const uint32_t first = ArrangeCmdTarget::ID_SEND_TO_LAYER_FIRST;
    const std::pair<uint32_t, Layer*> cases[] = {
        {first, top},
        {first + 1, middle},
        {first + 2, below},
        {first + static_cast<uint32_t>(before) + 2, below}, // past the bottom layer: nothing
    };
    for (const auto& [id, layer] : cases) {
        f.Run(id);
        EXPECT_EQ(f.a->GetLayer(), layer) << id;
        EXPECT_EQ(f.view.currentLayer, static_cast<Layer*>(layer)->GetInfo().get()) << "work goes on there";
    }
}

TEST(ArrangeCmdTarget, TurnsAndFlipsNeedAnUnlockedSelection)
{
    ArrangeFixture f;
    struct Case {
        std::vector<DrawObject*> selected;
        bool lockFirst;
        bool turn;
        bool flip;
    };
    const Case cases[] = {
        {{f.a}, false, true, true},
        {{f.a, f.b}, false, false, true},
        {{f.a}, true, false, false},
        {{}, false, false, false},
    };
    for (const Case& c : cases) {
        f.view.selection.Clear();
        for (DrawObject* o : c.selected)
            f.view.selection.Add(o);
        f.a->SetLocked(c.lockFirst);
        EXPECT_EQ(f.Update(ArrangeCmdTarget::ID_ROTATE_LEFT).enabled, c.turn) << c.selected.size() << c.lockFirst;
        EXPECT_EQ(f.Update(ArrangeCmdTarget::ID_FLIP_VERTICAL).enabled, c.flip) << c.selected.size() << c.lockFirst;
    }
    f.a->SetLocked(false);
    f.Select({f.b});
    const O2DLtGeneral before = f.b->GetTransform();
    f.Run(ArrangeCmdTarget::ID_ROTATE_RIGHT);
    EXPECT_NE(f.b->GetTransform(), before);
    f.doc.Stack().Undo();
    EXPECT_EQ(f.b->GetTransform(), before);
}

TEST(ArrangeCmdTarget, LockTogglesByWhetherAnyIsLocked)
{
    ArrangeFixture f;
    f.Select({f.a, f.b});
    auto state = f.Update(ArrangeCmdTarget::ID_LOCK);
    EXPECT_EQ(state.text, L"Loc&k Objects");
    EXPECT_EQ(state.check, 0);
    f.Run(ArrangeCmdTarget::ID_LOCK);
    EXPECT_TRUE(f.a->IsLocked() && f.b->IsLocked());

    f.a->SetLocked(false);
    state = f.Update(ArrangeCmdTarget::ID_LOCK);
    EXPECT_EQ(state.text, L"Unloc&k Objects") << "one locked object is enough";
    EXPECT_EQ(state.check, 1);
    f.Run(ArrangeCmdTarget::ID_LOCK);
    EXPECT_FALSE(f.a->IsLocked() || f.b->IsLocked());
}

TEST(ArrangeCmdTarget, GroupThenUngroupEachOneStep)
{
    ArrangeFixture f;
    f.Select({f.a});
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_GROUP).enabled) << "one plain object";
    f.Select({f.a, f.b});
    EXPECT_EQ(f.Update(ArrangeCmdTarget::ID_GROUP).text, L"&Group Objects");
    f.Run(ArrangeCmdTarget::ID_GROUP);
    auto* group = DynamicDowncast<GroupObject>(f.a->GetDrawParent());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(f.b->GetDrawParent(), group);

    f.Select({group});
    const auto state = f.Update(ArrangeCmdTarget::ID_GROUP);
    EXPECT_EQ(state.text, L"&Ungroup Objects");
    EXPECT_EQ(state.check, 1);
    f.Run(ArrangeCmdTarget::ID_GROUP);
    EXPECT_EQ(f.a->GetDrawParent(), f.TopLayer());

    f.doc.Stack().Undo();
    EXPECT_EQ(f.a->GetDrawParent(), group);
    f.doc.Stack().Undo();
    EXPECT_EQ(f.Order(), (std::vector<DrawObject*>{f.a, f.b, f.c}));
}

TEST(ArrangeCmdTarget, UngroupingALogoWithStudioDataAsksFirst)
{
    ArrangeFixture f;
    vt::test::RecordingPrompt& prompt = f.prompt;
    LogoObject* logo = f.Contain<LogoObject>(f.a);
    f.Select({logo});
    EXPECT_EQ(f.Update(ArrangeCmdTarget::ID_GROUP).text, L"Ungroup Logo");
    const OrvelGDI::CRGBColour cream(OrvelGDI::MakeRGB(250, 240, 200));
    logo->SetCanvasColour(&cream);
    for (bool yes : {false, true}) {
        prompt.yes = yes;
        prompt.questions.clear();
        f.Select({logo});
        f.Run(ArrangeCmdTarget::ID_GROUP);
        ASSERT_EQ(prompt.questions.size(), 1u);
        EXPECT_NE(prompt.questions[0].find(L"Guide data"), std::wstring::npos);
        EXPECT_EQ(f.a->GetDrawParent() == logo, !yes) << "only a yes ungroups";
    }
}

TEST(ArrangeCmdTarget, CombineCurvesJoinsCurvesAndSplitsOneWithSeveralPieces)
{
    ArrangeFixture f;
    auto addCurve = [&](std::initializer_list<CRect> boxes) {
        O2DPolyCurve curve;
        for (const CRect& box : boxes)
            curve.AddRect(box);
        auto* object = new PolyCurveObject();
        object->SetCurve(curve);
        f.TopLayer()->AppendChild(object);
        return object;
    };
    PolyCurveObject* one = addCurve({CRect(0, 0, 5000, 5000)});
    PolyCurveObject* two = addCurve({CRect(8000, 0, 9000, 5000)});
    struct Case {
        std::vector<DrawObject*> picked;
        bool enabled;
        const wchar_t* text;
    };
    const Case cases[] = {
        {{one, two}, true, L"Co&mbine Curves"},
        {{one, f.a}, false, L"Co&mbine Curves"}, // a shape is not a curve
        {{one}, false, L"S&plit Curves"},        // one piece only
    };
    for (const Case& c : cases) {
        f.view.selection.Clear();
        for (DrawObject* o : c.picked)
            f.view.selection.Add(o);
        const auto state = f.Update(ArrangeCmdTarget::ID_COMBINE_CURVES);
        EXPECT_EQ(state.enabled, c.enabled) << c.picked.size();
        EXPECT_EQ(state.text, c.text);
    }
    f.Select({one, two});
    f.Run(ArrangeCmdTarget::ID_COMBINE_CURVES);
    auto* combined = dynamic_cast<PolyCurveObject*>(f.Order().back());
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->GetSubCurveCount(), 2u);
    EXPECT_EQ(f.Order().size(), 4u);
    f.Select({combined});
    EXPECT_TRUE(f.Update(ArrangeCmdTarget::ID_COMBINE_CURVES).enabled);
    f.Run(ArrangeCmdTarget::ID_COMBINE_CURVES);
    EXPECT_EQ(f.Order().size(), 5u) << "split into its two pieces";
    f.doc.Stack().Undo();
    f.doc.Stack().Undo();
    EXPECT_EQ(f.Order(), (std::vector<DrawObject*>{f.a, f.b, f.c, one, two}));
}

TEST(ArrangeCmdTarget, AttachToAnEdgeFollowsTheFirstObjectOnALayer)
{
    ArrangeFixture f;
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_ATTACH_RIGHT).enabled) << "nothing selected";
    f.b->SetAttachedToRight(true);
    struct Case {
        uint32_t id;
        std::vector<DrawObject*> picked;
        bool checked;
        bool after; // the state of every picked object afterwards
    };
    const Case cases[] = {
        {ArrangeCmdTarget::ID_ATTACH_RIGHT, {f.a, f.b}, false, true},
        {ArrangeCmdTarget::ID_ATTACH_RIGHT, {f.b, f.a}, true, false},
        {ArrangeCmdTarget::ID_ATTACH_BOTTOM, {f.b, f.c}, false, true},
    };
    for (const Case& c : cases) {
        f.view.selection.Clear();
        for (DrawObject* o : c.picked)
            f.view.selection.Add(o);
        const auto state = f.Update(c.id);
        EXPECT_TRUE(state.enabled);
        EXPECT_EQ(state.check, c.checked ? 1 : 0) << c.id;
        f.Run(c.id);
        for (DrawObject* o : c.picked)
            EXPECT_EQ(c.id == ArrangeCmdTarget::ID_ATTACH_RIGHT ? o->IsAttachedToRight() : o->IsAttachedToBottom(),
                      c.after)
                << c.id;
        f.doc.Stack().Undo();
        EXPECT_TRUE(f.b->IsAttachedToRight());
        EXPECT_FALSE(f.a->IsAttachedToRight() || f.c->IsAttachedToBottom());
    }
}

TEST(ArrangeCmdTarget, WrapCommandsSetTheStyle)
{
    ArrangeFixture f;
    f.Select({f.a});
    const std::pair<uint32_t, int32_t> cases[] = {
        {ArrangeCmdTarget::ID_WRAP_SQUARE, 2},
        {ArrangeCmdTarget::ID_WRAP_TIGHT, 3},
        {ArrangeCmdTarget::ID_WRAP_NONE, 0},
    };
    for (const auto& [id, style] : cases) {
        f.Run(id);
        EXPECT_EQ(f.a->GetWrapOutline().GetStyle(), style) << id;
    }
    f.Select({});
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_WRAP_TIGHT).enabled);
}

TEST(ArrangeCmdTarget, TypedSpreadsParkObjectsOutsideTheUndoStack)
{
    ArrangeFixture f;
    f.view.engine.SetCurrentPage(0);
    f.Select({f.a, f.b});
    f.Run(ArrangeCmdTarget::ID_TO_TYPED_SPREAD_1);
    Spread* typed = f.doc.doc.GetTypedSpread(1, false);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(f.a->GetSpread(), typed);
    EXPECT_EQ(f.b->GetSpread(), typed);
    EXPECT_EQ(f.Order(), std::vector<DrawObject*>{f.c});
    EXPECT_EQ(f.doc.Stack().GetSize(), 0);

    f.Run(ArrangeCmdTarget::ID_FROM_TYPED_SPREAD_2);
    EXPECT_EQ(f.a->GetSpread(), typed) << "the other typed spread";
    f.Run(ArrangeCmdTarget::ID_FROM_TYPED_SPREAD_1);
    EXPECT_EQ(f.a->GetSpread(), f.doc.PageSpread(0));
    EXPECT_EQ(f.b->GetSpread(), f.doc.PageSpread(0));
}

namespace {

struct ArrangeAnswers : vt::test::CancellingPrompt {
    bool ChooseAlignment(AlignChoice& choice) override
    {
        shownRelativeTo = choice.relativeTo;
        if (cancel)
            return false;
        choice = align;
        return true;
    }
    bool ChooseSameSize(SizeChoice& choice) override
    {
        choice = size;
        return !cancel;
    }
    bool ChooseLayer(LayerChoice& choice) override
    {
        layers = choice;
        choice.chosen = layer;
        return !cancel;
    }
    LayerChoice layers;
    int layer = -1;
    AlignChoice align;
    SizeChoice size;
    int shownRelativeTo = -1;
    bool cancel = false;
};

} // namespace

TEST(ArrangeCmdTarget, AlignObjectsRunsTheChosenAlignmentAsOneStep)
{
    ArrangeFixture f;
    ArrangeAnswers answers;
    vt::test::PromptScope scope(&answers);
    f.b->InitialiseInRect(CRect(2000, 500, 3000, 2500));
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_ALIGN).enabled);
    f.Select({f.a, f.b, f.c});
    ASSERT_TRUE(f.Update(ArrangeCmdTarget::ID_ALIGN).enabled);

    // Rows of the dialog: vertical 3 is "Bottom", horizontal 1 "Left".
    const CRect a = f.a->GetSpreadBounds(), b = f.b->GetSpreadBounds(), c = f.c->GetSpreadBounds();
    answers.align = {3, 1, 0, 0, 0};
    f.Run(ArrangeCmdTarget::ID_ALIGN);
    EXPECT_EQ(answers.shownRelativeTo, 0) << "several objects open at the selection";
    for (QuickShape* s : {f.a, f.b, f.c}) {
        EXPECT_EQ(s->GetSpreadBounds().left, a.left);
        EXPECT_EQ(s->GetSpreadBounds().bottom, b.bottom);
    }
    ASSERT_TRUE(f.doc.Stack().Undo());
    EXPECT_EQ(f.c->GetSpreadBounds(), c);
    EXPECT_EQ(f.a->GetSpreadBounds(), a);

    // One object: the dialog opens at what one object aligned to last.
    ArrangeCmdTarget::RememberedRelativeTo() = 3;
    f.Select({f.a});
    answers.align = {0, 0, 0, 0, 2};
    f.Run(ArrangeCmdTarget::ID_ALIGN);
    EXPECT_EQ(answers.shownRelativeTo, 3);
    EXPECT_EQ(ArrangeCmdTarget::RememberedRelativeTo(), 2);
    answers.cancel = true;
    answers.align.relativeTo = 1;
    f.Run(ArrangeCmdTarget::ID_ALIGN);
    EXPECT_EQ(ArrangeCmdTarget::RememberedRelativeTo(), 2) << "Cancel keeps it";
    ArrangeCmdTarget::RememberedRelativeTo() = 3;
}

TEST(ArrangeCmdTarget, SizeObjectsGivesTheLastSelectedObjectsSize)
{
    ArrangeFixture f;
    ArrangeAnswers answers;
    vt::test::PromptScope scope(&answers);
    f.c->InitialiseInRect(CRect(4000, 0, 6000, 3000));
    f.Select({f.a});
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_SIZE).enabled) << "needs two objects";
    f.Select({f.a, f.b, f.c});
    ASSERT_TRUE(f.Update(ArrangeCmdTarget::ID_SIZE).enabled);
    const CRect a = f.a->GetSpreadBounds();
    answers.size = {true, false};
    f.Run(ArrangeCmdTarget::ID_SIZE);
    EXPECT_EQ(f.a->GetSpreadBounds().Width(), f.c->GetSpreadBounds().Width());
    EXPECT_EQ(f.a->GetSpreadBounds().Height(), a.Height());
    ASSERT_TRUE(f.doc.Stack().Undo());
    EXPECT_EQ(f.a->GetSpreadBounds(), a);
    answers.size = {false, false};
    f.Run(ArrangeCmdTarget::ID_SIZE);
    EXPECT_FALSE(f.doc.Stack().Undo()) << "neither box ticked: no step";
}

TEST(ArrangeCmdTarget, SendToLayerOffersTheVisibleUnlockedLayersTopFirst)
{
    ArrangeFixture f;
    ArrangeAnswers answers;
    vt::test::PromptScope scope(&answers);
    Spread* spread = f.doc.PageSpread(0);
    Layer* bottom = spread->GetFirstLayer();
    for (const wchar_t* name : {L"Middle", L"Locked", L"Top"}) {
        LayerInfo info(name);
        info.SetLocked(std::wstring(name) == L"Locked");
        f.doc.Run(Kernel::CPtr<DocumentCmd>(new LayerCmd(spread, LayerCmd::kAdd, spread->GetLayerCount() - 1, &info)));
    }
    Layer* top = spread->GetTopLayer();
    ASSERT_EQ(top->GetInfo()->GetName(), L"Top");
    f.view.engine.SetCurrentPage(0);
    f.Select({f.a});
    const int offered = spread->GetLayerCount() - 1; // all but the locked one
    answers.layer = offered - 1;                     // the bottom layer, last in the list
    f.Run(ArrangeCmdTarget::ID_SEND_TO_CHOSEN_LAYER);
    ASSERT_EQ(static_cast<int>(answers.layers.names.size()), offered) << "the locked layer is not offered";
    EXPECT_EQ(answers.layers.names[0], L"Top");
    EXPECT_EQ(answers.layers.names[1], L"Middle");
    EXPECT_EQ(answers.layers.names.back(), bottom->GetInfo()->GetName());
    EXPECT_EQ(f.a->GetLayer(), bottom);
    ASSERT_TRUE(f.doc.Stack().Undo());
    EXPECT_NE(f.a->GetLayer(), bottom);
    answers.cancel = true;
    answers.layer = 0;
    f.Run(ArrangeCmdTarget::ID_SEND_TO_CHOSEN_LAYER);
    EXPECT_NE(f.a->GetLayer(), top) << "Cancel moves nothing";
}

TEST(ArrangeCmdTarget, AnchoredObjectsSitInlineOrFloatLeftOrRight)
{
    ArrangeFixture f;
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_ANCHORED_TOP).enabled) << "nothing selected";
    f.Select({f.a});
    EXPECT_FALSE(f.Update(ArrangeCmdTarget::ID_ANCHORED_LEFT).enabled) << "not anchored in text";

    auto shape = std::make_unique<QuickShape>();
    shape->InitialiseInRect(CRect(0, 0, 20000, 10000));
    QuickShape* anchored = shape.get();
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(shape), &f.doc.doc));
    f.Select({anchored});
    struct Case {
        uint32_t id;
        bool floating;
        int inlineAlign;
        AnchoredObjectSettings::Align floatAlign;
    };
    const Case cases[] = {
        {ArrangeCmdTarget::ID_ANCHORED_MIDDLE, false, AnchoredObjectSettings::INLINE_MIDDLE, AnchoredObjectSettings::INSIDE_LEFT},
        {ArrangeCmdTarget::ID_ANCHORED_BOTTOM, false, AnchoredObjectSettings::INLINE_BOTTOM, AnchoredObjectSettings::INSIDE_LEFT},
        {ArrangeCmdTarget::ID_ANCHORED_RIGHT, true, AnchoredObjectSettings::INLINE_BOTTOM, AnchoredObjectSettings::INSIDE_RIGHT},
        {ArrangeCmdTarget::ID_ANCHORED_LEFT, true, AnchoredObjectSettings::INLINE_BOTTOM, AnchoredObjectSettings::INSIDE_LEFT},
        {ArrangeCmdTarget::ID_ANCHORED_TOP, false, AnchoredObjectSettings::INLINE_TOP, AnchoredObjectSettings::INSIDE_LEFT},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(f.Update(c.id).enabled);
        f.Run(c.id);
        const AnchoredObjectSettings& now = glyph->GetSettings();
        EXPECT_EQ(now.isFloating, c.floating) << c.id;
        EXPECT_EQ(now.inlineAlign, c.inlineAlign) << c.id;
        if (c.floating) {
            EXPECT_EQ(now.h.align, c.floatAlign) << c.id;
        }
        EXPECT_EQ(f.Update(c.id).check, 1) << c.id;
        const uint32_t other = c.id == ArrangeCmdTarget::ID_ANCHORED_LEFT ? ArrangeCmdTarget::ID_ANCHORED_RIGHT
                                                                          : ArrangeCmdTarget::ID_ANCHORED_LEFT;
        EXPECT_EQ(f.Update(other).check, 0) << c.id;
    }
    f.doc.Stack().Undo();
    EXPECT_TRUE(glyph->GetSettings().isFloating) << "one step each";
    EXPECT_EQ(glyph->GetSettings().h.align, AnchoredObjectSettings::INSIDE_LEFT);
}

namespace {

// Stands for a form button, an object of a higher module, by its class name.
class FormButtonObject : public GroupObject {
    VT_DECLARE_DYNAMIC(FormButtonObject)
};
VT_IMPLEMENT_DYNAMIC(FormButtonObject, GroupObject)

} // namespace

TEST(ArrangeCmdTarget, ObjectsOfAFormButtonAreNotSentToAnotherLayerAndTheUserIsTold)
{
    ArrangeFixture f;
    FormButtonObject* button = f.Contain<FormButtonObject>(f.b);
    f.Select({f.a, f.b});
    const auto steps = f.doc.Stack().GetSize();
    f.Run(ArrangeCmdTarget::ID_SEND_TO_LAYER_FIRST);
    ASSERT_EQ(f.prompt.messages.size(), 1u);
    EXPECT_EQ(f.prompt.messages[0], L"Can't send selected objects to layer.");
    EXPECT_EQ(f.doc.Stack().GetSize(), steps);
    EXPECT_EQ(f.b->GetDrawParent(), button);
}

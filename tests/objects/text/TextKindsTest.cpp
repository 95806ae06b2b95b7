// The answers the text-holding kinds give the interface and the commands,
// and the records every kind survives.
#include "TextObjectTestSupport.h"

#include "../../document/DocumentFileSupport.h"
#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "objects/pictures/PictureNames.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/CalendarObject.h"
#include "objects/text/CurveFrame.h"
#include "objects/text/Frame.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/ShapedFrame.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CStory.h"
#include "text/TextStoryFactory.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "visitors/VisitorObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

using namespace OrvelGDI;

namespace {

// Names the visit operation an object reached.
class SlotRecorder : public VisitorObject {
public:
    SlotRecorder() : VisitorObject(0, true) {}
#define VT_RECORD_SLOT(Name, Class, Fallback)                                                                       \
    int Visit##Name(Visited<Class>) override { return Hit(#Name); }
#define VT_RECORD_OWN_SLOT(Class)                                                                                   \
    int Visit##Class(Visited<Class>) override { return Hit(#Class); }
    VT_VISIT_SLOTS(VT_RECORD_SLOT, VT_RECORD_OWN_SLOT)
#undef VT_RECORD_SLOT
#undef VT_RECORD_OWN_SLOT
    int VisitDrawObject(Visited<DrawObject>) override { return Hit("DrawObject"); }
    std::string reached;

private:
    int Hit(const char* slot)
    {
        reached = slot;
        return WALK_CONTINUE;
    }
};

struct Row {
    const char* cls;
    const char* base;
    unsigned htmlPrefix;
    const wchar_t* menu;
    const char* tool;
    const char* visit;
};

const Row kRows[] = {
    {"Frame", "TextObject", 3551, L"ShapeObjectPopupMenu", "FrameEditTool", "Frame"},
    {"CurveFrame", "Frame", 3551, L"ShapeObjectPopupMenu", "CurveFrameTool", "CurveFrame"},
    {"ShapedFrame", "Frame", 3551, L"ShapeObjectPopupMenu", "QSTextTool", "ShapedFrame"},
    {"ArtTextObject", "TextObject", 3538, L"ShapeObjectPopupMenu", "ArtTextEditTool", "ArtTextObject"},
    {"PathTextObject", "ArtTextObject", 3538, L"ShapeObjectPopupMenu", "PathTextEditTool", "PathTextObject"},
    {"CalendarObject", "PictureObject", 3542, L"ShapeObjectPopupMenu", "CalendarObjectTool", "CalendarObject"},
};

} // namespace

TEST(TextKinds, EveryKindAnswersItsRowOfTheFixedTable)
{
    RegisterTextObjectTestClasses();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.cls);
        std::unique_ptr<DrawObject> object(
            static_cast<DrawObject*>(CRuntimeClass::CreateObject(row.cls).release()));
        ASSERT_NE(object, nullptr) << "made by name";
        const CRuntimeClass* cls = object->GetRuntimeClass();
        EXPECT_STREQ(cls->m_lpszClassName, row.cls);
        ASSERT_NE(cls->m_pBaseClass, nullptr);
        EXPECT_STREQ(cls->m_pBaseClass->m_lpszClassName, row.base);
        EXPECT_EQ(cls->m_wSchema, VERSIONABLE_SCHEMA | 10);
        EXPECT_EQ(object->GetHtmlIdPrefixId(), row.htmlPrefix);
        EXPECT_STREQ(object->GetPopupMenuName(), row.menu);
        EXPECT_STREQ(object->GetEditToolName(), row.tool);
        SlotRecorder recorder;
        EXPECT_EQ(object->Accept(&recorder), WALK_CONTINUE);
        EXPECT_EQ(recorder.reached, row.visit);
        EXPECT_EQ(object->Accept(nullptr), WALK_STOP);
    }
    // The abstract base has a record to name it but makes no object.
    ASSERT_NE(CRuntimeClass::FromName("TextObject"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("TextObject"), nullptr);
}

TEST(TextKinds, CapabilitiesDifferFromTheBaseWhereEachKindSays)
{
    RegisterTextObjectTestClasses();
    Frame html;
    html.SetHtmlFrame(true);
    struct Caps {
        const char* what;
        const DrawObject* object;
        bool irregularCrop, meshWarp, effects, rotate, decoration, defaults, polyFill, lineEdges, htmlText;
    };
    Frame frame;
    CurveFrame curve;
    ShapedFrame shaped;
    ArtTextObject art;
    CalendarObject calendar;
    const Caps cases[] = {
        {"frame", &frame, true, true, true, true, true, true, false, true, false},
        {"html frame", &html, false, false, false, false, false, true, false, true, true},
        {"curve frame", &curve, true, true, true, true, true, true, true, true, false},
        {"shaped frame", &shaped, true, true, true, true, true, true, true, false, false},
        {"art text", &art, true, true, true, true, false, true, false, false, false},
        {"calendar", &calendar, true, true, true, true, true, false, false, true, false},
    };
    for (const Caps& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.object->SupportsIrregularCrop(), c.irregularCrop);
        EXPECT_EQ(c.object->CanMeshWarp(), c.meshWarp);
        EXPECT_EQ(c.object->CanHaveEffects(), c.effects);
        EXPECT_EQ(c.object->CanRotate(), c.rotate);
        EXPECT_EQ(c.object->CanHaveDecoration(), c.decoration);
        EXPECT_EQ(c.object->HasObjectDefaults(), c.defaults);
        EXPECT_EQ(c.object->HasPolyFillMode(), c.polyFill);
        EXPECT_EQ(c.object->CanSelectLineEdges(), c.lineEdges);
        EXPECT_EQ(c.object->IsHtmlText(), c.htmlText);
    }
    // Artistic text takes a link only inside a warp or a 3-D wrapper.
    EXPECT_FALSE(art.CanHaveHyperlink());
}

namespace {

struct Sample {
    const char* what;
    std::function<std::unique_ptr<DrawObject>()> make;
};

O2DPolyCurve Wave()
{
    O2DPolyCurve path;
    O2DCurve& c = path.AddNew();
    c.StartCurve(CPoint(0, 20000));
    c.AddCubic(CPoint(30000, -10000), CPoint(60000, 50000), CPoint(90000, 20000));
    return path;
}

const Sample kSamples[] = {
    {"frame",
     [] {
         auto f = MakeFrame(CRect(1000, 2000, 101000, 72000), Filler(60), 2);
         f->SetColumnGap(9000);
         f->SetPadding(CRect(1, 2, 3, 4));
         f->SetVAlignType(1);
         f->SetBrushFill(CFillSolid(CRGBColour(MakeRGB(240, 240, 200))));
         return std::unique_ptr<DrawObject>(std::move(f));
     }},
    {"html frame",
     [] {
         auto f = MakeFrame(CRect(0, 0, 80000, 40000), L"published as text");
         f->SetHtmlFrame(true);
         f->SetOverflowOption(Frame::kOverflowScrollBar);
         return std::unique_ptr<DrawObject>(std::move(f));
     }},
    {"curve frame",
     [] {
         auto f = std::make_unique<CurveFrame>();
         f->InitialiseInRect(CRect(0, 0, 50000, 50000));
         f->GetOrCreateLayout();
         f->SetText(Filler(30));
         O2DPolyCurve ellipse;
         ellipse.AddEllipse(CRect(0, 0, 60000, 40000));
         f->SetCurve(&ellipse, false);
         return std::unique_ptr<DrawObject>(std::move(f));
     }},
    {"shaped frame",
     [] {
         auto f = std::make_unique<ShapedFrame>();
         f->InitialiseInRect(CRect(0, 0, 60000, 60000));
         f->SetShape(0);
         f->GetOrCreateLayout();
         f->SetText(Filler(20));
         return std::unique_ptr<DrawObject>(std::move(f));
     }},
    {"art text",
     [] {
         auto a = std::make_unique<ArtTextObject>();
         a->InitialiseInRect(CRect(5000, 5000, 5000, 5000));
         a->CreateStory(nullptr);
         a->SetText(L"Artistic\nText");
         a->SetVerticalAlign(2);
         a->SetScale(O2DLtScale(1, 1.5));
         return std::unique_ptr<DrawObject>(std::move(a));
     }},
    {"path text",
     [] {
         auto p = std::make_unique<PathTextObject>(Wave());
         PathTextCurve* curve = p->GetOrCreateCurve(0);
         curve->SetStart(0.1);
         curve->SetVerticalAdjust(0.5);
         p->SetText(L"along the wave");
         curve->GetStory()->SetText(L"along the wave");
         return std::unique_ptr<DrawObject>(std::move(p));
     }},
    {"calendar",
     [] {
         auto c = std::make_unique<CalendarObject>();
         c->InitialiseInRect(CRect(0, 0, 200000, 150000));
         c->SetYearMonth(2024, 1);
         c->SetStartDay(6);
         c->SetDayLength(2);
         c->SetRoomForText(false);
         CalendarData style;
         style.styleName = L"Plain";
         style.wantLines = false;
         style.backgroundStyle = 1;
         style.bkColour = std::make_unique<CRGBColour>(MakeRGB(220, 230, 255));
         c->ApplyCalendarData(style);
         return std::unique_ptr<DrawObject>(std::move(c));
     }},
};

} // namespace

TEST(TextKinds, EveryKindSurvivesTheArchiveThePropertiesAndDuplication)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        const std::unique_ptr<DrawObject> original = sample.make();
        // Set VT_WRITE_SEEDS to refresh the fuzzers' seeds from these records.
        WriteSeedsIfAsked("text", sample.what, *original);
        std::unique_ptr<DrawObject> archived = ArchiveRoundTrip(*original);
        ASSERT_NE(archived, nullptr);
        EXPECT_TRUE(archived->IsSameAs(*original, DrawObject::SAME_IGNORE_BOXES)) << "archive";
        EXPECT_EQ(archived->GetText(), original->GetText());
        for (bool saveDefaults : {false, true}) {
            std::unique_ptr<DrawObject> read = PropertyRoundTrip(*original, saveDefaults);
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(read->IsSameAs(*original, DrawObject::SAME_IGNORE_BOXES)) << "properties " << saveDefaults;
            EXPECT_EQ(read->GetText(), original->GetText());
        }
        const std::unique_ptr<DrawObject> copy = original->Duplicate();
        EXPECT_TRUE(copy->IsSameAs(*original, 0)) << "duplicate";
        // A copy has a story of its own: changing it leaves the original.
        if (!original->GetText().empty()) {
            copy->SetText(L"changed");
            EXPECT_NE(original->GetText(), L"changed");
        }
    }
}

// A copy made from another document (template pages, pages copied between
// sites) leaves its source's root for the root of the document it joins.
TEST(TextKinds, ACopyTakesItsStoriesIntoTheDocumentItJoins)
{
    RegisterDocumentClasses();
    RegisterSiteTreeClasses();
    RegisterTextObjectTestClasses();
    TestStoryRoot source;
    Story::CRoot target(GetTextStoryFactory(), 72000);
    KendrelDoc doc;
    doc.SetQuiet(true);
    doc.SetStoryRoot(&target);
    vt::test::BuildSite(doc, 1, 0);
    Layer* layer = doc.GetSpread(0) ? doc.GetSpread(0)->GetTopLayer() : nullptr;
    ASSERT_NE(layer, nullptr);
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        const std::unique_ptr<DrawObject> original = sample.make();
        auto* text = dynamic_cast<TextObject*>(original.get());
        if (!text)
            continue;
        const size_t sourceStories = source.root->GetStoryCount();
        const size_t targetStories = target.GetStoryCount();
        auto* copy = static_cast<TextObject*>(original->Duplicate().release());
        layer->AppendChild(copy);
        copy->AttachToDocumentTree();
        size_t stories = 0;
        for (int i = 0; i < copy->GetColumnCount(); ++i)
            if (const Story::CStory* story = copy->GetStory(i)) {
                EXPECT_EQ(story->GetRoot(), &target) << "story " << i;
                ++stories;
            }
        EXPECT_GT(stories, 0u);
        EXPECT_EQ(target.GetStoryCount(), targetStories + stories);
        EXPECT_EQ(source.root->GetStoryCount(), sourceStories);
        EXPECT_EQ(text->GetStory(0)->GetRoot(), source.root.get()) << "the original stays";
    }
}

TEST(TextKinds, DamagedRecordsAreRefusedWithoutACrash)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        const std::string bytes = ArchiveBytes(*sample.make());
        // Every cut short record and a byte flipped at each place either reads or throws.
        ExpectDamagedRecordsRefused(bytes, *root.root, false);
    }
}

TEST(TextKinds, NamesFollowTheChainAndTheText)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto first = MakeFrame(CRect(0, 0, 50000, 50000), L"A story about frames that flow");
    Frame second, third;
    second.InitialiseInRect(CRect(0, 0, 50000, 50000));
    third.InitialiseInRect(CRect(0, 0, 50000, 50000));
    ASSERT_TRUE(first->LinkTo(&second));
    ASSERT_TRUE(second.LinkTo(&third));
    EXPECT_EQ(second.GetTypeName(), L"Creative Frame - 2 of 3 - A story about fra");
    EXPECT_EQ(first->GetNextFrame(), &second);
    EXPECT_EQ(third.GetPreviousFrame(), &second);
    Frame alone;
    EXPECT_EQ(alone.GetTypeName(), L"Creative Frame");
    alone.SetHtmlFrame(true);
    EXPECT_EQ(alone.GetTypeName(), L"HTML Frame");

    ShapedFrame shaped;
    shaped.InitialiseInRect(CRect(0, 0, 50000, 50000));
    third.LinkTo(&shaped);
    EXPECT_EQ(shaped.GetTypeName(), L"Shaped Frame - 4 of 4 - A story about fra");
    CurveFrame curve;
    EXPECT_EQ(curve.GetTypeName(), L"Curved Frame - 1 of 1 - ");

    ArtTextObject art;
    art.CreateStory(nullptr);
    art.SetText(L"Headline");
    EXPECT_EQ(art.GetTypeName(), L"Artistic Text Headline");
    EXPECT_EQ(PathTextObject().GetTypeName(), L"Path Text");
    // Leaving the chain takes the frame's columns out; the others keep the story.
    second.LeaveLayout();
    EXPECT_EQ(first->GetNextFrame(), &third);
    EXPECT_EQ(third.GetChainIndex(), 1);
}

TEST(TextKinds, TextIsGatheredByKindWithAFramesNotes)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto frame = MakeFrame(CRect(0, 0, 50000, 50000), L"A frame with a note");
    Kernel::CPtr<Story::CStory> body = root.root->GetFactory()->NewStory();
    root.root->Append(body.get());
    body->SetText(L"the note");
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(0, body.get()));
    frame->GetStory(0)->InsertPlaceHolder(1, note.get());
    ArtTextObject art;
    art.CreateStory(nullptr);
    art.SetText(L"Title");

    const struct {
        int kinds;
        std::vector<Story::CStory*> expected;
    } cases[] = {
        {DrawObject::kArtText, {art.GetStory(0)}},
        {DrawObject::kFrameText, {frame->GetStory(0), body.get()}},
        {DrawObject::kAllText, {frame->GetStory(0), body.get(), art.GetStory(0)}},
    };
    for (const auto& c : cases) {
        std::vector<Story::CStory*> stories;
        frame->AddTextToSelection(stories, c.kinds);
        art.AddTextToSelection(stories, c.kinds);
        frame->AddTextToSelection(stories, c.kinds); // each story once
        EXPECT_EQ(stories, c.expected) << "kinds " << c.kinds;
    }
}

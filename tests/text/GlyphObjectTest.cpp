// Page objects anchored in text: their room on the line by alignment and
// scale, their place in composed text, and their store, the older form too.
#include "document/core/PropertyBagHelpers.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/story/CTextImport.h"
#include "platform/story/ObjectFactory.h"
#include "text/DocumentStoryRoot.h"
#include "text/GlyphObject.h"
#include "text/KDObjectFactory.h"
#include "text/RegisterTextClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// A shape (20000 by 10000 unless told) without wrap margins.
std::unique_ptr<DrawObject> Box(int32_t height = 10000)
{
    auto shape = std::make_unique<QuickShape>();
    shape->InitialiseInRect(CRect(0, 0, 20000, height));
    shape->SetWrapSettings(CRect(0, 0, 0, 0), 0, 1);
    return shape;
}

Kernel::CPtr<GlyphObject> Inline(AnchoredObjectSettings::InlineAlign align, bool scale = false, double offset = 0)
{
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(), nullptr));
    AnchoredObjectSettings settings;
    settings.isFloating = false;
    settings.inlineAlign = align;
    settings.isInlineScale = scale;
    settings.inlineScale = 200;
    settings.inlineOffset = offset;
    glyph->SetSettings(settings);
    // A 12 pt font with an ascent of 9 pt and a descent of 3 pt.
    glyph->SetRunMetrics(12000, 9000, 3000);
    return glyph;
}

// One story flowing into one column, at 72000 units an inch.
struct OneColumn {
    Story::CFactory factory;
    Story::CRoot root{&factory, 72000};
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    Kernel::CPtr<Story::CLayout> layout = factory.NewLayout();
    Kernel::CPtr<Story::CColumn> column = factory.NewColumn();

    OneColumn(const std::wstring& text, const CRect& area)
    {
        RegisterTextClasses();
        root.Append(story.get());
        story->AppendLayout(layout.get());
        story->SetText(text);
        column->SetArea(area);
        layout->AppendColumn(column.get());
    }
};

} // namespace

TEST(GlyphObject, AnInlineObjectTakesRoomOnTheLineByItsAlignmentAndScale)
{
    using A = AnchoredObjectSettings;
    // The box the shape's bounds give (its outline's pen included).
    const CRect box = Box()->GetBBox(true);
    const double w = box.Width(), h = box.Height();
    ASSERT_GT(h, 9000);
    struct Case {
        const char* name;
        Kernel::CPtr<GlyphObject> glyph;
        double width, ascent, descent;
    } cases[] = {
        {"top: hangs from the font's ascent", Inline(A::INLINE_TOP), w, 9000, h - 9000},
        {"middle", Inline(A::INLINE_MIDDLE), w, 9000 + (h - 9000) / 2, (h - 9000) / 2},
        {"bottom: stands on the baseline", Inline(A::INLINE_BOTTOM), w, h, 0},
        {"descender: stands on the font's descent", Inline(A::INLINE_DESCENDER), w, h - 3000, 3000},
        {"scaled to twice the font size", Inline(A::INLINE_BOTTOM, true), w * 24000 / h, 24000, 0},
        {"scaled and moved down a tenth", Inline(A::INLINE_BOTTOM, true, 10), w * 24000 / h, 24000, 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.glyph->GetWidth(), c.width, 1e-6);
        EXPECT_DOUBLE_EQ(c.glyph->GetAscent(), c.ascent);
        EXPECT_DOUBLE_EQ(c.glyph->GetDescent(), c.descent);
    }
    EXPECT_TRUE(Inline(A::INLINE_TOP, true)->CanBeDropCap());
    EXPECT_FALSE(Inline(A::INLINE_TOP)->CanBeDropCap());
    // A floating object takes no room on the line.
    Kernel::CPtr<GlyphObject> floating(new GlyphObject(Box(), nullptr));
    floating->SetRunMetrics(12000, 9000, 3000);
    EXPECT_EQ(floating->GetWidth(), 0);
    EXPECT_EQ(floating->GetAscent(), 9000);
    EXPECT_EQ(floating->GetDescent(), 0);
}

TEST(GlyphObject, ComposedTextMakesRoomForTheObjectAtItsPlace)
{
    OneColumn flow(L"ab cd", CRect(0, 0, 400000, 400000));
    Story::CRoot& root = flow.root;
    Story::CStory* story = flow.story.get();
    Story::CLayout* layout = flow.layout.get();
    Story::CColumn* column = flow.column.get();
    root.FastUpdate();
    ASSERT_FALSE(column->GetLines().empty());
    const double plainAscent = column->GetLines().front().ascent;
    const double plainAdvance = column->GetLines().front().charLeft[3];

    // A tall object standing on the baseline after "ab".
    Kernel::CPtr<GlyphObject> glyph = Inline(AnchoredObjectSettings::INLINE_BOTTOM);
    glyph->SetObject(Box(50000));
    ASSERT_TRUE(story->InsertPlaceHolder(2, glyph.get()));
    layout->Invalidate();
    root.FastUpdate();
    ASSERT_FALSE(column->GetLines().empty());
    const Story::CLine& line = column->GetLines().front();
    EXPECT_GE(line.ascent, 50000);
    EXPECT_GT(50000, plainAscent);
    // "cd" comes the object's width further on.
    EXPECT_NEAR(line.charLeft[4] - plainAdvance, glyph->GetWidth(), 1);
    EXPECT_GT(glyph->GetWidth(), 20000);
}

TEST(GlyphObject, TheObjectAndItsSettingsSurviveTheStoreAndOlderBagsReadTheirAlignment)
{
    RegisterShapeClasses();
    GlyphObject written(Box(), nullptr);
    AnchoredObjectSettings settings;
    settings.isFloating = false;
    settings.inlineAlign = AnchoredObjectSettings::INLINE_MIDDLE;
    settings.inlineOffset = 15;
    written.SetSettings(settings);
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"glyph", true);
    ASSERT_TRUE(written.WriteProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* back = in->GetFork(L"glyph", true);
    ASSERT_TRUE(XMLReadProperties(back, xml));
    // Read with a document's text, the glyph belongs to that document.
    KendrelDoc document;
    in->SetDocument(&document);
    GlyphObject read;
    ASSERT_TRUE(read.ReadProperties(back));
    EXPECT_EQ(read.GetTextDocument(), &document);
    EXPECT_EQ(read.GetObject()->GetInlineHolder(), &read);
    ASSERT_NE(dynamic_cast<QuickShape*>(read.GetObject()), nullptr);
    EXPECT_EQ(read.GetObject()->GetObjectSize(), CSize(20000, 10000));
    EXPECT_TRUE(read.GetSettings() == settings);

    // Without "object" there is nothing to anchor.
    EXPECT_FALSE(GlyphObject().ReadProperties(OCClassPropertySession::Create()->GetFork(L"empty", true)));

    // An older bag: alignment 5 with margins (10, 20, 30, 40) floats at the right.
    IClassProperty* old = in->GetFork(L"old", true);
    old->AddProperty(L"object")->WriteObject("QuickShape", Box().get());
    old->AddAttribute(L"align", CVariant(int32_t(5)));
    old->AddAttribute(L"isHOffsetRel", CVariant(true));  // not read without "isFloating"
    WriteRectProperty(old, L"margins", CRect(10, 20, 30, 40), CRect());
    GlyphObject legacy;
    ASSERT_TRUE(legacy.ReadProperties(old));
    const AnchoredObjectSettings& s = legacy.GetSettings();
    EXPECT_TRUE(s.isFloating);
    EXPECT_EQ(s.h.align, AnchoredObjectSettings::INSIDE_RIGHT);
    EXPECT_EQ(s.h.absOffset, -30);
    EXPECT_FALSE(s.h.isOffsetRel);
    EXPECT_EQ(s.v.absOffset, 20);
    EXPECT_EQ(s.collision, AnchoredObjectSettings::COLLISION_RIGHT_TO_LEFT);
    EXPECT_EQ(legacy.GetObject()->GetWrapOutline().GetBorders(), CRect(10, 20, 30, 40));
    EXPECT_EQ(legacy.GetObject()->GetWrapOutline().GetSide(), 2);
}

TEST(GlyphObject, PicturesInRichTextBecomeAnchoredPictureObjectsOfTheNewestDocument)
{
    RegisterPictureClasses();
    Story::ObjectFactory::SetDefault(nullptr);
    auto document = std::make_unique<KendrelDoc>();
    DocumentStoryRoot root(*document);
    auto* factory = dynamic_cast<KDObjectFactory*>(Story::ObjectFactory::GetDefault());
    ASSERT_NE(factory, nullptr) << "the document's root serves readers";
    EXPECT_EQ(factory->GetDocument(), document.get());

    // One pixel of PNG, an inch by half an inch in the text.
    const std::string rtf = "{\\rtf1 a{\\pict\\pngblip\\picwgoal1440\\pichgoal720 "
                            "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de"
                            "0000000c49444154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082}b\\par}";
    Story::CStory::Fragment piece;
    ASSERT_TRUE(Story::TextImport::ImportRtf(rtf, piece, nullptr, nullptr));
    ASSERT_EQ(piece.objects.size(), 1u);
    EXPECT_EQ(piece.objects.front().first, 1u);
    const auto* glyph = dynamic_cast<const GlyphObject*>(piece.objects.front().second.get());
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(glyph->GetObject(), nullptr);
    EXPECT_EQ(glyph->GetObject()->GetObjectSize(), CSize(72000, 36000));
    EXPECT_FALSE(glyph->GetSettings().isFloating);
    EXPECT_EQ(glyph->GetDocument(), document.get());

    // Bytes that are no picture give nothing, and the place stays empty.
    Story::CStory::Fragment broken;
    ASSERT_TRUE(Story::TextImport::ImportRtf("{\\rtf1 a{\\pict\\pngblip 0102030405}b\\par}", broken, nullptr, nullptr));
    EXPECT_TRUE(broken.objects.empty());
    EXPECT_EQ(broken.text.substr(0, 2), L"ab");
}

TEST(GlyphObject, TheFactoryGoesWithItsDocument)
{
    auto document = std::make_unique<KendrelDoc>();
    {
        DocumentStoryRoot root(*document);
        EXPECT_NE(Story::ObjectFactory::GetDefault(), nullptr);
    }
    EXPECT_EQ(Story::ObjectFactory::GetDefault(), nullptr) << "no factory is left pointing at a gone document";
}

// The shape's line style is read by its class name: a program that has not
// registered the graphics classes (as the document's and the application's
// start-ups do) reads no line at all, whether or not the object map is built.
TEST(GlyphObject, AStoredShapeKeepsItsPenWidthWithOrWithoutTheObjectMap)
{
    RegisterShapeClasses();
    OrvelGDI::RegisterGraphicsClasses();
    auto shape = Box();
    shape->SetLineStyle(OrvelGDI::CLineStyleSolid(2000));
    GlyphObject written(std::move(shape), nullptr);
    auto session = OCClassPropertySession::Create();
    ASSERT_TRUE(written.WriteProperties(session->GetFork(L"glyph", true)));
    std::string xml;
    ASSERT_TRUE(WriteProperties(session->GetFork(L"glyph", true), xml));
    for (bool map : {false, true}) {
        auto in = OCClassPropertySession::Create();
        IClassProperty* back = in->GetFork(L"glyph", true);
        ASSERT_TRUE(XMLReadProperties(back, xml));
        if (map)
            in->GenerateObjectMap();
        GlyphObject read;
        ASSERT_TRUE(read.ReadProperties(back));
        ASSERT_NE(read.GetObject()->GetLineStyle(), nullptr);
        EXPECT_EQ(read.GetObject()->GetLineStyle()->GetWidth(), 2000) << (map ? "with" : "without") << " the map";
    }
}

TEST(GlyphObject, AFloatingObjectIsPlacedByItsSettingsAndTheTextKeepsItsMarginsFromIt)
{
    std::wstring text = L"Start.\n";
    for (int i = 0; i < 30; ++i)
        text += L"word ";
    OneColumn flow(text, CRect(10000, 0, 210000, 400000));
    Story::CRoot& root = flow.root;
    Story::CStory* story = flow.story.get();
    Story::CLayout* layout = flow.layout.get();
    Story::CColumn* column = flow.column.get();

    // 20000 by 30000 with wrap margins of 2000 on the right, 1000 below;
    // text only on its right; at the column's right, 500 down from its line.
    std::unique_ptr<DrawObject> shape = Box(30000);
    shape->SetWrapSettings(CRect(0, 0, 2000, 1000), 2, Story::WRAP_SIDE_RIGHT);
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(shape), nullptr));
    AnchoredObjectSettings settings;
    settings.h.align = AnchoredObjectSettings::INSIDE_LEFT;
    settings.v.absOffset = 500;
    glyph->SetSettings(settings);
    ASSERT_TRUE(story->InsertPlaceHolder(7, glyph.get()));
    root.FastUpdate();

    const Story::CLine* anchor = nullptr;
    for (const Story::CLine& line : column->GetLines())
        if (line.start <= 7 && 7 < line.end)
            anchor = &line;
    ASSERT_NE(anchor, nullptr);
    bool placed = false;
    for (const Story::CLineRun& run : anchor->runs)
        if (run.object.get() == glyph.get()) {
            placed = run.floating;
            EXPECT_DOUBLE_EQ(run.floatLeft, 10000);
            EXPECT_DOUBLE_EQ(run.floatTop, std::rint(anchor->top + 500)) << "snapped to whole units";
            EXPECT_DOUBLE_EQ(run.width, 0);
        }
    EXPECT_TRUE(placed);
    // The lines beside the object start past its right margin; those below it at the column's edge.
    const double boxBottom = anchor->top + 500 + 30000 + 1000;
    size_t beside = 0;
    for (const Story::CLine& line : column->GetLines()) {
        if (line.paragraph != 1)
            continue;
        if (line.top < boxBottom) {
            EXPECT_GE(line.left, 10000 + 20000 + 2000 - 1e-6);
            ++beside;
        } else {
            EXPECT_DOUBLE_EQ(line.left, 10000);
        }
    }
    EXPECT_GE(beside, 2u);

    // Inline again, it takes its room on the line instead.
    settings.isFloating = false;
    glyph->SetSettings(settings);
    layout->Invalidate();
    root.FastUpdate();
    for (const Story::CLine& line : column->GetLines())
        for (const Story::CLineRun& run : line.runs)
            EXPECT_FALSE(run.floating);
}

namespace {

// A layout whose columns lie on a page: it gives the areas around them.
class PagedLayout : public Story::CLayout {
public:
    bool GetPageAreas(const Story::CColumn&, PageAreas& out) const override
    {
        if (!known)
            return false;
        out = areas;
        return true;
    }
    PageAreas areas;
    bool known = true;
};

} // namespace

TEST(GlyphObject, AFloatingObjectIsPlacedAgainstTheFramesAndPagesAreasMirroredOnALeftHandPage)
{
    OneColumn flow(L"Start.\nSome words after it.", CRect(10000, 0, 210000, 400000));
    Kernel::CPtr<PagedLayout> paged(new PagedLayout);
    flow.story->RemoveLayout(flow.layout.get());
    flow.layout->RemoveColumn(flow.column.get());
    flow.story->AppendLayout(paged.get());
    paged->AppendColumn(flow.column.get());
    paged->areas.frame = CRect(5000, -5000, 215000, 405000);
    paged->areas.pageMargin = CRect(0, -50000, 500000, 650000);
    paged->areas.page = CRect(-50000, -100000, 560000, 700000);

    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(30000), nullptr));
    AnchoredObjectSettings settings;
    settings.h = {AnchoredObjectSettings::INSIDE_LEFT, AnchoredObjectSettings::AREA_PAGE_MARGIN, true, false, 0, 1000};
    settings.isMirror = true;
    glyph->SetSettings(settings);
    ASSERT_TRUE(flow.story->InsertPlaceHolder(7, glyph.get()));
    // The box's width is the width the object takes inline.
    AnchoredObjectSettings inlined;
    inlined.isFloating = false;
    glyph->SetSettings(inlined);
    const double w = glyph->GetWidth();
    ASSERT_GT(w, 20000 - 1);
    glyph->SetSettings(settings);
    auto placedAt = [&]() -> std::optional<std::pair<double, double>> {
        paged->Invalidate();
        flow.root.FastUpdate();
        for (const Story::CLine& line : flow.column->GetLines())
            for (const Story::CLineRun& run : line.runs)
                if (run.object.get() == glyph.get())
                    return run.floating ? std::optional(std::pair(run.floatLeft, run.floatTop - std::rint(line.top)))
                                        : std::nullopt;
        return std::nullopt;
    };
    struct Case {
        bool known, leftPage;
        AnchoredObjectSettings::Area area;
        double left;
    };
    const Case cases[] = {
        {true, false, AnchoredObjectSettings::AREA_PAGE_MARGIN, 0 + 1000},
        {true, true, AnchoredObjectSettings::AREA_PAGE_MARGIN, 500000 - w - 1000},
        {true, false, AnchoredObjectSettings::AREA_FRAME, 5000 + 1000},
        {true, true, AnchoredObjectSettings::AREA_PAGE, 560000 - w - 1000},
        // A column that knows no page stands for every area.
        {false, true, AnchoredObjectSettings::AREA_PAGE, 10000 + 1000},
    };
    for (const Case& c : cases) {
        paged->known = c.known;
        paged->areas.leftPage = c.leftPage;
        settings.h.area = c.area;
        glyph->SetSettings(settings);
        const auto at = placedAt();
        ASSERT_TRUE(at) << c.area << " " << c.leftPage;
        EXPECT_DOUBLE_EQ(at->first, c.left) << c.area << " " << c.leftPage;
        EXPECT_DOUBLE_EQ(at->second, 0);
    }

    // Where the layout does not place floating objects, it stays at its anchor.
    paged->Set(Story::CLayout::kHideFloating, true);
    EXPECT_FALSE(placedAt());
    for (const Story::CLine& line : flow.column->GetLines())
        EXPECT_DOUBLE_EQ(line.left, 10000) << "no text flows round it";
}

namespace {

// The run of the object in the composed column; null when it is not there.
const Story::CLineRun* RunOf(const Story::CColumn& column, const GlyphObject* glyph, const Story::CLine** in = nullptr)
{
    for (const Story::CLine& line : column.GetLines())
        for (const Story::CLineRun& run : line.runs)
            if (run.object.get() == glyph) {
                if (in)
                    *in = &line;
                return &run;
            }
    return nullptr;
}

void SetFlag(Story::CStory& story, size_t at, int flag)
{
    Story::CGlyphAttsDelta change;
    change.Add(flag, CVariant(1));
    ASSERT_TRUE(story.ApplyDelta(at, at + 1, change));
}

Kernel::CPtr<GlyphObject> Floating(AnchoredObjectSettings::Align align = AnchoredObjectSettings::INSIDE_LEFT,
                                   AnchoredObjectSettings::Collision collision = AnchoredObjectSettings::COLLISION_ALLOW)
{
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(Box(), nullptr));
    AnchoredObjectSettings settings;
    settings.h.align = align;
    settings.collision = collision;
    glyph->SetSettings(settings);
    return glyph;
}

} // namespace

TEST(GlyphObject, TheTextsDisplayFlagsShowObjectsAsTheirMarksOrLeaveThemUnplaced)
{
    // At 12 pt the text is 12000 units high.
    struct Case {
        const char* name;
        bool floating;
        int flag;  // 0: none
        bool placed, icon;
        double width;  // below 0: the box's own width
    } cases[] = {
        {"floating, as it is", true, 0, true, false, 0},
        {"floating with its anchor shown", true, Story::GlyphAttNo::kFloatingAsIcon, true, true, 12000 * 0.6},
        {"floating where objects show as marks", true, Story::GlyphAttNo::kObjectAsIcon, false, false, 0},
        {"inline, as it is", false, 0, false, false, -1},
        {"inline as its picture mark", false, Story::GlyphAttNo::kObjectAsIcon, false, true, -2},
        {"inline: the anchor flag is a floating object's", false, Story::GlyphAttNo::kFloatingAsIcon, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneColumn flow(L"ab cd", CRect(0, 0, 400000, 400000));
        Kernel::CPtr<GlyphObject> glyph = c.floating ? Floating() : Inline(AnchoredObjectSettings::INLINE_BOTTOM);
        ASSERT_TRUE(flow.story->InsertPlaceHolder(2, glyph.get()));
        if (c.flag)
            SetFlag(*flow.story, 2, c.flag);
        flow.root.FastUpdate();
        const Story::CLine* line = nullptr;
        const Story::CLineRun* run = RunOf(*flow.column, glyph.get(), &line);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->floating, c.placed);
        EXPECT_EQ(glyph->IsIconShown(), c.icon);
        const double width = c.width == -1   ? double(glyph->GetObject()->GetBBox(true).Width())
                             : c.width == -2 ? line->ascent * 1.2
                                             : c.width;
        if (c.width == -2) {
            // The mark is as wide as the font's ascent with a tenth either side.
            EXPECT_GT(glyph->GetWidth(), 0);
            EXPECT_LT(glyph->GetWidth(), double(glyph->GetObject()->GetBBox(true).Width()));
            EXPECT_LE(glyph->GetWidth(), width + 1e-6);
        } else {
            EXPECT_NEAR(glyph->GetWidth(), width, 1e-6);
        }
    }
}

TEST(GlyphObject, AFloatingObjectMarkedForTopAndBottomWrapLeavesNoTextBesideIt)
{
    std::wstring text = L"Start.\n";
    for (int i = 0; i < 30; ++i)
        text += L"word ";
    for (bool topBottom : {false, true}) {
        SCOPED_TRACE(topBottom ? "top and bottom" : "its own wrap");
        OneColumn flow(text, CRect(10000, 0, 210000, 400000));
        Kernel::CPtr<GlyphObject> glyph = Floating();
        ASSERT_TRUE(flow.story->InsertPlaceHolder(7, glyph.get()));
        if (topBottom)
            SetFlag(*flow.story, 7, Story::GlyphAttNo::kObjectWrapTopBottom);
        flow.root.FastUpdate();
        const Story::CLineRun* run = RunOf(*flow.column, glyph.get());
        ASSERT_NE(run, nullptr);
        ASSERT_TRUE(run->floating);
        size_t beside = 0;
        for (const Story::CLine& line : flow.column->GetLines())
            if (line.paragraph == 1 && line.top < run->floatTop + run->floatHeight && line.bottom > run->floatTop)
                ++beside;
        if (topBottom)
            EXPECT_EQ(beside, 0u);
        else
            EXPECT_GT(beside, 0u);
    }
}

TEST(GlyphObject, FloatingObjectsMoveClearOfEachOtherByTheirCollisionRule)
{
    using S = AnchoredObjectSettings;
    struct Case {
        const char* name;
        S::Align align;
        S::Collision collision;
        int direction;  // where the second goes from the first: 0 on it, 1 right of it, -1 left of it
    } cases[] = {
        {"overlap allowed", S::INSIDE_LEFT, S::COLLISION_ALLOW, 0},
        {"left to right", S::INSIDE_LEFT, S::COLLISION_LEFT_TO_RIGHT, 1},
        {"set against the right, they move left", S::INSIDE_RIGHT, S::COLLISION_RIGHT_TO_LEFT, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneColumn flow(L"Start.\nSome words follow here.", CRect(10000, 0, 210000, 400000));
        Kernel::CPtr<GlyphObject> first = Floating(c.align, c.collision);
        Kernel::CPtr<GlyphObject> second = Floating(c.align, c.collision);
        ASSERT_TRUE(flow.story->InsertPlaceHolder(7, first.get()));
        ASSERT_TRUE(flow.story->InsertPlaceHolder(8, second.get()));
        flow.root.FastUpdate();
        const Story::CLineRun* a = RunOf(*flow.column, first.get());
        const Story::CLineRun* b = RunOf(*flow.column, second.get());
        ASSERT_TRUE(a && b && a->floating && b->floating);
        EXPECT_DOUBLE_EQ(a->floatTop, b->floatTop);
        if (c.direction == 0)
            EXPECT_DOUBLE_EQ(b->floatLeft, a->floatLeft);
        else if (c.direction > 0)
            EXPECT_GE(b->floatLeft, a->floatLeft + a->floatWidth);
        else
            EXPECT_LE(b->floatLeft + b->floatWidth, a->floatLeft);
    }

    // Kept within a column too narrow for both, the second has no room beside the first.
    Story::CColumn narrow;
    narrow.SetArea(CRect(0, 0, 30000, 100000));
    double left = 0;
    const std::vector<Kernel::CPtr<const Story::CWrapShape>> taken{Kernel::CPtr<const Story::CWrapShape>(
        new Story::CWrapShape({{{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}}}, Story::CWrapShape::kBothSides, 0))};
    EXPECT_FALSE(Story::CColumn::TryFitWrapShape(taken, left, 20000, 0, 10000, 0, 30000, 1));
    left = 0;
    EXPECT_TRUE(Story::CColumn::TryFitWrapShape(taken, left, 10000, 0, 10000, 0, 30000, 1));
    EXPECT_DOUBLE_EQ(left, 20000);
    left = 0;
    EXPECT_TRUE(Story::CColumn::TryFitWrapShape(taken, left, 10000, 20000, 30000, 0, 30000, 1)) << "below it: no meeting";
    EXPECT_DOUBLE_EQ(left, 0);
}

TEST(GlyphObject, AnObjectWithoutRoomBesideTheTextBeforeItStandsBelowItsLine)
{
    const std::wstring text = L"Start.\nwords words words words words words words words";
    // Where the first line of the second paragraph ends, in a column 150000 wide.
    size_t late = 0;
    {
        OneColumn probe(text, CRect(10000, 0, 160000, 400000));
        probe.root.FastUpdate();
        for (const Story::CLine& line : probe.column->GetLines())
            if (line.paragraph == 1 && late == 0)
                late = line.end - 2;
    }
    ASSERT_GT(late, 10u);
    struct Case {
        const char* name;
        size_t at;
        bool onLineTop;
    } cases[] = {{"at the line's start", 7, true}, {"late on the line", late, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneColumn flow(text, CRect(10000, 0, 160000, 400000));
        // As wide as 60000: beside no more than half the line's text.
        auto wide = std::make_unique<QuickShape>();
        wide->InitialiseInRect(CRect(0, 0, 60000, 10000));
        wide->SetWrapSettings(CRect(0, 0, 0, 0), 0, 1);
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(wide), nullptr));
        AnchoredObjectSettings settings;
        settings.h.area = AnchoredObjectSettings::AREA_COLUMN;
        settings.v.area = AnchoredObjectSettings::AREA_GLYPH;
        glyph->SetSettings(settings);
        ASSERT_TRUE(flow.story->InsertPlaceHolder(c.at, glyph.get()));
        flow.root.FastUpdate();
        const Story::CLine* line = nullptr;
        const Story::CLineRun* run = RunOf(*flow.column, glyph.get(), &line);
        ASSERT_TRUE(run && run->floating);
        EXPECT_DOUBLE_EQ(run->floatTop, c.onLineTop ? std::rint(line->top) : std::rint(line->bottom));
    }
}

// Shapes, gradients and text boxes met in rich text become the document's
// own objects, anchored in the text.
#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/QuickShape.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "objects/text/Frame.h"
#include "objects/text/ShapedFrame.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/story/CStory.h"
#include "platform/story/CTextImport.h"
#include "text/DocumentStoryRoot.h"
#include "text/GlyphObject.h"
#include "text/KDObjectFactory.h"
#include "text/LineAtt.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/graphics/CColour.h"

#include <gtest/gtest.h>

namespace {

using Description = Story::ObjectDescription;

// A Word 2007 document holding the body given, and other parts by name.
std::string WordDocument(const std::string& body, const std::vector<std::pair<std::string, std::string>>& parts = {})
{
    OCCompressionArchive archive;
    EXPECT_TRUE(archive.NewArchive());
    for (const auto& [name, data] : parts)
        archive.AddFile(name.c_str(), std::string_view(data));
    const std::string document =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:wp=\"wp\" xmlns:a=\"a\" xmlns:wps=\"wps\" xmlns:mc=\"mc\"><w:body>"
        + body + "</w:body></w:document>";
    archive.AddFile("word/document.xml", std::string_view(document));
    EXPECT_TRUE(archive.CloseArchive());
    return archive.TakeMemory();
}

// One drawn shape of an inch by half an inch in a run between "a" and "b".
std::string ShapeRun(const std::string& frame, const std::string& shape)
{
    return "<w:p><w:r><w:t>a</w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>" + frame
           + "<wp:extent cx=\"914400\" cy=\"457200\"/><a:graphic><a:graphicData><wps:wsp>" + shape
           + "</wps:wsp></a:graphicData></a:graphic></wp:" + (frame.find("anchor") != std::string::npos ? "anchor" : "inline")
           + "></w:drawing></mc:Choice><mc:Fallback/></mc:AlternateContent></w:r><w:r><w:t>b</w:t></w:r></w:p>";
}

// A document whose own story root holds the text of the frames made for it.
struct DocumentWithText {
    KendrelDoc document;
    DocumentStoryRoot root{document};
    DocumentWithText() { document.SetStoryRoot(&root); }
    ~DocumentWithText() { document.SetStoryRoot(nullptr); }
};

const GlyphObject* OnlyObject(const Story::CStory::Fragment& piece)
{
    EXPECT_EQ(piece.objects.size(), 1u);
    return piece.objects.empty() ? nullptr : dynamic_cast<const GlyphObject*>(piece.objects.front().second.get());
}

} // namespace

TEST(KDObjectFactory, AGradientsFocusSetsWhereItTurnsBack)
{
    const uint32_t red = 0x0000FF, blue = 0xFF0000;
    struct Case {
        int focus;
        std::vector<std::pair<uint32_t, int>> stops;
    } cases[] = {
        {0, {{red, 0}, {blue, 10000}}},
        {-100, {{red, 0}, {blue, 10000}}},
        {100, {{red, 0}, {blue, 10000}}},
        {50, {{blue, 0}, {red, 5000}, {blue, 10000}}},
        {-40, {{red, 0}, {blue, 6000}, {red, 10000}}},
    };
    for (const Case& c : cases) {
        Description::Fill fill{Description::Fill::kLinear, red, blue, c.focus, 0};
        auto made = KDObjectFactory::MakeFill(fill, CRect(0, 0, 1000, 200));
        auto* gradient = dynamic_cast<OrvelGDI::CFillLinear*>(made.get());
        ASSERT_NE(gradient, nullptr) << c.focus;
        ASSERT_EQ(gradient->GetCount(), c.stops.size()) << c.focus;
        for (size_t i = 0; i < c.stops.size(); ++i) {
            EXPECT_EQ(gradient->GetAt(i).GetColour().GetUntintedRGB(), c.stops[i].first) << c.focus << " stop " << i;
            EXPECT_EQ(gradient->GetAt(i).GetPosition(), c.stops[i].second) << c.focus << " stop " << i;
        }
    }
    // The line runs across the box's middle; a quarter turn stands it up about the centre.
    Description::Fill turned{Description::Fill::kLinear, red, blue, 0, 90};
    auto made = KDObjectFactory::MakeFill(turned, CRect(0, 0, 1000, 200));
    auto* gradient = dynamic_cast<OrvelGDI::CFillLinear*>(made.get());
    ASSERT_NE(gradient, nullptr);
    EXPECT_NEAR(gradient->GetControl(0).x, 500, 1e-6);
    EXPECT_NEAR(gradient->GetControl(1).x, 500, 1e-6);
    EXPECT_NEAR(std::abs(gradient->GetControl(1).y - gradient->GetControl(0).y), 1000, 1e-6);
    EXPECT_EQ(KDObjectFactory::MakeFill(Description::Fill{}, CRect(0, 0, 10, 10)), nullptr);
}

TEST(KDObjectFactory, WordShapesComeInAsShapesWithTheirOutlineFillAndAnchoring)
{
    DocumentWithText text;
    struct Case {
        std::string frame;
        std::string shape;
        int shapeType;
        bool floating;
        const char* fillClass;
    } cases[] = {
        {"<wp:anchor><wp:positionH><wp:posOffset>127000</wp:posOffset></wp:positionH>",
         "<wps:spPr><a:prstGeom prst=\"ellipse\"/><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill></wps:spPr>", 1,
         true, "CFillSolid"},
        {"<wp:inline>",
         "<wps:spPr><a:prstGeom prst=\"rect\"/><a:gradFill><a:gsLst><a:gs pos=\"0\"><a:srgbClr val=\"0000FF\"/></a:gs>"
         "<a:gs pos=\"100000\"><a:srgbClr val=\"00FF00\"/></a:gs></a:gsLst><a:lin ang=\"0\"/></a:gradFill></wps:spPr>",
         0, false, "CFillLinear"},
    };
    for (const Case& c : cases) {
        Story::CStory::Fragment piece;
        std::wstring error;
        ASSERT_TRUE(Story::TextImport::ImportDocx(WordDocument(ShapeRun(c.frame, c.shape)), piece, nullptr, &error)) << error;
        const GlyphObject* glyph = OnlyObject(piece);
        ASSERT_NE(glyph, nullptr) << c.shape;
        EXPECT_EQ(piece.objects.front().first, 1u);
        auto* shape = dynamic_cast<QuickShape*>(glyph->GetObject());
        ASSERT_NE(shape, nullptr) << c.shape;
        EXPECT_EQ(shape->GetShapeType(), c.shapeType);
        EXPECT_EQ(shape->GetObjectSize(), CSize(72000, 36000));
        EXPECT_EQ(glyph->GetSettings().isFloating, c.floating);
        ASSERT_NE(shape->GetBrushFill(), nullptr);
        EXPECT_STREQ(shape->GetBrushFill()->GetRuntimeClassName(), c.fillClass);
        if (c.floating) {
            EXPECT_EQ(glyph->GetSettings().h.absOffset, 10000) << "a tenth of an inch across";
        }
    }
    // The red of the solid fill is red, whatever order the file writes bytes in.
    Story::CStory::Fragment piece;
    ASSERT_TRUE(Story::TextImport::ImportDocx(WordDocument(ShapeRun(cases[0].frame, cases[0].shape)), piece, nullptr, nullptr));
    const auto* fill = dynamic_cast<const OrvelGDI::CFillSolid*>(OnlyObject(piece)->GetObject()->GetBrushFill());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetColour().GetUntintedRGB(), 0x0000FFu);
}

TEST(KDObjectFactory, WordTextBoxesBecomeFramesHoldingTheirText)
{
    DocumentWithText text;
    KendrelDoc* document = &text.document;
    const std::string box =
        "<wps:spPr><a:prstGeom prst=\"roundRect\"/><a:ln w=\"25400\"><a:solidFill><a:srgbClr val=\"000000\"/>"
        "</a:solidFill><a:prstDash val=\"dash\"/></a:ln></wps:spPr>"
        "<wps:txbx><w:txbxContent><w:p><w:r><w:t>Inside</w:t></w:r></w:p><w:p><w:r><w:t>the box</w:t></w:r></w:p>"
        "</w:txbxContent></wps:txbx><wps:bodyPr lIns=\"127000\" rIns=\"63500\"/>";
    Story::CStory::Fragment piece;
    std::wstring error;
    ASSERT_TRUE(Story::TextImport::ImportDocx(WordDocument(ShapeRun("<wp:anchor>", box)), piece, nullptr, &error)) << error;
    EXPECT_EQ(piece.text.substr(0, 3), L"a\uFFFCb") << "the box's text stays out of the body";
    const GlyphObject* glyph = OnlyObject(piece);
    ASSERT_NE(glyph, nullptr);
    auto* frame = dynamic_cast<ShapedFrame*>(glyph->GetObject());
    ASSERT_NE(frame, nullptr) << "a rounded box is a shaped frame";
    ASSERT_NE(frame->GetStory(0), nullptr);
    EXPECT_EQ(frame->GetStory(0)->GetText(), L"Inside\nthe box");
    EXPECT_EQ(frame->GetLeftMargin(), 10000);
    EXPECT_EQ(frame->GetRightMargin(), 5000);
    EXPECT_EQ(frame->GetObjectSize(), CSize(72000, 36000));
    const auto* dashed = dynamic_cast<const OrvelGDI::CLineStyleDashed*>(frame->GetLineStyle());
    ASSERT_NE(dashed, nullptr);
    EXPECT_EQ(dashed->GetWidth(), 2000);
    EXPECT_EQ(frame->GetStory(0)->GetRoot(), document->GetStoryRoot()) << "the box's story is the document's";
}

TEST(KDObjectFactory, ATextBoxWithoutASizeShrinksToItsText)
{
    DocumentWithText text;
    KendrelDoc* document = &text.document;
    KDObjectFactory factory(document);
    Description description;
    description.shapeKind = Description::kRectangle;
    Story::CStory* story = nullptr;
    Kernel::CPtr<Story::CGlyphPlaceHolder> glyph = factory.CreateTextFrame(description, story);
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(story, nullptr);
    auto* frame = dynamic_cast<Frame*>(static_cast<GlyphObject*>(glyph.get())->GetObject());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetObjectSize(), CSize(KDObjectFactory::kUnsizedFrame, KDObjectFactory::kUnsizedFrame));
    story->SetText(L"A few words");
    factory.FinishTextFrame(description, *glyph);
    const CSize size = frame->GetObjectSize();
    EXPECT_GT(size.cx, 0);
    EXPECT_LT(size.cx, KDObjectFactory::kUnsizedFrame / 4);
    EXPECT_LT(size.cy, KDObjectFactory::kUnsizedFrame / 4);
    EXPECT_GE(size.cy, Frame::kMinimumHeight);
}

TEST(KDObjectFactory, ParagraphBordersAboveAndBelowBecomeTheParagraphsRules)
{
    DocumentWithText text;
    const std::string body =
        "<w:p><w:pPr><w:pBdr><w:top w:val=\"single\" w:sz=\"8\" w:color=\"FF0000\"/><w:bottom w:val=\"none\"/></w:pBdr>"
        "</w:pPr><w:r><w:t>Ruled</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:pBdr><w:bottom w:val=\"double\" w:color=\"auto\"/></w:pBdr></w:pPr><w:r><w:t>Under</w:t></w:r></w:p>";
    Story::CStory::Fragment piece;
    std::wstring error;
    ASSERT_TRUE(Story::TextImport::ImportDocx(WordDocument(body), piece, nullptr, &error)) << error;
    ASSERT_TRUE(piece.firstParaAtts);
    const auto* above = dynamic_cast<const LineAtt*>(piece.firstParaAtts->GetAtt(Story::ParaAttNo::kRuleAbove));
    ASSERT_NE(above, nullptr);
    EXPECT_TRUE(above->IsVisible());
    EXPECT_EQ(above->GetLineStyle().GetWidth(), 1000) << "a point";
    const auto* red = dynamic_cast<const OrvelGDI::CFillSolid*>(above->GetFill());
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetColour().GetUntintedRGB(), 0x0000FFu);
    const auto* none = dynamic_cast<const LineAtt*>(piece.firstParaAtts->GetAtt(Story::ParaAttNo::kRuleBelow));
    ASSERT_NE(none, nullptr) << "a border turned off is a rule turned off";
    EXPECT_FALSE(none->IsVisible());

    ASSERT_EQ(piece.paraAtts.size(), 1u);
    const auto* under = dynamic_cast<const LineAtt*>(piece.paraAtts[0]->GetAtt(Story::ParaAttNo::kRuleBelow));
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->IsVisible());
    EXPECT_EQ(under->GetLineStyle().GetWidth(), 500) << "half a point when no size is given";
    const auto* black = dynamic_cast<const OrvelGDI::CFillSolid*>(under->GetFill());
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->GetColour().GetUntintedRGB(), 0u);
}

TEST(KDObjectFactory, APicturesBrightnessAndContrastComeWithIt)
{
    RegisterPictureClasses();
    DocumentWithText text;
    // One pixel of PNG.
    const std::string hex = "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de"
                            "0000000c49444154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082";
    std::string png;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        png += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    const std::string relations =
        "<Relationships><Relationship Id=\"rId5\" Target=\"media/image1.png\"/></Relationships>";
    struct Case {
        const char* lum;
        int brightness, contrast;
        bool adjusted;
    } cases[] = {{"<a:lum bright=\"20000\" contrast=\"-40000\"/>", 20, -40, true}, {"", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lum);
        const std::string body = "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"914400\" cy=\"914400\"/><a:graphic>"
                                 "<a:graphicData><a:blip r:embed=\"rId5\" xmlns:r=\"r\">" + std::string(c.lum)
                                 + "</a:blip></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
        Story::CStory::Fragment piece;
        std::wstring error;
        ASSERT_TRUE(Story::TextImport::ImportDocx(
            WordDocument(body, {{"word/_rels/document.xml.rels", relations}, {"word/media/image1.png", png}}), piece,
            nullptr, &error))
            << error;
        const GlyphObject* glyph = OnlyObject(piece);
        ASSERT_NE(glyph, nullptr);
        auto* bitmap = dynamic_cast<BitmapObject*>(glyph->GetObject());
        ASSERT_NE(bitmap, nullptr);
        if (!c.adjusted) {
            EXPECT_TRUE(!bitmap->GetAdjustments() || bitmap->GetAdjustments()->IsIdentity());
            continue;
        }
        const auto* all = dynamic_cast<const CCompositeFilterParams*>(bitmap->GetAdjustments());
        ASSERT_NE(all, nullptr);
        ASSERT_EQ(all->GetCount(), 1);
        const auto* light = dynamic_cast<const CBrightnessContrastParams*>(all->GetAt(0));
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->GetBrightness(), c.brightness);
        EXPECT_EQ(light->GetContrast(), c.contrast);
    }
}

// A page of 200 mixed objects (50 text frames of two columns, 80 library
// shapes, 40 elbow connectors, 30 pictures) drawn into a 2000 x 2000 render
// context through the export renderer, against the same paths, glyph runs
// and pictures drawn with cairo calls directly. The renderer must stay
// within 1.3 times the direct time.

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CairoPath.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "render/CExportRenderer.h"
#include "text/RegisterTextClasses.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int kSize = 2000;
constexpr double kUnitsPerPixel = 100;
constexpr int kFrames = 50, kShapes = 80, kConnectors = 40, kPictures = 30;
constexpr int kPictureSide = 64;

// One drawing step of the direct form: a path with its paint, a glyph run,
// or a picture in its box.
struct DirectStep {
    O2DPolyCurve path;
    bool filled = true;
    COLORREF fill = 0, line = 0;
    double width = 0;
    std::string family;
    bool bold = false, italic = false;
    double size = 0;
    std::vector<cairo_glyph_t> glyphs;
    cairo_surface_t* picture = nullptr;
    CRect box;
};

struct Scene {
    Spread spread;
    Layer* layer = nullptr;
    std::vector<DirectStep> steps;
};

std::wstring Words(std::mt19937& rng, int count)
{
    static const wchar_t* const kWords[] = {L"design", L"pages", L"publish", L"without", L"markup", L"columns",
                                            L"flow", L"frames", L"text", L"sites", L"and", L"the"};
    std::uniform_int_distribution<size_t> pick(0, 11);
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += std::wstring(kWords[pick(rng)]) + L" ";
    return text;
}

void AddFrame(Scene& s, std::mt19937& rng, int32_t x, int32_t y)
{
    auto frame = std::make_unique<Frame>();
    frame->InitialiseInRect(CRect(x, y, x + 40000, y + 30000));
    frame->SetColumnCount(2);
    frame->SetColumnGap(2000);
    frame->GetOrCreateLayout();
    frame->SetText(Words(rng, 60));
    Story::CGlyphAttsDelta size;
    size.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(600)));
    frame->GetStory(0)->ApplyDelta(0, frame->GetStory(0)->GetLength(), size);
    frame->ComposeText();
    for (int c = 0; c < frame->GetColumnCount(); ++c)
        for (const Story::CLine& line : frame->GetColumn(c)->GetLines())
            for (const Story::CLineRun& run : line.runs) {
                if (!run.font || run.glyphs.empty())
                    continue;
                DirectStep d;
                const std::wstring family = run.font->GetFamily();
                d.family.assign(family.begin(), family.end());
                d.bold = run.font->IsBold();
                d.italic = run.font->IsItalic();
                d.size = run.size;
                d.fill = run.atts->rgb;
                for (size_t g = 0; g < run.glyphs.size(); ++g)
                    d.glyphs.push_back({run.glyphs[g], x + run.x[g], y + line.baseline - run.y[g]});
                s.steps.push_back(std::move(d));
            }
    s.layer->AppendChild(frame.release());
}

void AddPicture(Scene& s, std::mt19937& rng, const CRect& box)
{
    std::uniform_int_distribution<unsigned> byte(0, 255);
    CLtBitmap pixels;
    pixels.Create(kPictureSide, kPictureSide, 24, CLtBitmap::kOrderRGB);
    const uint8_t a[3] = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
    const uint8_t b[3] = {uint8_t(byte(rng)), uint8_t(byte(rng)), uint8_t(byte(rng))};
    DirectStep d;
    d.picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureSide, kPictureSide);
    cairo_surface_flush(d.picture);
    unsigned char* data = cairo_image_surface_get_data(d.picture);
    const int stride = cairo_image_surface_get_stride(d.picture);
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) {
            const uint8_t* c = ((x / 8 + y / 8) % 2) ? a : b;
            std::copy(c, c + 3, pixels.GetRow(y) + 3 * x);
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = (uint32_t(c[0]) << 16) | (c[1] << 8) | c[2];
        }
    cairo_surface_mark_dirty(d.picture);
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    resource->CreateFromBitmap(pixels);
    auto picture = std::make_unique<BitmapObject>(resource.get());
    picture->InitialiseInRect(box);
    d.box = box;
    s.steps.push_back(std::move(d));
    s.layer->AppendChild(picture.release());
}

Scene& GetScene()
{
    static Scene* scene = [] {
        RegisterGraphicsClasses();
        DocResource::RegisterClasses();
        RegisterObjectClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        RegisterTextClasses();
        RegisterTextObjectClasses();
        auto* s = new Scene;
        s->layer = new Layer;
        s->spread.AppendChild(s->layer);
        std::mt19937 rng(13);
        std::uniform_int_distribution<int32_t> pos(0, kSize * int32_t(kUnitsPerPixel) - 40000);
        std::uniform_int_distribution<int32_t> extent(3000, 20000);
        std::uniform_int_distribution<unsigned> byte(0, 255);
        auto colour = [&] { return MakeRGB(byte(rng), byte(rng), byte(rng)); };
        const std::vector<int> types = O2DQuickShapesLibrary::Instance().GetTypes();
        for (int i = 0; i < kShapes; ++i) {
            auto shape = std::make_unique<QuickShape>();
            shape->SetShapeType(types[size_t(i) % types.size()]);
            const int32_t x = pos(rng), y = pos(rng);
            DirectStep d;
            d.fill = colour();
            d.line = colour();
            d.width = 300;
            shape->SetBrushFill(CFillSolid(CRGBColour(d.fill)));
            shape->SetPenFill(CFillSolid(CRGBColour(d.line)));
            shape->SetLineStyle(CLineStyleSolid(d.width));
            shape->InitialiseInRect(CRect(x, y, x + extent(rng), y + extent(rng)));
            shape->GetQuickShape().GetOutline(d.path, CRect(CPoint(0, 0), shape->GetObjectSize()));
            d.path.Transform(shape->GetLocalTransform());
            s->steps.push_back(std::move(d));
            s->layer->AppendChild(shape.release());
        }
        for (int i = 0; i < kConnectors; ++i) {
            auto connector = std::make_unique<ConnectorObject>();
            connector->SetRouteType(ConnectorRouteType::Elbow);
            O2DCurve ends;
            ends.StartCurve(CPoint(pos(rng), pos(rng)));
            ends.AddLine(CPoint(pos(rng), pos(rng)));
            connector->Reroute(nullptr, ends);
            connector->SetConnectorCurve(ends);
            DirectStep d;
            d.line = colour();
            d.width = 500;
            d.filled = false;
            connector->SetBrushFill(CFillNone());
            connector->SetPenFill(CFillSolid(CRGBColour(d.line)));
            connector->SetLineStyle(CLineStyleSolid(d.width));
            d.path.Add(ends);
            s->steps.push_back(std::move(d));
            s->layer->AppendChild(connector.release());
        }
        for (int i = 0; i < kPictures; ++i) {
            const int32_t x = pos(rng), y = pos(rng), side = extent(rng) * 2;
            AddPicture(*s, rng, CRect(x, y, x + side, y + side));
        }
        for (int i = 0; i < kFrames; ++i) {
            const int32_t x = pos(rng), y = pos(rng);
            AddFrame(*s, rng, x, y);
        }
        return s;
    }();
    return *scene;
}

void SetColour(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
}

void DirectCairo(benchmark::State& state)
{
    Scene& s = GetScene();
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(target);
    for (auto _ : state) {
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_scale(cr, 1 / kUnitsPerPixel, 1 / kUnitsPerPixel);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        for (const DirectStep& d : s.steps) {
            cairo_new_path(cr);
            if (d.picture) {
                cairo_save(cr);
                cairo_translate(cr, d.box.left, d.box.top);
                cairo_scale(cr, double(d.box.Width()) / kPictureSide, double(d.box.Height()) / kPictureSide);
                cairo_set_source_surface(cr, d.picture, 0, 0);
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_rectangle(cr, 0, 0, kPictureSide, kPictureSide);
                cairo_fill(cr);
                cairo_restore(cr);
            } else if (!d.glyphs.empty()) {
                cairo_select_font_face(cr, d.family.c_str(), d.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                       d.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, d.size);
                SetColour(cr, d.fill);
                cairo_show_glyphs(cr, d.glyphs.data(), int(d.glyphs.size()));
            } else {
                AppendPolyCurve(cr, d.path);
                if (d.filled) {
                    SetColour(cr, d.fill);
                    cairo_fill_preserve(cr);
                }
                SetColour(cr, d.line);
                cairo_set_line_width(cr, d.width);
                cairo_stroke(cr);
            }
        }
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

void ExportRenderer(benchmark::State& state)
{
    Scene& s = GetScene();
    CAlphaBitmapRC rc(kSize, kSize);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    CExportRenderer renderer(&s.spread);
    for (auto _ : state) {
        rc.Clear(0);
        rc.Render(renderer);
        benchmark::DoNotOptimize(rc.GetPixel(0, 0));
    }
}

} // namespace

BENCHMARK(DirectCairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(ExportRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A page of 200 mixed objects (50 text frames of two columns, 150 library
// shapes) drawn into a 2000 x 2000 render context through the object tree,
// against the same paths and glyph runs drawn with cairo calls directly.
// The object drawing must stay within 1.3 times the direct time.

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CairoPath.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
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
constexpr int kFrames = 50, kShapes = 150;

struct DirectShape {
    O2DPolyCurve path;
    COLORREF fill = 0, line = 0;
};

// One glyph run as the direct drawing repeats it: page positions, the face and size.
struct DirectRun {
    std::string family;
    bool bold = false, italic = false;
    double size = 0;
    COLORREF colour = 0;
    std::vector<cairo_glyph_t> glyphs;
};

struct Scene {
    Spread spread;
    Layer* layer = nullptr;
    std::vector<DirectShape> shapes;
    std::vector<DirectRun> runs;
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
        std::mt19937 rng(11);
        std::uniform_int_distribution<int32_t> pos(0, kSize * int32_t(kUnitsPerPixel) - 40000);
        std::uniform_int_distribution<int32_t> extent(3000, 20000);
        std::uniform_int_distribution<unsigned> byte(0, 255);
        const std::vector<int> types = O2DQuickShapesLibrary::Instance().GetTypes();
        for (int i = 0; i < kShapes; ++i) {
            auto shape = std::make_unique<QuickShape>();
            shape->SetShapeType(types[size_t(i) % types.size()]);
            const int32_t x = pos(rng), y = pos(rng);
            DirectShape d;
            d.fill = MakeRGB(byte(rng), byte(rng), byte(rng));
            d.line = MakeRGB(byte(rng), byte(rng), byte(rng));
            shape->SetBrushFill(CFillSolid(CRGBColour(d.fill)));
            shape->SetPenFill(CFillSolid(CRGBColour(d.line)));
            shape->SetLineStyle(CLineStyleSolid(300));
            shape->InitialiseInRect(CRect(x, y, x + extent(rng), y + extent(rng)));
            shape->GetQuickShape().GetOutline(d.path, CRect(CPoint(0, 0), shape->GetObjectSize()));
            d.path.Transform(shape->GetLocalTransform());
            s->shapes.push_back(std::move(d));
            s->layer->AppendChild(shape.release());
        }
        for (int i = 0; i < kFrames; ++i) {
            auto frame = std::make_unique<Frame>();
            const int32_t x = pos(rng), y = pos(rng);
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
                        DirectRun d;
                        const std::wstring family = run.font->GetFamily();
                        d.family.assign(family.begin(), family.end());
                        d.bold = run.font->IsBold();
                        d.italic = run.font->IsItalic();
                        d.size = run.size;
                        d.colour = run.atts->rgb;
                        for (size_t g = 0; g < run.glyphs.size(); ++g)
                            d.glyphs.push_back({run.glyphs[g], x + run.x[g], y + line.baseline - run.y[g]});
                        s->runs.push_back(std::move(d));
                    }
            s->layer->AppendChild(frame.release());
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
        for (const DirectShape& d : s.shapes) {
            cairo_new_path(cr);
            AppendPolyCurve(cr, d.path);
            SetColour(cr, d.fill);
            cairo_fill_preserve(cr);
            SetColour(cr, d.line);
            cairo_set_line_width(cr, 300);
            cairo_stroke(cr);
        }
        for (const DirectRun& run : s.runs) {
            cairo_select_font_face(cr, run.family.c_str(), run.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                   run.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, run.size);
            SetColour(cr, run.colour);
            cairo_show_glyphs(cr, run.glyphs.data(), int(run.glyphs.size()));
        }
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}

void ObjectTree(benchmark::State& state)
{
    Scene& s = GetScene();
    CAlphaBitmapRC rc(kSize, kSize);
    rc.SetViewTransform(O2DLtBase(1 / kUnitsPerPixel, 0, 0, 0, 1 / kUnitsPerPixel, 0));
    for (auto _ : state) {
        rc.Clear(0);
        s.spread.Render(rc);
        benchmark::DoNotOptimize(rc.GetPixel(0, 0));
    }
}

} // namespace

BENCHMARK(DirectCairo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(ObjectTree)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

#include "app/settings/DocumentDefaults.h"

#include "app/settings/KeyFontMap.h"
#include "app/settings/KeyStory.h"
#include "app/settings/SettingDefaults.h"
#include "document/Layout.h"
#include "document/PageSize.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/common/page/CMargins.h"
#include "platform/print/CDocPrintInfo.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/ITextPosition.h"
#include "text/TextStoryFactory.h"

namespace {

using namespace OrvelGDI;
using Factory = std::unique_ptr<CObject> (*)();

std::wstring Text(unsigned id, const wchar_t* fallback)
{
    std::wstring text = OCResString(id).AsCString();
    return text.empty() ? std::wstring(fallback) : text;
}

std::unique_ptr<CObject> WhiteFill()
{
    return std::make_unique<CFillSolid>(CRGBColour(0xFFFFFF), Text(1994, L"White"));
}
std::unique_ptr<CObject> BlackFill()
{
    return std::make_unique<CFillSolid>(CRGBColour(0x000000), Text(1944, L"Black"));
}
std::unique_ptr<CObject> NoFill() { return std::make_unique<CFillNone>(); }
std::unique_ptr<CObject> NoTransparency() { return std::make_unique<CTransparencyNone>(); }
std::unique_ptr<CObject> DefaultLine() { return std::make_unique<CLineStyleSolid>(750); }
std::unique_ptr<CObject> NoLine() { return std::make_unique<CLineStyleNone>(); }
std::unique_ptr<CObject> DefaultMargins() { return std::make_unique<CMargins>(); }
std::unique_ptr<CObject> DefaultPageSize()
{
    return std::make_unique<PageSize>(PageSize::kCustomNameId, 720000, 750000);
}
std::unique_ptr<CObject> DefaultLayout() { return std::make_unique<Layout>(); }
std::unique_ptr<CObject> DefaultLogoLayout()
{
    auto layout = std::make_unique<Layout>();
    layout->SetCentreGuides(true);
    return layout;
}

struct ObjectDefault {
    const wchar_t* key;
    bool line;  // a line style, else a fill or transparency
    Factory make;
};

// Fills, transparencies and lines, in registration order.
const ObjectDefault kBrushes[] = {
    {L"DefaultBrushFill", false, WhiteFill},
    {L"DefaultBrushTransparency", false, NoTransparency},
    {L"DefaultPenFill", false, BlackFill},
    {L"DefaultPenTransparency", false, NoTransparency},
    {L"DefaultLineStyle", true, DefaultLine},
    {L"DefaultPictureBrushFill", false, NoFill},
    {L"DefaultPictureBrushTransparency", false, NoTransparency},
    {L"DefaultPicturePenFill", false, NoFill},
    {L"DefaultPicturePenTransparency", false, NoTransparency},
    {L"DefaultPictureLineStyle", true, NoLine},
};

const ObjectDefault kFrameBrushes[] = {
    {L"DefaultFrameBrushFill", false, NoFill},
    {L"DefaultFrameBrushTransparency", false, NoTransparency},
    {L"DefaultFramePenFill", false, NoFill},
    {L"DefaultShapedFramePenFill", false, BlackFill},
    {L"DefaultFramePenTransparency", false, NoTransparency},
    {L"DefaultFrameLineStyle", true, DefaultLine},
};

const ObjectDefault kHtmlFrameBrushes[] = {
    {L"DefaultHtmlFrameBrushFill", false, NoFill},
    {L"DefaultHtmlFrameBrushTransparency", false, NoTransparency},
    {L"DefaultHtmlFramePenFill", false, NoFill},
    {L"DefaultHtmlFramePenTransparency", false, NoTransparency},
    {L"DefaultHtmlFrameLineStyle", true, DefaultLine},
};

struct DocIntDefault {
    const wchar_t* key;
    int value;
};

const DocIntDefault kFrameInts[] = {
    {L"DefaultFrameNumColumns", 1},
    {L"DefaultFrameColumnGap", 8504},  // 3 mm
    {L"DefaultFrameLeftMargin", 0},
    {L"DefaultFrameRightMargin", 0},
};

const DocIntDefault kFrameInts2[] = {
    {L"DefaultFrameTopMargin", 0},       {L"DefaultFrameBottomMargin", 0},
    {L"DefaultFrameVerticalAlign", 0},   {L"DefaultShapedFrameVerticalAlign", 0},
    {L"DefaultFrameAutoFit", 0},         {L"DefaultShapedFrameAutoFit", 0},
};

const DocIntDefault kTextInts[] = {
    {L"DefaultArtisticTextVerticalAlign", 0},
    {L"DefaultPathTextAutoFit", 0},
    {L"DefaultOrientation", 1},  // portrait
};

const wchar_t* const kTextAttsKeys[] = {
    L"DefaultFrameTextAtts",           L"DefaultShapedFrameTextAtts",    L"DefaultTableTextAtts",
    L"DefaultArtisticTextTextAtts",    L"DefaultFrameTextAttsR2l",       L"DefaultShapedFrameTextAttsR2l",
    L"DefaultTableTextAttsR2l",        L"DefaultArtisticTextTextAttsR2l",
};

// Paragraph styles that the text keys apply by default, by kind of text
// (frame, shaped frame, table, artistic text), as string id and text.
struct StyleDefault {
    unsigned id;
    const wchar_t* text;
};
const StyleDefault kTextStyles[] = {{2144, L"Body"}, {2145, L"Body"}, {2146, L"Table Body"}, {2142, L"Artistic Body"}};

const KeyStory* FindKeyStory(const OCAttributesMgr& mgr, std::wstring_view key)
{
    const CObject* held = nullptr;
    return mgr.GetConst(key, held) ? DynamicDowncast<KeyStory>(held) : nullptr;
}

const KeyFontMap* FindKeyFontMap(const OCAttributesMgr& mgr)
{
    const CObject* held = nullptr;
    return mgr.GetConst(L"DefaultFontMap", held) ? DynamicDowncast<KeyFontMap>(held) : nullptr;
}

void RegisterTextKey(OCAttributesMgr& target, const OCAttributesMgr& source, const wchar_t* key,
                     const StyleDefault& style, const Story::CStyleSheet* styleSheet)
{
    auto stored = std::make_unique<KeyStory>();
    if (const KeyStory* held = FindKeyStory(source, key)) {
        if (&source == &target)
            return;  // the target's own value stays
        stored->SetParaDelta(held->GetParaDelta().get());
        stored->SetGlyphDelta(held->GetGlyphDelta().get());
    } else {
        const std::wstring name = Text(style.id, style.text);
        // A sheet whose style of that name is not a paragraph style leaves
        // the text with the engine's defaults.
        if (!styleSheet || styleSheet->IsParagraphStyle(name))
            stored->SetParaDelta(Story::CParaAttsDelta::ApplyStyle(name).get());
        else
            stored->SetParaDelta(GetTextStoryFactory()->NewParaAttsDelta().get());
        stored->SetGlyphDelta(GetTextStoryFactory()->NewGlyphAttsDelta().get());
    }
    target.Set(key, std::unique_ptr<CObject>(std::move(stored)));
}

void RegisterFontMap(OCAttributesMgr& target, const OCAttributesMgr& source)
{
    const KeyFontMap* held = FindKeyFontMap(source);
    if (held && &source == &target)
        return;
    auto stored = std::make_unique<KeyFontMap>();
    if (held)
        stored->SetFontMap(held->GetFontMap()->Clone());
    target.Set(L"DefaultFontMap", std::unique_ptr<CObject>(std::move(stored)));
}

void RegisterObjects(OCAttributesMgr& target, const OCAttributesMgr& source, const ObjectDefault* begin,
                     const ObjectDefault* end)
{
    for (const ObjectDefault* d = begin; d != end; ++d)
        RegisterDefault(target, source, d->key, d->line ? RUNTIME_CLASS(CLineStyle) : RUNTIME_CLASS(CFill),
                        d->make);
}

template <size_t N>
void RegisterObjects(OCAttributesMgr& target, const OCAttributesMgr& source, const ObjectDefault (&table)[N])
{
    RegisterObjects(target, source, table, table + N);
}

template <size_t N>
void RegisterInts(OCAttributesMgr& target, const OCAttributesMgr& source, const DocIntDefault (&table)[N])
{
    for (const DocIntDefault& d : table)
        RegisterDefault(target, source, d.key, d.value);
}

// The print keys start from the settings of a new document's printing.
void RegisterPrintKeys(OCAttributesMgr& target, const OCAttributesMgr& source)
{
    const OrvelUiGdi::CDocPrintInfo print;
    RegisterDefault(target, source, L"Print Job Info", print.GetJobInformation());
    RegisterDefault(target, source, L"Print Colour Bar ON", print.GetColourBar());
    RegisterDefault(target, source, L"Print Shade Bar ON", print.GetShadeBar());
    RegisterDefault(target, source, L"Print Reg Marks", print.GetRegMarks());
    RegisterDefault(target, source, L"Print Reg Marks Negative", print.GetRegMarksNeg());
    RegisterDefault(target, source, L"Print Reg Mark Style", print.GetRegMarkStyle());
    RegisterDefault(target, source, L"Print OPI ON", print.GetOPIImages());
    RegisterDefault(target, source, L"Print Suppress Image ON", print.GetSuppressImages());
    RegisterDefault(target, source, L"Print Trap ON", print.GetTrappingOn());
    RegisterDefault(target, source, L"Print Auto Margin ON", print.GetAutoMargins());
    RegisterDefault(target, source, L"Print Trap Graphic PC", static_cast<int>(print.GetGraphicTrapPercentage()));
    RegisterDefault(target, source, L"Print Trap Graphic MAX", static_cast<int>(print.GetGraphicTrapMax()));
    RegisterDefault(target, source, L"Print Trap Text Value", static_cast<int>(print.GetTextTrapValue()));
    RegisterDefault(target, source, L"Print Trap Text Thresh", static_cast<int>(print.GetTextThreshold()));
    RegisterDefault(target, source, L"Print Seps Paper", std::wstring_view(print.GetPaperType()));
    RegisterDefault(target, source, L"Print Bleed Distance", static_cast<int>(print.GetBleed()));
    RegisterDefault(target, source, L"Print Bleed ON", print.GetBleedOn());
    RegisterDefault(target, source, L"Print Auto-Fit", print.GetBestFit());
    RegisterDefault(target, source, L"Print All As Bitmap", print.GetAllAsBitmap());
    RegisterDefault(target, source, L"Print Transparent Res", static_cast<int>(print.GetTransparentRes()));
    RegisterDefault(target, source, L"Print Clip Transparent", print.GetPolyClipTrans());
    RegisterDefault(target, source, L"Print Image Stripping", static_cast<int>(print.GetOutputImage()));
    RegisterDefault(target, source, L"Print Multi Style", static_cast<int>(print.GetPrintMulti()));
    RegisterDefault(target, source, L"Print Crop Style", static_cast<int>(print.GetCrop()));
}

} // namespace

void RegisterDocumentDefaults(OCAttributesMgr& target, const OCAttributesMgr& source,
                              const Story::CStyleSheet* styleSheet)
{
    RegisterObjects(target, source, kBrushes);
    RegisterInts(target, source, kFrameInts);
    RegisterObjects(target, source, kFrameBrushes);
    RegisterDefault(target, source, L"DefaultFrameMargins", RUNTIME_CLASS(CMargins), DefaultMargins);
    RegisterInts(target, source, kFrameInts2);
    RegisterObjects(target, source, kHtmlFrameBrushes);
    RegisterDefault(target, source, L"DefaultHTMLFrameMargins", RUNTIME_CLASS(CMargins), DefaultMargins);
    RegisterInts(target, source, kTextInts);
    RegisterDefault(target, source, L"DefaultShapedFrameLineStyle", RUNTIME_CLASS(CLineStyle), DefaultLine);
    RegisterDefault(target, source, L"DefaultLanguage", std::wstring_view(Text(3745, L"English (UK)")));
    RegisterDefault(target, source, L"DefaultPageSizeObj", RUNTIME_CLASS(PageSize), DefaultPageSize);
    RegisterDefault(target, source, L"DefaultLayout", RUNTIME_CLASS(Layout), DefaultLayout);
    RegisterDefault(target, source, L"DefaultBindingRightToLeft", 0);

    RegisterDefault(target, source, L"AnchoredObject Is Floating", true);
    RegisterDefault(target, source, L"AnchoredObject Inline Align", 0);
    RegisterDefault(target, source, L"AnchoredObject Inline Offset", 0.0);
    RegisterDefault(target, source, L"AnchoredObject Inline Is Scale", false);
    RegisterDefault(target, source, L"AnchoredObject Inline Scale", 100.0);
    RegisterDefault(target, source, L"AnchoredObject Collision Rule", 0);
    RegisterDefault(target, source, L"AnchoredObject H Align", 2);
    RegisterDefault(target, source, L"AnchoredObject H Area", 2);
    RegisterDefault(target, source, L"AnchoredObject H Keep Within", true);
    RegisterDefault(target, source, L"AnchoredObject H Is Rel", false);
    RegisterDefault(target, source, L"AnchoredObject H Rel Offset", 0.0);
    RegisterDefault(target, source, L"AnchoredObject H Abs Offset", 0);
    RegisterDefault(target, source, L"AnchoredObject Is Mirror", false);
    RegisterDefault(target, source, L"AnchoredObject V Align", 2);
    RegisterDefault(target, source, L"AnchoredObject V Area", 0);
    RegisterDefault(target, source, L"AnchoredObject V Keep Within", true);
    RegisterDefault(target, source, L"AnchoredObject V Is Rel", false);
    RegisterDefault(target, source, L"AnchoredObject V Rel Offset", 0.0);
    RegisterDefault(target, source, L"AnchoredObject V Abs Offset", 0);

    const OCAttrRect wrapBorder{4500, 4500, 4500, 4500};
    for (const wchar_t* kind : {L"Text", L"Shape", L"Inline", L"Floating"}) {
        const std::wstring k(kind);
        RegisterDefault(target, source, L"Wrap Borders " + k, k == L"Inline" ? OCAttrRect{} : wrapBorder);
        RegisterDefault(target, source, L"Wrap Style " + k, 0);
        RegisterDefault(target, source, L"Wrap Side " + k, 0);
    }

    RegisterDefault(target, source, L"DefaultLogoLayout", RUNTIME_CLASS(Layout), DefaultLogoLayout);
    RegisterFontMap(target, source);
    RegisterDefault(target, source, L"DEFAULTUNITTYPE", 0);
    RegisterDefault(target, source, L"Text Sizes In Points", true);
    RegisterDefault(target, source, L"Line Widths In Points", false);
    RegisterDefault(target, source, L"WebSiteCentre", true);
    RegisterDefault(target, source, L"WebSiteDisplay", true);
    RegisterDefault(target, source, L"WebTextAsPix", true);
    RegisterDefault(target, source, L"WebSiteOptimise", 1);
    RegisterDefault(target, source, L"DefaultHtmlOverflowOption", 0);
    RegisterDefault(target, source, L"DefaultFillOpenCurve", 0);
    RegisterDefault(target, source, L"DefaultPolyFillMode", 1);
    RegisterDefault(target, source, L"DefaultStoryDirection", 0);
    for (size_t i = 0; i < std::size(kTextAttsKeys); ++i)
        RegisterTextKey(target, source, kTextAttsKeys[i], kTextStyles[i % std::size(kTextStyles)], styleSheet);
    RegisterPrintKeys(target, source);
}

const wchar_t* GetDefaultTextAttsKey(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kTextAttsKeys)) ? kTextAttsKeys[index] : nullptr;
}

int GetDefaultStoryDirection(const OCAttributesMgr& mgr)
{
    const int direction = mgr.GetInt(L"DefaultStoryDirection", 0);
    return direction == 0 || direction == 1 ? direction : 0;
}

bool LookupStoryDefaults(const OCAttributesMgr& mgr, const wchar_t* key,
                         Kernel::CPtr<const Story::CParaAttsDelta>& paraDelta,
                         Kernel::CPtr<const Story::CGlyphAttsDelta>& glyphDelta)
{
    const KeyStory* held = key ? FindKeyStory(mgr, key) : nullptr;
    if (!held)
        return false;
    paraDelta = held->GetParaDelta();
    glyphDelta = held->GetGlyphDelta();
    return true;
}

bool GetStoryDefaultsForKind(const OCAttributesMgr& mgr, const wchar_t* key, const wchar_t* keyR2l,
                             Kernel::CPtr<const Story::CParaAttsDelta>& paraDelta,
                             Kernel::CPtr<const Story::CGlyphAttsDelta>& glyphDelta, int& direction)
{
    direction = GetDefaultStoryDirection(mgr);
    return LookupStoryDefaults(mgr, direction == 1 ? keyR2l : key, paraDelta, glyphDelta);
}

void SaveStoryDefaults(OCAttributesMgr& mgr, const wchar_t* key, const wchar_t* keyR2l,
                       const Story::ITextPosition& position, int direction)
{
    const wchar_t* target = direction == 1 ? keyR2l : key;
    if (!position.HasPosition() || !target)
        return;
    Kernel::CPtr<Story::CParaAttsDelta> para = position.GetParaAtts();
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph = position.GetGlyphAtts();
    if (glyph)
        glyph->AdjustForDefaults();
    auto stored = std::make_unique<KeyStory>();
    stored->SetParaDelta(para.get());
    stored->SetGlyphDelta(glyph.get());
    mgr.Set(target, std::unique_ptr<CObject>(std::move(stored)));
    mgr.Set(L"DefaultStoryDirection", direction);
}

Kernel::CPtr<OCFontMap> GetDefaultFontMap(const OCAttributesMgr& mgr)
{
    const KeyFontMap* held = FindKeyFontMap(mgr);
    return held ? held->GetFontMap() : nullptr;
}

void SetDefaultFontMap(OCAttributesMgr& mgr, const OCFontMap& map)
{
    Kernel::CPtr<OCFontMap> copy = map.Clone();
    copy->RemoveEmbeddedFonts();
    auto stored = std::make_unique<KeyFontMap>();
    stored->SetFontMap(std::move(copy));
    mgr.Set(L"DefaultFontMap", std::unique_ptr<CObject>(std::move(stored)));
}

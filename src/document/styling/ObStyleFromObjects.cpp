#include "document/styling/ObStyleFromObjects.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "attributes/ObStyleAtt_PolyFillMode.h"
#include "attributes/ObStyleAtt_Text_GlyphAtts.h"
#include "attributes/ObStyleAtt_Text_ParaAtts.h"
#include "attributes/ObStyleAtt_Warp.h"
#include "attributes/styles/ObStyleAtt_Decoration.h"
#include "attributes/styles/ObStyleAtt_FilterEffect.h"
#include "attributes/styles/ObStyleAtt_ThreeD.h"
#include "document/Selection.h"
#include "document/styling/SelectionText.h"
#include "objects/DrawObject.h"
#include "objects/decoration/DecorationObject.h"
#include "objects/pictures/PictureFieldObject.h"
#include "objects/shapes/WarpObject.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TransparencyAtt.h"

namespace {

// The flags of an object's own look: fills, transparencies and the line
// style's components.
constexpr uint32_t kObjectFlags[] = {1, 2, 3, 4, 52, 53, 54, 55, 56, 57, 58, 60, 61, 63};
// Text colours are kept on a square of this side.
constexpr int32_t kTextFillBox = 50000;
// The glyph keys of the text's colours and transparencies.
constexpr int kTextFillKeys[] = {SelectionText::kTextFill, SelectionText::kOutlineFill,
                                 SelectionText::kTextTransparency, SelectionText::kOutlineTransparency,
                                 SelectionText::kHighlightTransparency};

const OrvelGDI::CFill* DeltaFill(const Story::CGlyphAttsDelta& delta, int key)
{
    return SelectionText::GlyphFillOf(delta.GetAtt(key));
}

std::unique_ptr<OrvelGDI::CFill> CloneOr(const OrvelGDI::CFill* fill, bool transparency)
{
    if (fill)
        return fill->Clone();
    if (transparency)
        return std::make_unique<OrvelGDI::CTransparencyNone>();
    return std::make_unique<OrvelGDI::CFillNone>();
}

} // namespace

std::unique_ptr<OrvelGDI::CFill> ObStyleFromObjects::MapFill(const OrvelGDI::CFill* fill, const CRect& from,
                                                             const CRect& to)
{
    if (!fill)
        return nullptr;
    std::unique_ptr<OrvelGDI::CFill> copy = fill->Clone();
    if (!fill->IsNone() && !fill->IsSolid() && !from.IsRectEmpty() && !to.IsRectEmpty())
        copy->Transform(O2DDblRect(from), O2DDblRect(to));
    return copy;
}

DrawObject* ObStyleFromObjects::StyleSource(DrawObject* object)
{
    if (!object || dynamic_cast<PictureFieldObject*>(object))
        return object;
    if (object->IsGroup())
        if (auto* first = dynamic_cast<DrawObject*>(object->GetFirstChild()))
            return first;
    return object;
}

void ObStyleFromObjects::Init(ObStyle& style, const Selection& selection, bool wholeObject)
{
    style.Clear();
    DrawObject* object = StyleSource(selection.GetObjectAt(0));
    if (!object)
        return;
    // Artistic text is the object whose text is artistic text.
    std::vector<Story::CStory*> artStories;
    object->AddTextToSelection(artStories, DrawObject::kArtText);
    const bool artText = !object->IsGroup() && !artStories.empty();
    const CRect box = object->GetBBox(true);
    const CRect control = OrvelGDI::CFill::GetDefaultControlRect();

    // The text the style reads: what is selected in a single object, or a
    // caret at the start of a text object's story.
    Kernel::CPtr<Story::CSelection> text;
    if (Story::CSelection* own = selection.PeekTextSelection();
        own && own->GetStory() && selection.GetCount() == 1)
        text = own;
    const bool textSelected = text != nullptr;
    if (wholeObject || !text) {
        std::vector<Story::CStory*> stories;
        object->AddTextToSelection(stories, DrawObject::kAllText);
        if (!stories.empty() && stories.front()) {
            text = new Story::CSelection(stories.front());
            text->SetCaret(0);
        } else {
            text = nullptr;
        }
    }
    const Story::CGlyphAttsDelta glyphs = text ? text->GetGlyphAtts() : Story::CGlyphAttsDelta();

    // The five values: from the text for artistic text, else the object's
    // own unless text inside it is what the style is made from.
    std::unique_ptr<OrvelGDI::CFill> fill, penFill, transparency, penTransparency;
    std::unique_ptr<OrvelGDI::CLineStyle> line;
    if (artText) {
        fill = CloneOr(DeltaFill(glyphs, SelectionText::kTextFill), false);
        penFill = CloneOr(DeltaFill(glyphs, SelectionText::kOutlineFill), false);
        transparency = CloneOr(DeltaFill(glyphs, SelectionText::kTextTransparency), true);
        penTransparency = CloneOr(DeltaFill(glyphs, SelectionText::kOutlineTransparency), true);
        if (const auto* outline = dynamic_cast<const LineStyleAtt*>(glyphs.GetAtt(SelectionText::kOutlineStyle)))
            line = outline->GetLineStyle().Clone();
    } else if (!textSelected || wholeObject) {
        fill = CloneOr(object->GetBrushFill(), false);
        penFill = CloneOr(object->GetPenFill(), false);
        transparency = CloneOr(object->GetBrushTransparency(), true);
        penTransparency = CloneOr(object->GetPenTransparency(), true);
        if (object->GetLineStyle())
            line = object->GetLineStyle()->Clone();
    } else {
        fill = CloneOr(nullptr, false);
        penFill = CloneOr(nullptr, false);
        transparency = CloneOr(nullptr, true);
        penTransparency = CloneOr(nullptr, true);
    }
    if (!line)
        line = std::make_unique<OrvelGDI::CLineStyleNone>();
    fill = MapFill(fill.get(), box, control);
    penFill = MapFill(penFill.get(), box, control);
    transparency = MapFill(transparency.get(), box, control);
    penTransparency = MapFill(penTransparency.get(), box, control);

    style.AddAtt(std::make_unique<ObStyleAtt_BrushFill>(fill.get()));
    if (object->HasPolyFillMode())
        style.AddAtt(std::make_unique<ObStyleAtt_PolyFillMode>(object->GetPolyFillMode()));
    style.AddAtt(std::make_unique<ObStyleAtt_BrushTransparency>(transparency.get()));
    style.AddAtt(std::make_unique<ObStyleAtt_LineFill>(penFill.get()));
    style.AddAtt(std::make_unique<ObStyleAtt_LineTransparency>(penTransparency.get()));
    auto lineAtt = std::make_unique<ObStyleAtt_LineStyle>(line.get());
    lineAtt->SetScalableSource(box);
    style.AddAtt(std::move(lineAtt));
    const auto* decoration = wholeObject ? dynamic_cast<const DecorationObject*>(object->GetDecoration()) : nullptr;
    style.AddAtt(decoration ? std::make_unique<ObStyleAtt_Decoration>(decoration)
                            : std::make_unique<ObStyleAtt_Decoration>());

    // The text's formatting; its colours kept on a square so that they fit
    // any object, and without text the object's fill as the text colour.
    Story::CGlyphAttsDelta textValues = glyphs;
    if (!text && fill && !fill->IsNone())
        textValues.AddAtt(SelectionText::kTextFill, new ColourAtt(*fill));
    const CRect square(0, 0, kTextFillBox, kTextFillBox);
    for (int key : kTextFillKeys) {
        const OrvelGDI::CFill* value = DeltaFill(textValues, key);
        if (!value)
            continue;
        std::unique_ptr<OrvelGDI::CFill> mapped = MapFill(value, box, square);
        if (SelectionText::IsTransparencyKey(key))
            textValues.AddAtt(key, new TransparencyAtt(*mapped));
        else
            textValues.AddAtt(key, new ColourAtt(*mapped));
    }
    auto glyphAtt = std::make_unique<ObStyleAtt_Text_GlyphAtts>(&textValues);
    glyphAtt->BuildComponents();
    style.AddAtt(std::move(glyphAtt));
    const Story::CParaAttsDelta paras = text ? text->GetParaAtts() : Story::CParaAttsDelta();
    auto paraAtt = std::make_unique<ObStyleAtt_Text_ParaAtts>(&paras);
    paraAtt->BuildComponents();
    style.AddAtt(std::move(paraAtt));

    const auto* warp = dynamic_cast<const WarpObject*>(object);
    style.AddAtt(std::make_unique<ObStyleAtt_Warp>(warp ? warp->GetMesh() : nullptr));
    auto threeD = std::make_unique<ObStyleAtt_ThreeD>();
    threeD->SetScalableSource(box);
    style.AddAtt(std::move(threeD));
    auto effects = std::make_unique<ObStyleAtt_FilterEffect>(object->GetLayerEffects(false));
    effects->SetScalableSource(box);
    effects->BuildComponents();
    const ObStyleAtt_FilterEffect& effectsAtt = *effects;
    style.AddAtt(std::move(effects));

    ObStyleAttBools& flags = style.GetAttBools();
    if (!artText && (!textSelected || wholeObject)) {
        for (uint32_t id : kObjectFlags)
            flags.Add(id);
        if (warp)
            flags.Add(ObStyle::kWarp);
    }
    if (object->HasPolyFillMode())
        flags.Add(ObStyle::kPolyFillMode);
    if (wholeObject && decoration)
        flags.Add(ObStyle::kDecoration);
    if (textSelected) {
        for (uint32_t id = 101; id <= 304; ++id)
            flags.Add(id);
        for (uint32_t id : {2u, 3u, 4u, 51u})
            flags.Add(id);
    } else {
        flags.Add(102);
    }
    effectsAtt.SyncStyleFlags(style);
}

#include "document/styling/SelectionAttributes.h"

#include "document/styling/ObStyleFromObjects.h"

#include "document/styling/IFillSwatch.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "attributes/ObStyleAtt_Text_GlyphAtts.h"
#include "attributes/ObStyleAtt_Text_ParaAtts.h"
#include "attributes/ObStyleAtt_Warp.h"
#include "attributes/styles/ObStyleAtt_Decoration.h"
#include "attributes/styles/ObStyleAtt_FilterEffect.h"
#include "objects/decoration/DecorationObject.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/story/CParaAttsDelta.h"
#include "commands/CmdTransaction.h"
#include "commands/SelectionCmd.h"
#include "platform/graphics/CWarpMesh.h"
#include "document/styling/AppearanceCmd.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CFill.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CSelection.h"
#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TransparencyAtt.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/story/AttNumbers.h"
#include "platform/kernel/CVariant.h"

namespace {

// The switched-on parts of the style's first text attribute of the kind.
template <class TextAtt>
void AddStyleText(const ObStyle& style, Story::CAttsDelta& delta)
{
    for (const auto& att : style.GetAtts())
        if (auto* text = dynamic_cast<const TextAtt*>(att.get())) {
            // Its plain values (font, size, bold, ...) as well as its object attributes.
            if (text->HasIncludedComponent(style))
                if (std::unique_ptr<Story::CAttsDelta> change = text->MakeTextDelta(style))
                    delta.Merge(*change);
            return;
        }
}

// A group answers with the first fill of its members that is not none, the
// none fill when all of them had none, nothing when none had a fill at all.
const OrvelGDI::CFill* ObjectFill(DrawObject& object, bool& sawNone)
{
    if (object.IsGroup()) {
        for (Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling()) {
            auto* member = dynamic_cast<DrawObject*>(t);
            if (!member)
                continue;
            if (const OrvelGDI::CFill* fill = ObjectFill(*member, sawNone); fill && !fill->IsNone())
                return fill;
        }
        return nullptr;
    }
    if (!object.CanHaveFill())
        return nullptr;
    const OrvelGDI::CFill* fill = object.GetBrushFill();
    if (fill && fill->IsNone())
        sawNone = true;
    return fill;
}

SelectionAttributes::LinePair ObjectLine(DrawObject& object, bool& sawComplete)
{
    if (!object.CanHaveLine())
        return {};
    if (object.IsGroup()) {
        for (Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling())
            if (auto* member = dynamic_cast<DrawObject*>(t)) {
                SelectionAttributes::LinePair pair = ObjectLine(*member, sawComplete);
                if (pair.IsSet())
                    return pair;
            }
        return {};
    }
    SelectionAttributes::LinePair pair{&object.GetEffectiveLineStyle(), &object.GetEffectivePenFill()};
    sawComplete = true;
    return pair;
}

} // namespace

bool SelectionAttributes::LinePair::IsSet() const
{
    return style && fill && !style->IsNone() && !fill->IsNone();
}

SelectionAttributes::LinePair SelectionAttributes::NonePair()
{
    return {&OrvelGDI::CLineStyle::GetNull(), &OrvelGDI::CFill::GetNull()};
}

bool SelectionAttributes::IsMultiple() const
{
    return m_forceMultiple || (m_selection && m_selection->IsGroupLike());
}

bool SelectionAttributes::HasTextSelection() const
{
    const Story::CSelection* text = m_selection ? m_selection->PeekTextSelection() : nullptr;
    return text && text->GetStory() && !text->IsEmpty();
}

bool SelectionAttributes::IsSingleArtText() const
{
    DrawObject* single = m_selection ? m_selection->GetSingleObject() : nullptr;
    if (!single || single->IsGroup())
        return false;
    std::vector<Story::CStory*> stories;
    single->AddTextToSelection(stories, DrawObject::kArtText);
    return !stories.empty();
}

SelectionText::Texts SelectionAttributes::GetCurrentText() const
{
    if (!m_selection)
        return {};
    if (Story::CSelection* text = m_selection->PeekTextSelection(); text && text->GetStory())
        return {Kernel::CPtr<Story::CSelection>(text)};
    return IsSingleArtText() ? GetAllText(DrawObject::kArtText) : SelectionText::Texts{};
}

SelectionText::Texts SelectionAttributes::GetAllText(int kinds) const
{
    std::vector<Story::CStory*> stories;
    if (m_selection)
        m_selection->ApplyTextSelection(stories, kinds);
    return SelectionText::WholeStories(stories);
}

const OrvelGDI::CFill* SelectionAttributes::GetFill(int kind) const
{
    switch (kind) {
    case 1:
    case 3: return GetTextFill();
    case 2: return GetLine().fill;
    case 4: return GetObjectsFill();
    case 0: return IsTextMode() ? GetTextFill() : GetObjectsFill();
    default: return nullptr;
    }
}

const OrvelGDI::CFill* SelectionAttributes::GetTextFill() const
{
    return SelectionText::GetFill(GetCurrentText(), SelectionText::kTextFill);
}

const OrvelGDI::CFill* SelectionAttributes::GetObjectsFill(bool* fromText, int key) const
{
    if (fromText)
        *fromText = false;
    if (!m_selection)
        return nullptr;
    bool sawNone = false;
    for (const Selection::Entry& e : m_selection->GetEntries()) {
        const OrvelGDI::CFill* fill = ObjectFill(*e.object, sawNone);
        // A none fill that carries a shade still says something.
        if (fill && (!fill->IsNone() || fill->GetShade() != 0))
            return fill;
    }
    // Art text has no fill of its own: its text answers.
    const SelectionText::Texts texts = IsMultiple() ? GetAllText(DrawObject::kArtText)
                                                    : (IsSingleArtText() ? GetCurrentText() : SelectionText::Texts{});
    if (const OrvelGDI::CFill* fill = SelectionText::GetFill(texts, key); fill && !fill->IsNone()) {
        if (fromText)
            *fromText = key == SelectionText::kHighlight;
        return fill;
    }
    return sawNone ? &OrvelGDI::CFill::GetNull() : nullptr;
}

SelectionAttributes::LinePair SelectionAttributes::GetTextLine() const
{
    if (m_selection && m_selection->AllHtmlCompatible())
        return {};
    const SelectionText::Texts texts = IsMultiple() ? GetAllText(DrawObject::kArtText) : GetCurrentText();
    LinePair pair;
    SelectionText::GetOutline(texts, pair.style, pair.fill);
    return pair;
}

SelectionAttributes::LinePair SelectionAttributes::GetObjectsLine() const
{
    if (!m_selection || m_selection->IsEmpty())
        return {};
    bool sawComplete = false;
    for (const Selection::Entry& e : m_selection->GetEntries()) {
        LinePair pair = ObjectLine(*e.object, sawComplete);
        if (pair.IsSet())
            return pair;
    }
    if (const LinePair text = GetTextLine(); text.IsSet())
        return text;
    return sawComplete ? NonePair() : LinePair{};
}

SelectionAttributes::LinePair SelectionAttributes::GetLine() const
{
    return IsTextMode() ? GetTextLine() : GetObjectsLine();
}

const OrvelGDI::CLineStyle* SelectionAttributes::GetLineStyle() const
{
    const LinePair pair = GetLine();
    if (pair.IsSet())
        return pair.style;
    if (pair.style && pair.fill)
        return &OrvelGDI::CLineStyle::GetNull();
    return nullptr;
}

const OrvelGDI::CFill* SelectionAttributes::GetTransparency(int kind) const
{
    DrawObject* first = m_selection ? m_selection->GetObjectAt(0) : nullptr;
    if (!first)
        return nullptr;
    switch (kind) {
    case 0:
        return IsTextMode() ? SelectionText::GetFillAtStart(GetCurrentText(), SelectionText::kHighlightTransparency)
                            : first->GetBrushTransparency();
    case 1:
        if (!HasTextSelection())
            return nullptr;
        return SelectionText::GetFillAtStart(IsMultiple() ? GetAllText(DrawObject::kAllText) : GetCurrentText(),
                                             SelectionText::kTextTransparency);
    case 2:
        return IsTextMode() ? SelectionText::GetFillAtStart(GetCurrentText(), SelectionText::kOutlineTransparency)
                            : first->GetPenTransparency();
    default: return nullptr;
    }
}

const OrvelGDI::CFill* SelectionAttributes::GetFirstObjectTransparency() const
{
    DrawObject* first = m_selection ? m_selection->GetObjectAt(0) : nullptr;
    if (!first)
        return nullptr;
    if (IsTextMode())
        return SelectionText::GetFillAtStart(GetCurrentText(), SelectionText::kTextTransparency);
    return first->GetBrushTransparency();
}

bool SelectionAttributes::CanApply(int kind) const
{
    switch (kind) {
    case 0:
    case 4: return !m_selection || m_selection->AnyCanFill();
    case 1:
        return m_selection && std::any_of(m_selection->GetEntries().begin(), m_selection->GetEntries().end(),
                                          [](const Selection::Entry& e) { return e.object->HasText(); });
    case 2: return true;
    default: return false;
    }
}

void SelectionAttributes::UpdateFillControl(IFillSwatch& control) const
{
    const bool fixed = m_selection && std::any_of(m_selection->GetEntries().begin(), m_selection->GetEntries().end(),
                                                  [](const Selection::Entry& e) { return e.object->HasNoColourAttributes(); });
    if (!m_selection || m_selection->IsEmpty() || fixed) {
        control.SetFills(nullptr, nullptr, nullptr);
        control.Enable(!fixed);
        return;
    }
    const bool objects = CanApply(0);
    const bool line = CanApply(2);
    const bool text = CanApply(1) || IsSingleArtText();
    control.SetFills(objects ? FitFill(GetFill(4)) : nullptr, line ? FitFill(GetFill(2)) : nullptr,
                     text ? FitFill(GetTextFill()) : nullptr);
    control.Enable(objects || line || text);
}

CRect SelectionAttributes::GetBounds(bool inverseScale) const
{
    DrawObject* first = m_selection ? m_selection->GetObjectAt(0) : nullptr;
    if (!first)
        return {};
    CRect box = first->GetBBox(true);
    if (inverseScale)
        first->GetScale().GetInverse().ApplyTo(box);
    return box;
}

std::unique_ptr<OrvelGDI::CFill> SelectionAttributes::FitFill(const OrvelGDI::CFill* fill) const
{
    if (!fill)
        return nullptr;
    std::unique_ptr<OrvelGDI::CFill> copy = fill->Clone();
    copy->Transform(O2DDblRect(OrvelGDI::CFill::GetDefaultControlRect()), O2DDblRect(GetBounds()));
    return copy;
}

std::unique_ptr<OrvelGDI::CFill> SelectionAttributes::FitFillTo(const OrvelGDI::CFill* fill, const CRect& rect) const
{
    if (!fill || !m_selection || m_selection->IsEmpty())
        return nullptr;
    std::unique_ptr<OrvelGDI::CFill> copy = fill->Clone();
    if (!fill->IsNone() && !fill->IsSolid() && !rect.IsRectEmpty())
        copy->Transform(O2DDblRect(OrvelGDI::CFill::GetDefaultControlRect()), O2DDblRect(rect));
    return copy;
}

bool SelectionAttributes::Run(const std::wstring& description, const std::function<void(DrawObject&)>& change)
{
    if (!m_selection || m_selection->IsEmpty())
        return false;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new AppearanceCmd(description, change)), *m_selection, m_useStack);
    return true;
}

bool SelectionAttributes::ApplyFill(const OrvelGDI::CFill& fill, int kind)
{
    if (kind == 4)
        kind = 0;
    KendrelDoc* document = m_selection ? m_selection->GetDocument() : nullptr;
    if (kind == 1 || kind == 3)
        return SelectionText::ApplyFill(document, GetCurrentText(), &fill, SelectionText::kTextFill, m_useStack);
    if (IsTextMode() && (kind == 0 || kind == 2)) {
        const int key = kind == 0 ? SelectionText::kHighlight : SelectionText::kOutlineFill;
        return SelectionText::ApplyFill(document, GetCurrentText(), &fill, key, m_useStack);
    }
    std::shared_ptr<const OrvelGDI::CFill> copy = fill.Clone();
    if (kind == 0)
        return Run(L"Fill", [copy](DrawObject& o) {
            if (o.CanHaveFill())
                o.SetBrushFill(*copy);
        });
    if (kind == 2)
        return Run(L"Line Colour", [copy](DrawObject& o) {
            if (o.CanHaveLine())
                o.SetPenFill(*copy);
        });
    return false;
}

bool SelectionAttributes::ApplyTransparency(const OrvelGDI::CFill& fill, int kind)
{
    if ((HasTextSelection() || IsSingleArtText()) && (!IsMultiple() || kind == 1)) {
        const int key = kind == 0   ? SelectionText::kHighlightTransparency
                        : kind == 2 ? SelectionText::kOutlineTransparency
                                    : SelectionText::kTextTransparency;
        return SelectionText::ApplyFill(m_selection->GetDocument(), GetCurrentText(), &fill, key, m_useStack);
    }
    std::shared_ptr<const OrvelGDI::CFill> copy = fill.Clone();
    if (kind == 0)
        return Run(L"Object Transparency", [copy](DrawObject& o) { o.SetBrushTransparency(*copy); });
    if (kind == 2)
        return Run(L"Line Transparency", [copy](DrawObject& o) { o.SetPenTransparency(*copy); });
    return false;
}

bool SelectionAttributes::ApplyLine(const OrvelGDI::CLineStyle& style, unsigned changeFlags)
{
    if (IsTextMode())
        return SelectionText::ApplyOutlineStyle(m_selection->GetDocument(), GetCurrentText(), style, changeFlags,
                                                m_useStack);
    std::shared_ptr<const OrvelGDI::CLineStyle> copy = style.Clone();
    const std::wstring description = changeFlags == OrvelGDI::kLineWeight ? L"Line Weight" : L"Set Line Style";
    return Run(description, [copy, changeFlags](DrawObject& o) {
        if (!o.CanHaveLine())
            return;
        const OrvelGDI::CLineStyle& current = o.GetLineStyle() ? *o.GetLineStyle() : *copy;
        o.SetLineStyle(*OrvelGDI::CLineStyle::SetMasked(current, *copy, changeFlags));
    });
}

bool SelectionAttributes::ApplyAttributes(const ObStyle& style)
{
    if (!m_selection || m_selection->IsEmpty())
        return false;
    std::shared_ptr<const ObStyle> copy = std::make_shared<ObStyle>(style);
    const bool multiple = IsMultiple();
    Story::CSelection* selected = HasTextSelection() ? m_selection->PeekTextSelection() : nullptr;
    CmdTransaction transaction;
    transaction.OpenWithMode(m_selection->GetDocument(), m_useStack, L"Apply Object Style");
    for (const Selection::Entry& entry : m_selection->GetEntries()) {
        DrawObject& object = *entry.object;
        std::vector<Story::CStory*> stories;
        object.AddTextToSelection(stories, DrawObject::kAllText);
        const bool holdsText = !stories.empty();
        // The text: what is selected in it, else all of it.
        if (holdsText) {
            const bool inThis = selected && !multiple
                                && std::find(stories.begin(), stories.end(), selected->GetStory()) != stories.end();
            const SelectionText::Texts texts =
                inThis ? SelectionText::Texts{Kernel::CPtr<Story::CSelection>(selected)} : SelectionText::WholeStories(stories);
            SelectionText::AddToTransaction(transaction, texts,
                                            StyleToGlyphDelta(style, texts.empty() ? nullptr : texts.front().get()));
            SelectionText::AddToTransaction(transaction, texts, StyleToParaDelta(style, inThis ? selected : nullptr));
        }
        // A single object holding text takes the style in its text: of its
        // own look only the warp and the effects, and it follows no style.
        const bool ownLook = !holdsText || multiple;
        std::vector<Story::CStory*> artStories;
        object.AddTextToSelection(artStories, DrawObject::kArtText);
        const bool artText = !object.IsGroup() && !artStories.empty();
        Selection single(m_selection->GetDocument());
        single.Add(&object);
        // The warp goes on whether the object keeps its own look or not.
        ApplyStyleWarp(transaction, style, single);
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new AppearanceCmd(L"Apply Object Style", [copy, ownLook, artText](DrawObject& o) {
                ApplyStyleToObject(*copy, o, ownLook, artText);
                o.SetObjectStyle(ownLook ? new ObStyle(*copy) : nullptr);
            })),
            single);
        // HTML text keeps only what a browser shows of the style.
        if (object.IsHtmlText() && HtmlTextFixer())
            HtmlTextFixer()(transaction, object);
    }
    transaction.Close();
    return true;
}

SelectionAttributes::HtmlTextFix& SelectionAttributes::HtmlTextFixer()
{
    static HtmlTextFix fix;
    return fix;
}

SelectionAttributes::WarpCommand& SelectionAttributes::WarpCommander()
{
    static WarpCommand command;
    return command;
}

void SelectionAttributes::SetWarpCommand(WarpCommand command)
{
    WarpCommander() = std::move(command);
}

void SelectionAttributes::ApplyStyleWarp(CmdTransaction& transaction, const ObStyle& style, Selection& working)
{
    if (!WarpCommander() || !style.GetAttBools().Contains(ObStyle::kWarp))
        return;
    for (const auto& att : style.GetAtts()) {
        const auto* warp = dynamic_cast<const ObStyleAtt_Warp*>(att.get());
        if (!warp)
            continue;
        if (!warp->GetMesh() || warp->GetMesh()->IsEmpty())
            return;
        Kernel::CPtr<SelectionCmd> command = WarpCommander()(*warp->GetMesh());
        if (!command)
            return;
        transaction.DoSelectionCmd(command, working);
        if (const Selection* reselected = command->GetSelection(); reselected && !reselected->IsEmpty())
            working = *reselected;
        return;
    }
}

void SelectionAttributes::SetHtmlTextFix(HtmlTextFix fix)
{
    HtmlTextFixer() = std::move(fix);
}

void SelectionAttributes::ApplyStyleToObject(const ObStyle& style, DrawObject& o, bool ownLook, bool artText)
{
    // Styles keep fills on the default control rectangle: each object gets
    // them laid over its own box.
    const CRect box = o.GetBBox(true);
    const auto place = [&box](const OrvelGDI::CFill& fill) {
        return ObStyleFromObjects::MapFill(&fill, OrvelGDI::CFill::GetDefaultControlRect(), box);
    };
    for (const auto& att : style.GetAtts()) {
        if (!att)
            continue;
        if (auto* effects = dynamic_cast<const ObStyleAtt_FilterEffect*>(att.get())) {
            if (effects->GetEffects() && style.GetAttBools().Contains(ObStyle::kFilterEffects) && o.CanHaveEffects())
                *o.EditLayerEffects(true) = *effects->GetEffects();
            continue;
        }
        if (!ownLook)
            continue;
        if (auto* fill = dynamic_cast<const ObStyleAtt_BrushFill*>(att.get()); fill && fill->GetFill()) {
            // Artistic text shows its fill through its text.
            if (o.CanHaveFill() && !artText)
                o.SetBrushFill(*place(*fill->GetFill()));
        } else if (auto* t = dynamic_cast<const ObStyleAtt_BrushTransparency*>(att.get()); t && t->GetFill()) {
            o.SetBrushTransparency(*place(*t->GetFill()));
        } else if (auto* line = dynamic_cast<const ObStyleAtt_LineFill*>(att.get()); line && line->GetFill()) {
            if (o.CanHaveLine())
                o.SetPenFill(*place(*line->GetFill()));
        } else if (auto* lt = dynamic_cast<const ObStyleAtt_LineTransparency*>(att.get()); lt && lt->GetFill()) {
            o.SetPenTransparency(*place(*lt->GetFill()));
        } else if (auto* ls = dynamic_cast<const ObStyleAtt_LineStyle*>(att.get()); ls && ls->GetLineStyle()) {
            if (o.CanHaveLine())
                o.SetLineStyle(*ls->GetLineStyle());
        } else if (auto* decoration = dynamic_cast<const ObStyleAtt_Decoration*>(att.get())) {
            if (style.GetAttBools().Contains(ObStyle::kDecoration) && o.CanHaveDecoration())
                o.SetDecoration(decoration->GetDecoration());
        }
    }
}

Story::CParaAttsDelta SelectionAttributes::StyleToParaDelta(const ObStyle& style, const Story::CSelection* text)
{
    Story::CParaAttsDelta delta;
    // The paragraph style of the text stays (key 0).
    if (text && text->GetStory())
        if (const Story::CAtt* paraStyle = text->GetParaAtts().GetAtt(0))
            delta.AddAtt(0, paraStyle);
    AddStyleText<ObStyleAtt_Text_ParaAtts>(style, delta);
    return delta;
}

Kernel::CPtr<ObStyle> SelectionAttributes::MakeObjectStyle() const
{
    if (!m_selection || m_selection->IsEmpty())
        return nullptr;
    Kernel::CPtr<ObStyle> style(new ObStyle);
    ObStyleFromObjects::Init(*style, *m_selection, IsMultiple());
    return style;
}

Story::CGlyphAttsDelta SelectionAttributes::StyleToGlyphDelta(const ObStyle& style, const Story::CSelection* text)
{
    Story::CGlyphAttsDelta delta;
    // The size an outline that grows with its object is scaled to: the
    // text's, or the one the style sets.
    int64_t pointSize = 0;
    if (text && text->GetStory()) {
        // Held here: the size points into the attributes handed back.
        const auto atts = text->GetGlyphAtts();
        if (const CVariant* size = atts.Get(Story::GlyphAttNo::kSize))
            pointSize = size->ToInt64();
    }
    // The style's character formatting (its switched-on parts) first.
    AddStyleText<ObStyleAtt_Text_GlyphAtts>(style, delta);
    if (style.GetAttBools().Contains(kStyleSizeComponent))
        if (const CVariant* size = delta.Get(Story::GlyphAttNo::kSize))
            pointSize = size->ToInt64();
    for (const auto& att : style.GetAtts()) {
        if (auto* t = dynamic_cast<const ObStyleAtt_BrushTransparency*>(att.get()); t && t->GetFill())
            delta.AddAtt(SelectionText::kTextTransparency, new TransparencyAtt(*t->GetFill()));
        else if (auto* line = dynamic_cast<const ObStyleAtt_LineFill*>(att.get()); line && line->GetFill())
            delta.AddAtt(SelectionText::kOutlineFill, new ColourAtt(*line->GetFill()));
        else if (auto* lt = dynamic_cast<const ObStyleAtt_LineTransparency*>(att.get()); lt && lt->GetFill())
            delta.AddAtt(SelectionText::kOutlineTransparency, new TransparencyAtt(*lt->GetFill()));
        else if (auto* ls = dynamic_cast<const ObStyleAtt_LineStyle*>(att.get()); ls && ls->GetLineStyle())
            delta.AddAtt(SelectionText::kOutlineStyle, new LineStyleAtt(*ScaledOutline(style, *ls, pointSize)));
    }
    MapTextFills(delta, text);
    return delta;
}

void SelectionAttributes::MapTextFills(Story::CGlyphAttsDelta& delta, const Story::CSelection* text)
{
    // The style's gradients and pictures are laid in its frame; text draws
    // them where they stand, so they are laid over the composed text.
    O2DDblRect laid;
    if (!text || !text->GetLayoutBounds(laid))
        return;
    const CRect to(static_cast<int32_t>(std::floor(laid.left)), static_cast<int32_t>(std::floor(laid.top)),
                   static_cast<int32_t>(std::ceil(laid.right)), static_cast<int32_t>(std::ceil(laid.bottom)));
    if (to.IsRectEmpty())
        return;
    const CRect from = OrvelGDI::CFill::GetDefaultControlRect();
    for (const int key : {SelectionText::kTextFill, SelectionText::kOutlineFill})
        if (const auto* colour = dynamic_cast<const ColourAtt*>(delta.GetAtt(key)); colour && colour->GetFill())
            delta.AddAtt(key, new ColourAtt(*ObStyleFromObjects::MapFill(colour->GetFill(), from, to)));
    for (const int key : {SelectionText::kTextTransparency, SelectionText::kOutlineTransparency})
        if (const auto* t = dynamic_cast<const TransparencyAtt*>(delta.GetAtt(key)); t && t->GetTransparency())
            delta.AddAtt(key, new TransparencyAtt(*ObStyleFromObjects::MapFill(t->GetTransparency(), from, to)));
}

std::unique_ptr<OrvelGDI::CLineStyle> SelectionAttributes::ScaledOutline(const ObStyle& style,
                                                                         const ObStyleAtt_LineStyle& att,
                                                                         int64_t pointSize)
{
    std::unique_ptr<OrvelGDI::CLineStyle> outline = att.GetLineStyle()->Clone();
    if (pointSize <= 0 || !outline->IsScaleWithObject() || !style.GetAttBools().Contains(kStyleScaleComponent))
        return outline;
    // The outline was taken from an object this tall: at the text's size it
    // keeps its proportion to the glyphs.
    const int64_t recorded = int64_t(att.GetScalableSource().bottom) - att.GetScalableSource().top;
    if (recorded != 0) {
        const double ratio = double(pointSize) * kUnitsPerHundredthPoint / double(recorded);
        outline->Transform(O2DLtScale(ratio, ratio));
    }
    return outline;
}

#include "document/styling/SelectionText.h"

#include "commands/CmdTransaction.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TransparencyAtt.h"
#include "text/commands/TextEngineCmd.h"

#include <memory>

namespace {

constexpr double kDefaultOutlineWidth = 750;

// The glyph attribute runs the text covers, in order; at a caret the glyph
// before it (as typed text would take).
template <class Visit>
bool ForEachRun(const Story::CSelection& text, Visit visit)
{
    const Story::CStory* story = text.GetStory();
    if (!story)
        return false;
    for (const Story::CSelection::Range& r : text.GetRanges()) {
        if (r.from == r.to) {
            if (visit(*story->GetGlyphAtts(r.from > 0 ? r.from - 1 : 0)))
                return true;
            continue;
        }
        const auto& runs = story->GetGlyphRuns();
        for (size_t i = 0; i < runs.size(); ++i) {
            const size_t end = i + 1 < runs.size() ? runs[i + 1].start : story->GetLength();
            if (runs[i].start < r.to && end > r.from && runs[i].atts && visit(*runs[i].atts))
                return true;
        }
    }
    return false;
}

Kernel::CPtr<const Story::CAtt> WrapGlyphFill(int key, const OrvelGDI::CFill& fill)
{
    if (SelectionText::IsTransparencyKey(key))
        return Kernel::CPtr<const Story::CAtt>(new TransparencyAtt(fill));
    return Kernel::CPtr<const Story::CAtt>(new ColourAtt(fill));
}

const OrvelGDI::CLineStyle* OutlineStyleOf(const Story::CGlyphAttsDelta& atts)
{
    const auto* att = dynamic_cast<const LineStyleAtt*>(atts.GetAtt(SelectionText::kOutlineStyle));
    return att ? &att->GetLineStyle() : nullptr;
}

// Every range of every text gets the change, in one step.
bool RunOnTexts(KendrelDoc* document, const SelectionText::Texts& texts, const Story::CGlyphAttsDelta& delta,
                const std::wstring& description, bool useStack)
{
    CmdTransaction transaction;
    transaction.OpenWithMode(document, useStack, description.c_str());
    SelectionText::AddToTransaction(transaction, texts, delta);
    transaction.Close();
    return true;
}

} // namespace

bool SelectionText::IsTransparencyKey(int key)
{
    return key == kTextTransparency || key == kOutlineTransparency || key == kHighlightTransparency;
}

const OrvelGDI::CFill* SelectionText::GlyphFillOf(const Story::CAtt* att)
{
    if (const auto* colour = dynamic_cast<const ColourAtt*>(att))
        return colour->GetFill();
    if (const auto* transparency = dynamic_cast<const TransparencyAtt*>(att))
        return transparency->GetTransparency();
    return nullptr;
}

SelectionText::Texts SelectionText::WholeStories(const std::vector<Story::CStory*>& stories)
{
    Texts texts;
    for (Story::CStory* story : stories) {
        if (!story)
            continue;
        Kernel::CPtr<Story::CSelection> text(new Story::CSelection(story));
        text->SetRange(0, story->GetLength());
        texts.push_back(text);
    }
    return texts;
}

const OrvelGDI::CFill* SelectionText::GetFill(const Texts& texts, int key)
{
    const OrvelGDI::CFill* found = nullptr;
    bool any = false;
    for (const auto& text : texts) {
        if (!text || !text->GetStory())
            continue;
        any = true;
        if (ForEachRun(*text, [&](const Story::CGlyphAttsDelta& atts) {
                const OrvelGDI::CFill* fill = SelectionText::GlyphFillOf(atts.GetAtt(key));
                if (fill && !fill->IsNone())
                    found = fill;
                return found != nullptr;
            }))
            return found;
    }
    return any ? &OrvelGDI::CFill::GetNull() : nullptr;
}

const OrvelGDI::CFill* SelectionText::GetFillAtStart(const Texts& texts, int key)
{
    for (const auto& text : texts) {
        if (!text || !text->GetStory())
            continue;
        const std::vector<Story::CSelection::Range> ranges = text->GetRanges();
        const size_t at = ranges.empty() ? 0 : ranges.front().from;
        const OrvelGDI::CFill* fill = SelectionText::GlyphFillOf(text->GetStory()->GetGlyphAtts(at)->GetAtt(key));
        return fill ? fill : &OrvelGDI::CFill::GetNull();
    }
    return nullptr;
}

bool SelectionText::GetOutline(const Texts& texts, const OrvelGDI::CLineStyle*& style, const OrvelGDI::CFill*& fill)
{
    for (const auto& text : texts)
        if (text && ForEachRun(*text, [&](const Story::CGlyphAttsDelta& atts) {
                style = OutlineStyleOf(atts);
                fill = SelectionText::GlyphFillOf(atts.GetAtt(kOutlineFill));
                return style != nullptr;
            }))
            return true;
    style = nullptr;
    fill = nullptr;
    return false;
}

std::wstring SelectionText::Description(int key, unsigned changeFlags)
{
    switch (key) {
    case kHighlight: return L"Text Highlight";
    case kTextTransparency: return L"Text Transparency";
    case kOutlineFill: return changeFlags == OrvelGDI::kLineWeight ? L"Line Weight" : L"Line Colour";
    default: return L"Text Fill";
    }
}

bool SelectionText::ApplyFill(KendrelDoc* document, const Texts& texts, const OrvelGDI::CFill* fill, int key,
                              bool useStack)
{
    if (texts.empty())
        return false;
    Story::CGlyphAttsDelta delta;
    // No fill takes the attribute back to none: a highlight is taken away,
    // not painted with nothing.
    const OrvelGDI::CFillNone none;
    delta.AddAtt(key, WrapGlyphFill(key, fill ? *fill : none).get());
    if ((key == kOutlineFill || key == kOutlineTransparency) && fill && !fill->IsNone()) {
        const OrvelGDI::CLineStyle* outline = nullptr;
        const OrvelGDI::CFill* colour = nullptr;
        GetOutline(texts, outline, colour);
        if (!outline || outline->IsNone())
            delta.AddAtt(kOutlineStyle, new LineStyleAtt(OrvelGDI::CLineStyleSolid(kDefaultOutlineWidth)));
    }
    return RunOnTexts(document, texts, delta, Description(key, 0x2000), useStack);
}

bool SelectionText::ApplyOutlineStyle(KendrelDoc* document, const Texts& texts, const OrvelGDI::CLineStyle& style,
                                      unsigned changeFlags, bool useStack)
{
    if (texts.empty())
        return false;
    const OrvelGDI::CLineStyle* current = nullptr;
    const OrvelGDI::CFill* colour = nullptr;
    GetOutline(texts, current, colour);
    const OrvelGDI::CLineStyleSolid fallback(kDefaultOutlineWidth);
    std::unique_ptr<OrvelGDI::CLineStyle> changed =
        OrvelGDI::CLineStyle::SetMasked(current ? *current : fallback, style, changeFlags);
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(kOutlineStyle, new LineStyleAtt(*changed));
    if (!changed->IsNone() && (!colour || colour->IsNone()))
        delta.AddAtt(kOutlineFill, new ColourAtt(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0))));
    return RunOnTexts(document, texts, delta, Description(kOutlineFill, changeFlags), useStack);
}

namespace {

template <class Delta>
void AddDeltaToTransaction(CmdTransaction& transaction, const SelectionText::Texts& texts, const Delta& delta)
{
    if (delta.GetAtts().empty())
        return;
    for (const auto& text : texts)
        for (const Story::CSelection::Range& range : text->GetRanges())
            transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(new Story::CCmdApplyDelta<Delta>(
                                  text->GetStory(), text.get(), range.from, range.to, delta))),
                              nullptr);
}

} // namespace

void SelectionText::AddToTransaction(CmdTransaction& transaction, const Texts& texts, const Story::CGlyphAttsDelta& delta)
{
    AddDeltaToTransaction(transaction, texts, delta);
}

void SelectionText::AddToTransaction(CmdTransaction& transaction, const Texts& texts, const Story::CParaAttsDelta& delta)
{
    AddDeltaToTransaction(transaction, texts, delta);
}

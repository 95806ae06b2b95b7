#include "visitors/KDColourReplaceVisitor.h"

#include "objects/PictureObject.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/LogoObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/IOwnColours.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFill.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/ColourAtt.h"
#include "text/FrameLayout.h"
#include "text/ITextFrame.h"
#include "text/LineAtt.h"

#include <vector>

using OrvelGDI::CColour;
using OrvelGDI::CFill;

KDColourReplaceVisitor::KDColourReplaceVisitor()
    : Visitor(VISIT_HIDDEN_PANELS | VISIT_3D_CHILDREN | VISIT_DESIGNS, true)
{
}

KDColourReplaceVisitor::~KDColourReplaceVisitor() = default;

void KDColourReplaceVisitor::AddMapping(const CColour* source, const CColour* replacement)
{
    if (source && replacement)
        m_mappings.emplace_back(source->Clone(), replacement->Clone());
}

const CColour* KDColourReplaceVisitor::FindReplacement(const CColour& colour) const
{
    for (const auto& [source, replacement] : m_mappings)
        if (colour.IsEqual(*source))
            return replacement.get();
    return nullptr;
}

bool KDColourReplaceVisitor::ReplaceColour(std::unique_ptr<CColour>& colour)
{
    if (!OrvelGDI::CColourReplaceVisitor::ReplaceColour(colour))
        return false;
    ++m_count;
    return true;
}

bool KDColourReplaceVisitor::ReplaceColourMap(OrvelGDI::CColourMapper& map)
{
    const int before = m_count;
    map.Accept(*this);
    return m_count != before;
}

std::unique_ptr<CFill> KDColourReplaceVisitor::Replaced(const CFill* fill)
{
    if (!fill)
        return nullptr;
    std::unique_ptr<CFill> copy = fill->Clone();
    copy->Accept(*this);
    return copy->IsEqual(*fill) ? nullptr : std::move(copy);
}

int KDColourReplaceVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (auto brush = Replaced(object->GetBrushFill()))
        object->SetBrushFill(*brush);
    if (auto pen = Replaced(object->GetPenFill()))
        object->SetPenFill(*pen);
    if (auto* own = dynamic_cast<IOwnColours*>(static_cast<DrawObject*>(object)))
        own->AcceptColours(*this);
    return VisitObject(object.Node());
}

int KDColourReplaceVisitor::VisitGroupObject(Visited<GroupObject>)
{
    return WALK_CONTINUE;
}

int KDColourReplaceVisitor::VisitLogoObject(Visited<LogoObject> logo)
{
    if (const CColour* canvas = logo->GetCanvasColour()) {
        std::unique_ptr<CColour> copy = canvas->Clone();
        if (ReplaceColour(copy))
            logo->SetCanvasColour(copy.get());
    }
    return VisitGroupObject(logo.As<GroupObject>());
}

int KDColourReplaceVisitor::VisitPictureObject(Visited<PictureObject> picture)
{
    if (const OrvelGDI::CColourMapper* map = picture->GetColourMapper()) {
        std::unique_ptr<OrvelGDI::CColourMapper> copy = map->Clone();
        if (ReplaceColourMap(*copy))
            picture->SetColourMapper(copy.get());
    }
    VisitDrawObject(picture.As<DrawObject>());
    return WALK_CONTINUE;
}

int KDColourReplaceVisitor::VisitPolyCurveObject(Visited<PolyCurveObject> curve)
{
    const bool fillOpen = curve->GetFillOpenCurve();
    const int r = VisitDrawObject(curve.As<DrawObject>());
    curve->SetFillOpenCurve(fillOpen);
    return r;
}

int KDColourReplaceVisitor::VisitFrame(Visited<Frame> frame)
{
    // Frames are reached through the text engine's side of them, so that
    // this library need not know the frame classes.
    if (auto* text = dynamic_cast<ITextFrame*>(frame.Node()))
        if (FrameLayout* layout = text->GetFrameLayout())
            if (Story::CStory* story = layout->GetStory())
                FilterStory(*story);
    return VisitTextObject(frame.As<TextObject>());
}

int KDColourReplaceVisitor::VisitArtTextObject(Visited<ArtTextObject> text)
{
    std::vector<Story::CStory*> stories;
    text.As<DrawObject>()->AddTextToSelection(stories, DrawObject::kAllText);
    for (Story::CStory* story : stories)
        FilterStory(*story);
    return WALK_CONTINUE;
}

bool KDColourReplaceVisitor::FilteredAtts(const Story::CAttsDelta& atts, Story::CAttsDelta& replaced)
{
    bool any = false;
    for (const auto& [number, att] : atts.GetAtts()) {
        if (const auto* colour = dynamic_cast<const ColourAtt*>(att.get())) {
            if (colour->GetFill()) {
                if (auto fill = Replaced(colour->GetFill())) {
                    replaced.AddAtt(number, new ColourAtt(*fill));
                    any = true;
                }
            } else {
                std::unique_ptr<CColour> copy = colour->GetColour().Clone();
                if (ReplaceColour(copy)) {
                    replaced.AddAtt(number, new ColourAtt(*copy));
                    any = true;
                }
            }
        } else if (const auto* rule = dynamic_cast<const LineAtt*>(att.get())) {
            if (auto fill = Replaced(rule->GetFill())) {
                auto* copy = new LineAtt(rule->GetLineStyle(), fill.get(), rule->GetLeftIndent(), rule->GetRightIndent(),
                                         rule->GetIndentType(), rule->GetGap(), rule->GetGapToNext());
                copy->SetLength(rule->GetLength());
                if (copy->IsEnabled() != rule->IsEnabled())
                    copy->SetEnabled(rule->IsEnabled());
                replaced.AddAtt(number, copy);
                any = true;
            }
        }
    }
    return any;
}

void KDColourReplaceVisitor::FilterStyle(Story::CStyleSheet& sheet, const std::wstring& name)
{
    if (name.empty() || sheet.GetKind(name) == Story::CStyleSheet::Kind::None || !m_styles.emplace(&sheet, name).second)
        return;
    const Story::CGlyphAttsDelta* glyph = sheet.GetGlyphAtts(name);
    const Story::CParaAttsDelta* para = sheet.GetParaAtts(name);
    Story::CGlyphAttsDelta newGlyph = glyph ? *glyph : Story::CGlyphAttsDelta();
    Story::CParaAttsDelta newPara = para ? *para : Story::CParaAttsDelta();
    Story::CGlyphAttsDelta glyphChange;
    Story::CParaAttsDelta paraChange;
    const bool glyphChanged = glyph && FilteredAtts(*glyph, glyphChange);
    const bool paraChanged = para && FilteredAtts(*para, paraChange);
    if (!glyphChanged && !paraChanged)
        return;
    newGlyph.Merge(glyphChange);
    newPara.Merge(paraChange);
    sheet.SetStyleAtts(name, newGlyph, newPara);
}

bool KDColourReplaceVisitor::FilterStory(Story::CStory& story)
{
    if (!m_stories.insert(&story).second)
        return false;
    const auto& paragraphs = story.GetParagraphs();
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        const Kernel::CPtr<const Story::CParaAttsDelta> atts = paragraphs[p].atts;
        Story::CParaAttsDelta change;
        if (FilteredAtts(*atts, change))
            story.ApplyDelta(paragraphs[p].start, paragraphs[p].start, change);
        if (Story::CStyleSheet* sheet = story.GetStyleSheet())
            FilterStyle(*sheet, atts->GetStyleName());
    }
    // Copied first: applying a change may merge or split runs.
    const std::vector<Story::CStory::GlyphRun> runs = story.GetGlyphRuns();
    for (size_t r = 0; r < runs.size(); ++r) {
        const size_t end = r + 1 < runs.size() ? runs[r + 1].start : story.GetLength();
        Story::CGlyphAttsDelta change;
        if (FilteredAtts(*runs[r].atts, change)) {
            if (end > runs[r].start)
                story.ApplyDelta(runs[r].start, end, change);
            else
                story.ApplyDelta(0, 0, change); // an empty story: what new text will carry
        }
    }
    return true;
}

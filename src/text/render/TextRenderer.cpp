#include "text/render/TextRenderer.h"

#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/graphics/CSurfacePen.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/HyperLinkAttProxy.h"
#include "text/LineAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TransparencyAtt.h"

#include <algorithm>
#include <cmath>
#include <mutex>

using namespace OrvelGDI;

namespace {

// Steps of the spelling zigzag: two device pixels, never more than this in document units.
constexpr double kMaxZigzagStep = 2000;

bool SameFill(const CFill* a, const CFill* b)
{
    if (!a || !b)
        return a == b;
    return a->IsEqual(*b);
}

std::unique_ptr<CFill> CloneOrNull(const CFill* fill)
{
    return fill ? fill->Clone() : nullptr;
}

// A transparency that makes nothing transparent counts as none.
const CFill* TransparencyOf(const Story::CGlyphAttsDelta* atts, int number)
{
    if (!atts)
        return nullptr;
    const auto* att = dynamic_cast<const TransparencyAtt*>(atts->GetAtt(number));
    const CFill* fill = att ? att->GetTransparency() : nullptr;
    return fill && !fill->IsNone() ? fill : nullptr;
}

} // namespace

struct TextRenderer::State {
    bool hasFont = false;
    std::wstring family;
    double size = 0;
    bool bold = false;
    bool italic = false;
    double skew = 0;  // slope the glyphs lean by
    bool underline = false;
    bool strike = false;
    std::unique_ptr<CFill> textFill = std::make_unique<CFillSolid>(CRGBColour(0));
    std::unique_ptr<CFill> outlineFill = std::make_unique<CFillNone>();
    std::unique_ptr<CLineStyle> outlineStyle = std::make_unique<CLineStyleNone>();
    std::unique_ptr<CFill> textTransparency;
    std::unique_ptr<CFill> backgroundTransparency;
    std::unique_ptr<CFill> outlineTransparency;
    std::optional<COLORREF> background;
};

TextRenderer::TextRenderer(CRenderContext* rc, std::optional<LinkStyle> documentLinks)
    : m_rc(rc), m_documentLinks(documentLinks), m_state(std::make_unique<State>())
{
}

TextRenderer::~TextRenderer() = default;

bool TextRenderer::SetSpellingMarks(bool on)
{
    return std::exchange(m_spellingMarks, on);
}

bool TextRenderer::RenderFrame(const std::vector<Story::CColumn*>& columns, Story::CStory* story,
                               const O2DDblRect& bounds)
{
    m_frameBounds = bounds;
    bool going = true;
    // Body columns first, then the columns of notes.
    for (int notes = 0; notes < 2 && going; ++notes)
        for (Story::CColumn* column : columns)
            if (column && column->IsNote() == (notes == 1) && !RenderColumn(*column, story)) {
                going = false;
                break;
            }
    m_frameBounds.reset();
    return going;
}

bool TextRenderer::RenderColumn(Story::CColumn& column, Story::CStory* story)
{
    Story::CRoot* root = story ? story->GetRoot() : nullptr;
    std::unique_lock<std::recursive_mutex> lock;
    if (root && root->GetCriticalSection())
        lock = std::unique_lock<std::recursive_mutex>(*root->GetCriticalSection());
    const auto& lines = column.GetLines();
    const Story::CNotePlacer* notes = column.GetNotePlacer();
    if (lines.empty() && !notes)
        return true;
    // A story whose spelling is not checked shows no marks from here on.
    if (root && !root->IsSpellCheckEnabled())
        m_spellingMarks = false;
    m_composeTarget = Story::CLayout::kEditingTarget;
    for (size_t i = 0; story && i < story->GetLayoutCount(); ++i)
        if (const Story::CLayout* layout = story->GetLayout(i); layout && layout->IndexOfColumn(&column) >= 0)
            m_composeTarget = layout->GetComposeTarget();
    bool going = RenderLines(column, lines, story);
    // The notes placed in the column, each from its own body.
    for (size_t n = 0; notes && going && n < notes->GetNotes().size(); ++n) {
        const Story::CNotePlacer::Note& note = notes->GetNotes()[n];
        going = RenderLines(column, note.lines, note.body);
    }
    if (going && notes)
        DrawNoteSeparator(column);
    return going && !(m_rc && m_rc->IsAborted());
}

bool TextRenderer::RenderLines(Story::CColumn& column, const std::vector<Story::CLine>& lines, Story::CStory* story)
{
    if (lines.empty())
        return true;
    m_story = story;
    O2DDblRect box{lines.front().left, lines.front().top, lines.front().right, lines.back().bottom};
    for (const Story::CLine& line : lines) {
        box.left = std::min(box.left, line.left);
        box.right = std::max(box.right, line.right);
        // A hanging note mark stands before its line.
        for (const Story::CLineRun& run : line.markRuns)
            box.left = std::min(box.left, run.left);
    }
    bool going = true;
    if (IsRectVisible(box) && VisitColumn(column))
        for (size_t i = 0; i < lines.size() && going; ++i) {
            DrawParagraphRules(column, lines[i]);
            going = VisitLine(column, lines[i], i);
            // A list marker draws in the state of the paragraph's first character.
            for (size_t r = 0; going && r < lines[i].markRuns.size(); ++r)
                going = VisitRun(column, lines[i], lines[i].markRuns[r]);
            for (size_t r = 0; going && r < lines[i].runs.size(); ++r)
                going = VisitRun(column, lines[i], lines[i].runs[r]);
        }
    EndLine();
    m_story = nullptr;
    return going && !(m_rc && m_rc->IsAborted());
}

void TextRenderer::DrawNoteSeparator(const Story::CColumn& column)
{
    const Story::CNotePlacer* notes = column.GetNotePlacer();
    if (!m_rc || !m_drawText || !notes)
        return;
    const CRect& area = column.GetArea();
    for (const auto& separator : notes->GetSeparators()) {
        const auto* rule = dynamic_cast<const LineAtt*>(separator.line.get());
        if (!rule || !rule->IsVisible())
            continue;
        double x0 = 0, x1 = 0;
        if (!rule->GetSeparatorSpan(area, x0, x1))
            continue;
        FlushRun();
        const CFillSolid black(CRGBColour(0));
        CPenSession pen(*m_rc, CGDIPen(rule->GetFill() ? *rule->GetFill() : black, nullptr, rule->GetLineStyle()));
        const O2DDblPoint points[2] = {{x0, separator.y}, {x1, separator.y}};
        const size_t count = 2;
        m_rc->PolyPolyline(points, &count, 1);
    }
}

bool TextRenderer::IsRectVisible(const O2DDblRect& rect) const
{
    return !m_rc || m_rc->RectVisible(rect);
}

bool TextRenderer::VisitLine(Story::CColumn&, const Story::CLine& line, size_t)
{
    EndLine();
    if (!IsRectVisible(O2DDblRect{line.left, line.top, line.right, line.bottom}))
        return !(m_rc && m_rc->IsAborted());
    m_line = &line;
    m_penX = line.left;
    m_spans.clear();
    return true;
}

void TextRenderer::EndLine()
{
    if (!m_line)
        return;
    FlushRun();
    CollectSpellingSpans(*m_line);
    DrawSpellingMarks();
    m_spans.clear();
    m_line = nullptr;
    m_run = nullptr;
}

bool TextRenderer::VisitRun(Story::CColumn&, const Story::CLine& line, const Story::CLineRun& run)
{
    if (m_line != &line || !run.atts || run.atts->hidden)
        return true;
    m_run = &run;
    if (run.object && run.glyphs.empty()) {
        DrawPlaceHolder(run);
        return !(m_rc && m_rc->IsAborted());
    }
    // Composition joins characters whose engine attributes match; their
    // object attributes (highlight, fills, links) may still differ, so the
    // run is drawn in pieces of one change each.
    size_t from = run.start;
    while (from < std::max(run.end, run.start + 1)) {
        const Story::CGlyphAttsDelta* atts = GetObjectAtts(from);
        size_t to = from + 1;
        while (to < run.end && GetObjectAtts(to) == atts)
            ++to;
        if (from == run.start && to >= run.end) {
            AddGlyphs(run, atts, 0, run.glyphs.size(), run.left, run.left + run.width);
            break;
        }
        // The piece's stretch of the line, from its characters' boxes.
        double left = HUGE_VAL, right = -HUGE_VAL;
        for (size_t offset = from; offset < to; ++offset)
            if (const size_t i = offset - line.start; offset >= line.start && i < line.charLeft.size()) {
                left = std::min({left, line.charLeft[i], line.charRight[i]});
                right = std::max({right, line.charLeft[i], line.charRight[i]});
            }
        left = std::max(left, run.left);
        right = std::min(right, run.left + run.width);
        if (left < right) {
            std::vector<size_t> glyphs;
            for (size_t i = 0; i < run.glyphs.size(); ++i) {
                const double next = i + 1 < run.x.size() ? run.x[i + 1] : run.left + run.width;
                const double centre = (run.x[i] + next) / 2;
                if (centre >= left && centre < right)
                    glyphs.push_back(i);
            }
            AddGlyphs(run, atts, glyphs, left, right);
        }
        from = to;
    }
    return !(m_rc && m_rc->IsAborted());
}

void TextRenderer::AddGlyphs(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts, size_t first,
                             size_t last, double left, double right)
{
    std::vector<size_t> glyphs(last - first);
    for (size_t i = first; i < last; ++i)
        glyphs[i - first] = i;
    AddGlyphs(run, atts, glyphs, left, right);
}

void TextRenderer::AddGlyphs(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts,
                             const std::vector<size_t>& glyphs, double left, double right)
{
    ApplyAtts(run, atts);
    // A jump of the pen (a tab, justified space) ends the pending run.
    if (!m_pending.IsEmpty() && std::fabs(left - (m_pending.left + m_pending.advance)) > 0.5)
        FlushRun();
    if (m_pending.IsEmpty())
        m_pending.left = left;
    for (size_t i : glyphs) {
        m_pending.glyphs.push_back(run.glyphs[i]);
        m_pending.at.push_back({run.x[i], m_line->baseline - run.y[i]});
    }
    m_pending.advance = right - m_pending.left;
}

const Story::CGlyphAttsDelta* TextRenderer::GetObjectAtts(size_t offset) const
{
    if (!m_story || offset >= m_story->GetLength())
        return nullptr;
    return m_story->GetGlyphAtts(offset).get();
}

void TextRenderer::ApplyAtts(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts)
{
    UpdateFont(run);
    UpdateBackground(atts);
    UpdateTextFill(run, atts);
    UpdateOutline(atts);
    UpdateTransparencies(atts);
    UpdateDecoration(run, atts);
}

void TextRenderer::UpdateFont(const Story::CLineRun& run)
{
    State& s = *m_state;
    const std::wstring family = run.font ? run.font->GetFamily() : std::wstring();
    const bool bold = run.font && run.font->IsBold(), italic = run.font && run.font->IsItalic();
    const double skew = run.atts ? run.atts->SkewSlope() : 0;
    if (s.hasFont && s.family == family && s.size == run.size && s.bold == bold && s.italic == italic && s.skew == skew)
        return;
    FlushRun();
    s.hasFont = true;
    s.skew = skew;
    s.family = family;
    s.size = run.size;
    s.bold = bold;
    s.italic = italic;
}

void TextRenderer::UpdateBackground(const Story::CGlyphAttsDelta* atts)
{
    std::optional<COLORREF> colour;
    if (atts)
        if (const auto* att = dynamic_cast<const Story::CColorAtt*>(atts->GetAtt(kBackgroundColourAtt)))
            colour = att->GetRGB();
    if (colour == m_state->background)
        return;
    FlushRun();
    m_state->background = colour;
}

std::optional<COLORREF> TextRenderer::GetTextColourOverride(const Story::CGlyphAttsDelta* atts) const
{
    const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->GetAtt(kLinkAtt)) : nullptr;
    if (!link || link->GetType() == Story::CHyperLinkAtt::kNone || link->IsPlainText())
        return std::nullopt;
    // A link with colours of its own shows its link colour; the others take
    // the document's; one that keeps the text's own look changes nothing.
    if (const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(link); proxy && proxy->GetLinkColour())
        return proxy->GetLinkColour()->GetRGB();
    if (m_documentLinks)
        return m_documentLinks->colour;
    return std::nullopt;
}

void TextRenderer::UpdateTextFill(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts)
{
    std::unique_ptr<CFill> fill;
    if (const auto colour = GetTextColourOverride(atts))
        fill = std::make_unique<CFillSolid>(CRGBColour(*colour));
    else if (const auto* att = atts ? dynamic_cast<const ColourAtt*>(atts->GetAtt(kTextColourAtt)) : nullptr;
             att && att->GetFill() && !att->GetFill()->IsSolid() && !att->GetFill()->IsNone() && m_allowNonSolid)
        fill = att->GetFill()->Clone();
    else
        // The engine's resolved colour, which character styles feed too.
        fill = std::make_unique<CFillSolid>(CRGBColour(run.atts->rgb));
    if (auto replaced = FilterTextFill(*fill))
        fill = std::move(replaced);
    if (fill->IsEqual(*m_state->textFill))
        return;
    FlushRun();
    m_state->textFill = std::move(fill);
}

void TextRenderer::UpdateOutline(const Story::CGlyphAttsDelta* atts)
{
    const auto* style = atts ? dynamic_cast<const LineStyleAtt*>(atts->GetAtt(kOutlineStyleAtt)) : nullptr;
    const auto* colour = atts ? dynamic_cast<const ColourAtt*>(atts->GetAtt(kOutlineColourAtt)) : nullptr;
    const CLineStyleNone noLine;
    const CFillNone noFill;
    const CLineStyle& newStyle = style ? style->GetLineStyle() : noLine;
    const CFill& newFill = colour && colour->GetFill() ? *colour->GetFill() : noFill;
    if (!newStyle.IsEqual(*m_state->outlineStyle)) {
        FlushRun();
        m_state->outlineStyle = newStyle.Clone();
    }
    if (!newFill.IsEqual(*m_state->outlineFill)) {
        FlushRun();
        m_state->outlineFill = newFill.Clone();
    }
}

void TextRenderer::UpdateTransparencies(const Story::CGlyphAttsDelta* atts)
{
    const std::pair<int, std::unique_ptr<CFill> State::*> slots[] = {
        {kTextTransparencyAtt, &State::textTransparency},
        {kBackgroundTransparencyAtt, &State::backgroundTransparency},
        {kOutlineTransparencyAtt, &State::outlineTransparency},
    };
    for (const auto& [number, member] : slots) {
        const CFill* wanted = TransparencyOf(atts, number);
        std::unique_ptr<CFill>& held = (*m_state).*member;
        if (SameFill(wanted, held.get()))
            continue;
        FlushRun();
        held = CloneOrNull(wanted);
    }
}

void TextRenderer::UpdateDecoration(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts)
{
    bool underline = run.atts->underline;
    const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->GetAtt(kLinkAtt)) : nullptr;
    if (!underline && link && link->GetType() != Story::CHyperLinkAtt::kNone && !link->IsPlainText())
        underline = m_documentLinks && m_documentLinks->underline;
    if (underline == m_state->underline && run.atts->strikeOut == m_state->strike)
        return;
    FlushRun();
    m_state->underline = underline;
    m_state->strike = run.atts->strikeOut;
}

bool TextRenderer::IsUnderlined() const
{
    return m_state->underline;
}

bool TextRenderer::IsStruck() const
{
    return m_state->strike;
}

const CFill& TextRenderer::GetTextFill() const
{
    return *m_state->textFill;
}

const CFill* TextRenderer::GetTextTransparency() const
{
    return m_state->textTransparency.get();
}

const CFill& TextRenderer::GetOutlineFill() const
{
    return *m_state->outlineFill;
}

const CLineStyle& TextRenderer::GetOutlineStyle() const
{
    return *m_state->outlineStyle;
}

bool TextRenderer::HasVisibleOutline() const
{
    const State& s = *m_state;
    return !s.outlineStyle->IsNone() && !s.outlineFill->IsNone() && s.outlineStyle->GetWidth() != 0;
}

const CFill* TextRenderer::GetOutlineTransparency() const
{
    return m_state->outlineTransparency.get();
}

void TextRenderer::FlushRun()
{
    if (m_pending.IsEmpty())
        return;
    if (m_drawBackgrounds)
        DrawBackgroundBox(m_pending.left, m_pending.advance);
    if (m_drawText && m_rc)
        DrawRunText(m_pending);
    m_penX = m_pending.left + m_pending.advance;
    m_pending.glyphs.clear();
    m_pending.at.clear();
    m_pending.advance = 0;
}

void TextRenderer::DrawBackgroundBox(double left, double width)
{
    if (!m_rc || !m_line || !m_state->background || width <= 0)
        return;
    CBrushSession brush(*m_rc, CGDIBrush(CFillSolid(CRGBColour(*m_state->background)),
                                         m_state->backgroundTransparency.get()));
    CPenSession pen(*m_rc, CGDIPen::GetNull());
    m_rc->Rectangle(left, m_line->baseline - m_line->ascent, left + width, m_line->baseline + m_line->descent);
}

void TextRenderer::DrawRunText(const PendingRun& run)
{
    const State& s = *m_state;
    CBrushSession brush(*m_rc, CGDIBrush(*s.textFill, s.textTransparency.get()));
    if (s.hasFont && !run.glyphs.empty()) {
        const CGDIFont font(s.family, s.size, s.bold, s.italic);
        // Skewed glyphs lean about the baseline.
        if (s.skew != 0)
            m_rc->PushWorldTransform(O2DLtGeneral(1, -s.skew, s.skew * m_line->baseline, 0, 1, 0));
        if (HasVisibleOutline()) {
            CPenSession outline(*m_rc, CGDIPen(*s.outlineFill, s.outlineTransparency.get(), *s.outlineStyle));
            m_rc->DrawGlyphOutlines(font, run.glyphs.data(), run.at.data(), run.glyphs.size());
        } else {
            m_rc->DrawGlyphs(font, run.glyphs.data(), run.at.data(), run.glyphs.size());
        }
        if (s.skew != 0)
            m_rc->PopWorldTransform();
    }
    CPenSession pen(*m_rc, CGDIPen::GetNull());
    DrawDecorationBoxes(run.left, run.advance);
}

void TextRenderer::DrawDecorationBoxes(double left, double advance)
{
    const State& s = *m_state;
    // Rules as thick as a twentieth of the em, below the baseline and through the x-height.
    const double thickness = s.size / 20, baseline = m_line->baseline;
    if (s.underline)
        m_rc->Rectangle(left, baseline + s.size / 10, left + advance, baseline + s.size / 10 + thickness);
    if (s.strike)
        m_rc->Rectangle(left, baseline - s.size * 0.3, left + advance, baseline - s.size * 0.3 + thickness);
}

void TextRenderer::DrawParagraphRules(const Story::CColumn& column, const Story::CLine& line)
{
    if (!m_rc || !m_drawText || !line.para)
        return;
    const Story::CParaAtts& para = *line.para;
    const CRect& area = column.GetArea();
    auto draw = [&](const Story::CLineAtt* att, bool above) {
        const auto* rule = dynamic_cast<const LineAtt*>(att);
        if (!rule || !rule->IsVisible())
            return;
        double x0 = 0, x1 = 0;
        if (!rule->GetSpan(area, para, line, above, x0, x1))
            return;
        const double width = rule->GetLineStyle().GetWidth();
        const double y = above ? line.top - rule->GetGap() - width / 2 : line.bottom + rule->GetGap() + width / 2;
        FlushRun();
        const CFillSolid black(CRGBColour(0));
        CPenSession pen(*m_rc, CGDIPen(rule->GetFill() ? *rule->GetFill() : black, nullptr, rule->GetLineStyle()));
        const O2DDblPoint points[2] = {{x0, y}, {x1, y}};
        const size_t count = 2;
        m_rc->PolyPolyline(points, &count, 1);
    };
    if (line.paragraphStart)
        draw(para.ruleAbove.get(), true);
    if (line.paragraphEnd)
        draw(para.ruleBelow.get(), false);
}

void TextRenderer::DrawPlaceHolder(const Story::CLineRun& run)
{
    FlushRun();
    // A floating object stands away from its line, with no background of the line's.
    if (run.floating) {
        if (m_drawText && m_rc)
            run.object->DrawFloating(*m_rc, run.floatLeft, run.floatTop);
        return;
    }
    if (m_drawBackgrounds) {
        UpdateBackground(GetObjectAtts(run.start));
        DrawBackgroundBox(run.left, run.width);
    }
    if (m_drawText && m_rc && m_line) {
        run.object->Draw(*m_rc, run.left, m_line->baseline);
        // Text laid out for a mode other than editing underlines and strikes
        // through the objects standing in it as it does its letters.
        if (m_composeTarget != Story::CLayout::kEditingTarget) {
            ApplyAtts(run, GetObjectAtts(run.start));
            const State& s = *m_state;
            CBrushSession brush(*m_rc, CGDIBrush(*s.textFill, s.textTransparency.get()));
            CPenSession pen(*m_rc, CGDIPen::GetNull());
            DrawDecorationBoxes(run.left, run.width);
        }
    }
    m_penX = run.left + run.width;
}

void TextRenderer::CollectSpellingSpans(const Story::CLine& line)
{
    if (!m_spellingMarks || !m_rc || m_rc->GetDrawMode() != 0 || !m_story)
        return;
    // Characters the spell checker marked, joined where they touch.
    for (size_t offset = line.start; offset < line.end && offset < m_story->GetLength(); ++offset) {
        const size_t i = offset - line.start;
        if (i >= line.charLeft.size())
            break;
        const CVariant* status = m_story->GetGlyphAtts(offset)->Get(Story::GlyphAttNo::kSpellStatus);
        if (!status || !status->IsInteger() || status->ToInt64() != kMisspelt)
            continue;
        const double left = std::min(line.charLeft[i], line.charRight[i]);
        const double right = std::max(line.charLeft[i], line.charRight[i]);
        if (!m_spans.empty() && std::fabs(m_spans.back().end - left) < 1)
            m_spans.back().end = right;
        else
            m_spans.push_back({left, right, line.descent});
    }
}

void TextRenderer::DrawSpellingMarks()
{
    if (m_spans.empty() || !m_spellingMarks || !m_rc || !m_line || m_rc->GetTopMesh() || !m_rc->IsDeviceDCAttached())
        return;
    const double step = std::min(kMaxZigzagStep, std::fabs(2 * m_rc->OneLogicalPixel()));
    if (!(step > 0))
        return;
    const double clipRight = m_frameBounds ? m_frameBounds->right : HUGE_VAL;
    const double clipBottom = m_frameBounds ? m_frameBounds->bottom : HUGE_VAL;
    O2DPolyPolygon figures;
    for (const SpellingSpan& span : m_spans) {
        const double y0 = m_line->baseline + span.descent / 3, y1 = y0 + step;
        std::vector<CPoint> points;
        const auto add = [&points](double x, double y) {
            points.emplace_back(int32_t(std::lround(x)), int32_t(std::lround(y)));
        };
        double x = span.start;
        add(x, y1);
        while (x < span.end - step && x < clipRight && y1 < clipBottom) {
            x += step;
            add(x, y0);
            x += step;
            if (x >= span.end - step)
                break;
            add(x, y1);
        }
        if (points.back() != CPoint(int32_t(std::lround(x)), int32_t(std::lround(y1))))
            add(x, y1);
        if (points.size() > 1)
            figures.AddPolygon(points.data(), points.size());
    }
    if (!figures.IsEmpty()) {
        m_rc->PushSurfacePen(CSurfacePen(CSurfacePen::kSolid, 1, 0x0000FF));
        m_rc->SurfacePolyPolyline(figures);
        m_rc->PopSurfacePen();
    }
}

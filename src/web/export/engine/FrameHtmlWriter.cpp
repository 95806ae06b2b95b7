#include "web/export/engine/FrameHtmlWriter.h"

#include "objects/text/Frame.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/FontSubstitute.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/story/CLayout.h"
#include "platform/story/CListCounter.h"
#include "platform/story/CNotePlacer.h"
#include "platform/table/CCell.h"
#include "text/GlyphObject.h"
#include "text/LineAtt.h"
#include "web/export/engine/HtmlListMarker.h"
#include "web/site/text/HtmlListStyles.h"
#include "web/site/text/CssText.h"
#include "web/site/text/HtmlText.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Document units (1/72000 inch) to CSS pixels at 96 an inch.
double Pixels(double units, int unitsPerInch)
{
    return units * 96.0 / unitsPerInch;
}

// The run's face, then the substitute its text was laid out in when the
// document's font map stood in for a face this machine lacks: a visitor who
// has the face sees it, others the text as it was composed.
std::wstring FontFamilies(const Story::CGlyphAtts& atts, const Story::CStory& story)
{
    std::wstring families = QuoteCssString(atts.fontName);
    const OCFontMap* map = story.GetRoot() ? story.GetRoot()->GetFontMap() : nullptr;
    const Story::FontChoice used = Story::SubstituteFont(map, atts.fontName, atts.bold, atts.italic, atts.underline);
    if (used.family != atts.fontName)
        families += L"," + QuoteCssString(used.family);
    return families;
}

std::wstring SpanStyle(const Story::CGlyphAtts& atts, const Story::CStory& story)
{
    // CSS pixels are 96 an inch; raised and lowered text is smaller, as drawn.
    std::wstring style = L"font-family:" + FontFamilies(atts, story) + L";font-size:" +
                         FormatCssPixels(atts.SizeIn(96)) + L";color:" + FormatCssColour(atts.rgb);
    if (const double shift = atts.BaselineShiftIn(96); shift != 0)
        style += L";vertical-align:" + FormatCssPixels(shift);
    if (atts.caps == Story::CGlyphAtts::kAllCaps)
        style += L";text-transform:uppercase";
    else if (atts.caps == Story::CGlyphAtts::kSmallCaps)
        style += L";font-variant:small-caps";
    style += atts.bold ? L";font-weight:bold" : L";font-weight:normal";
    style += atts.italic ? L";font-style:italic" : L";font-style:normal";
    if (atts.underline || atts.strikeOut)
        style += std::wstring(L";text-decoration:") + (atts.underline ? L"underline" : L"") +
                 (atts.underline && atts.strikeOut ? L" " : L"") + (atts.strikeOut ? L"line-through" : L"");
    else
        style += L";text-decoration:none";
    return style;
}

// The paragraph's look. Spacing is padding, which does not collapse between
// paragraphs as margins would; `top` is the room above the first line (its
// space before and its rule), `listOffset` where a list's text stands in.
std::wstring ParagraphStyle(const Story::CParaAtts& para, double lineHeight, bool continued, double top,
                            double listOffset, int unitsPerInch)
{
    static const wchar_t* const kAlign[] = {L"start", L"center", L"end", L"justify"};
    const int align = std::clamp(static_cast<int>(para.alignment), 0, 3);
    std::wstring style = L"text-align:" + std::wstring(kAlign[align]);
    const bool rtl = para.direction == Story::CParaAtts::kRightToLeft;
    if (rtl)
        style += L";direction:rtl";
    else if (para.direction == Story::CParaAtts::kLeftToRight)
        style += L";direction:ltr";
    style += L";margin:0 " + FormatCssPixels(Pixels(para.rightIndent, unitsPerInch)) + L" 0 " +
             FormatCssPixels(Pixels(para.leftIndent, unitsPerInch));
    const double bottom = Pixels(para.spaceAfter + para.RuleBelowExtent(), unitsPerInch);
    style += L";padding:" + FormatCssPixels(top) + L" " + FormatCssPixels(rtl ? listOffset : 0) + L" " +
             FormatCssPixels(bottom) + L" " + FormatCssPixels(rtl ? 0 : listOffset);
    // A paragraph that carries on from the column before keeps no first-line indent.
    if (!continued && para.firstIndent != 0)
        style += L";text-indent:" + FormatCssPixels(Pixels(para.firstIndent, unitsPerInch));
    // The line pitch the program composed, so lines fall where they do on the page.
    if (lineHeight > 0)
        style += L";line-height:" + FormatCssPixels(lineHeight);
    return style;
}

// A paragraph rule where the program draws it: across the column, the
// indents or the line's text, as the rule says, inside the room the
// paragraph's `padding` leaves above its first line (or below its last).
std::wstring RuleElement(const Story::CLineAtt* att, bool above, const Story::CParaAtts& para, const Story::CLine& line,
                         const CRect& area, double padding, int unitsPerInch)
{
    const auto* rule = dynamic_cast<const LineAtt*>(att);
    if (!rule || !rule->IsVisible() || (rule->GetFill() && rule->GetFill()->IsNone()))
        return {};
    double x0 = 0, x1 = 0;
    if (!rule->GetSpan(area, para, line, above, x0, x1))
        return {};
    // Other fills than a plain colour show as black.
    COLORREF colour = 0;
    if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(rule->GetFill()))
        colour = solid->GetColour().GetRGB();
    return L"<span class=\"vt-rule\" style=\"left:" + FormatCssPixels(Pixels(x0 - area.left - para.leftIndent, unitsPerInch)) +
           (above ? L";top:" : L";bottom:") +
           FormatCssPixels(padding - Pixels(rule->GetGap() + rule->GetLineStyle().GetWidth(), unitsPerInch)) +
           L";width:" + FormatCssPixels(Pixels(x1 - x0, unitsPerInch)) + L";height:" +
           FormatCssPixels(Pixels(rule->GetLineStyle().GetWidth(), unitsPerInch)) + L";background-color:" +
           FormatCssColour(colour) + L"\"></span>";
}

const Story::CHyperLinkAtt* LinkAt(const Story::CStory& story, size_t offset)
{
    const auto delta = story.GetGlyphAtts(offset);
    const auto* link = delta ? dynamic_cast<const Story::CHyperLinkAtt*>(delta->GetAtt(Story::GlyphAttNo::kHyperlink))
                             : nullptr;
    return link && link->HasLink() ? link : nullptr;
}

// Writes the runs of one paragraph: neighbouring pieces of one look and one
// link share a span, and anchors open and close as the link changes.
class ParagraphText {
public:
    ParagraphText(const Story::CStory& story, FrameHtmlWriter::IContext& context, std::wstring& html,
                  int unitsPerInch)
        : m_story(story), m_context(context), m_html(html), m_unitsPerInch(unitsPerInch)
    {
    }

    // The line whose pieces follow, in the column's area; `leadersShown` is
    // false where the line's marks hold no tab leaders.
    void SetLine(const Story::CLine& line, const CRect& area, bool marksShown)
    {
        m_line = &line;
        m_area = area;
        m_marksShown = marksShown;
    }

    void Piece(size_t start, size_t end, const Story::CGlyphAtts& atts)
    {
        // Links are not part of the look, so a run may hold more than one:
        // split it where the story's own runs change.
        const std::wstring& text = m_story.GetText();
        end = std::min(end, text.size());
        const std::wstring name = m_context.ClassFor(L'c', SpanStyle(atts, m_story));
        while (start < end) {
            size_t next = end;
            for (const auto& run : m_story.GetGlyphRuns())
                if (run.start > start && run.start < next)
                    next = run.start;
            SetLink(LinkAt(m_story, start));
            for (size_t i = start; i < next; ++i) {
                const wchar_t c = text[i];
                if (c == Story::CStory::kParagraphEnd)
                    continue;
                if (c == L'\t') {
                    Flush();
                    m_html += Tab(i, atts);
                    continue;
                }
                if (c != Story::CGlyphPlaceHolder::kCharacter) {
                    Add(name, std::wstring(1, c));
                    continue;
                }
                // An anchor marks its place; a field shows its text; an
                // object in the line is a picture there (floating objects
                // have no place in the line).
                const Story::CGlyphPlaceHolder* object = m_story.GetPlaceHolder(i);
                if (const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>(object)) {
                    Flush();
                    m_html += m_context.AnchorElement(anchor->GetName());
                } else if (const auto* field = dynamic_cast<const Story::CGlyphField*>(object)) {
                    Add(name, field->Expand());
                } else if (const auto* glyph = dynamic_cast<const GlyphObject*>(object);
                           glyph && !glyph->GetSettings().isFloating) {
                    Flush();
                    m_html += m_context.InlineObjectElement(*glyph, Pixels(glyph->GetInlineHeight(), m_unitsPerInch),
                                                            Pixels(glyph->GetAscent(), m_unitsPerInch));
                }
            }
            start = next;
        }
    }

    // The line's visible runs in the order of the text, whatever their visual order.
    void Line(const Story::CLine& line)
    {
        std::vector<const Story::CLineRun*> runs;
        for (const Story::CLineRun& run : line.runs)
            runs.push_back(&run);
        std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->start < b->start; });
        for (const Story::CLineRun* run : runs)
            if (run->atts && !run->atts->hidden)
                Piece(run->start, run->end, *run->atts);
    }

    void End()
    {
        SetLink(nullptr);
        Flush();
    }

private:
    // A tab as wide as the program made it, holding its leader characters
    // (ending at the stop) where it has them.
    std::wstring Tab(size_t offset, const Story::CGlyphAtts& atts) const
    {
        if (!m_line || !m_line->Contains(offset) || offset - m_line->start >= m_line->charLeft.size())
            return {};
        const double from = m_line->charLeft[offset - m_line->start];
        const double to = m_line->charRight[offset - m_line->start];
        std::wstring leaders;
        if (m_line->para && from < to) {
            const wchar_t leader = m_line->para->NextTab(from - m_area.left, m_unitsPerInch).leader;
            size_t count = 0;
            for (const Story::CLineRun& run : m_line->markRuns)
                if (run.start == offset && !run.marker)
                    count += run.glyphs.size();
            // A shown tab mark is one more glyph there.
            if (m_marksShown && count > 0)
                --count;
            if (leader && count > 0)
                leaders.assign(count, leader);
        }
        std::wstring html = L"<span class=\"vt-tab";
        if (!leaders.empty())
            html += L" " + m_context.ClassFor(L'c', SpanStyle(atts, m_story));
        return html + L"\" style=\"width:" + FormatCssPixels(Pixels(std::abs(to - from), m_unitsPerInch)) + L"\">" +
               EncodeHtmlText(GetHtmlEntityMap(), leaders, 65001) + L"</span>";
    }

    void Add(const std::wstring& name, const std::wstring& piece)
    {
        if (piece.empty())
            return;
        if (name != m_class)
            Flush();
        m_class = name;
        m_text += piece;
    }

    void Flush()
    {
        if (!m_text.empty())
            m_html += L"<span class=\"" + m_class + L"\">" + EncodeHtmlText(GetHtmlEntityMap(), m_text, 65001) +
                      L"</span>";
        m_text.clear();
        m_class.clear();
    }

    void SetLink(const Story::CHyperLinkAtt* link)
    {
        if (link == m_link || (link && m_link && link->IsEqual(*m_link)))
            return;
        Flush();
        if (m_open)
            m_html += L"</a>";
        m_open = false;
        m_link = link;
        if (!link)
            return;
        std::wstring target;
        const std::wstring href = m_context.LinkAddress(*link, target);
        if (href.empty())
            return;
        m_html += L"<a href=\"" + href + L"\"";
        if (!target.empty())
            m_html += L" target=\"" + EscapeHtmlAttribute(target) + L"\"" +
                      (target == L"_blank" ? L" rel=\"noopener\"" : L"");
        m_html += L">";
        m_open = true;
    }

    const Story::CStory& m_story;
    FrameHtmlWriter::IContext& m_context;
    std::wstring& m_html;
    int m_unitsPerInch;
    const Story::CLine* m_line = nullptr;
    CRect m_area;
    bool m_marksShown = false;
    const Story::CHyperLinkAtt* m_link = nullptr;
    bool m_open = false;
    std::wstring m_class;
    std::wstring m_text;
};

// A column's notes and their separators; `own` is the column's area in
// the frame, `area` where the page shows it, `box` the frame's box on the page.
std::wstring WriteNotes(const Story::CNotePlacer& notes, const CRect& own, const CRect& area, const CRect& box,
                        FrameHtmlWriter::IContext& context, int unitsPerInch)
{
    // Column space to the page's, as the column's own lines.
    auto left = [&](double x) { return FormatCssPixels(Pixels(x - own.left + area.left - box.left, unitsPerInch)); };
    auto top = [&](double y) { return FormatCssPixels(Pixels(y - own.top + area.top - box.top, unitsPerInch)); };
    std::wstring html;
    for (const auto& separator : notes.GetSeparators()) {
        const auto* rule = dynamic_cast<const LineAtt*>(separator.line.get());
        double from = 0, to = 0;
        if (!rule || !rule->IsVisible() || !rule->GetSeparatorSpan(own, from, to))
            continue;
        const double width = rule->GetLineStyle().GetWidth();
        html += L"\r\n<div class=\"vt-note-rule\" style=\"left:" + left(from) + L";top:" +
                top(separator.y - width / 2) + L";width:" + FormatCssPixels(Pixels(std::max(0.0, to - from), unitsPerInch)) +
                L";border-top-width:" + FormatCssPixels(std::max(1.0, Pixels(width, unitsPerInch))) + L"\"></div>";
    }
    const Story::CParaAtts defaults;
    for (const auto& note : notes.GetNotes()) {
        if (note.lines.empty() || !note.body || !note.note)
            continue;
        const Story::CStory& body = *note.body;
        // The note as one block at its place, a paragraph per paragraph of
        // its body, the first led by the note's mark.
        html += L"\r\n<div class=\"vt-col vt-note\" style=\"left:" + left(own.left) + L";top:" + top(note.top) +
                L";width:" + FormatCssPixels(Pixels(own.Width(), unitsPerInch)) + L"\">";
        std::unique_ptr<ParagraphText> current;
        for (const Story::CLine& line : note.lines) {
            if (line.paragraphStart || !current) {
                if (current) {
                    current->End();
                    html += L"</p>";
                }
                const Story::CParaAtts& para = line.para ? *line.para : defaults;
                html += L"<p class=\"" +
                        context.ClassFor(L'p', ParagraphStyle(para, Pixels(line.bottom - line.top, unitsPerInch), false, 0,
                                                              0, unitsPerInch)) +
                        L"\">";
                if (&line == &note.lines.front())
                    html += L"<span class=\"vt-note-mark\">" +
                            EncodeHtmlText(GetHtmlEntityMap(), note.note->GetExpandText(), 65001) + L"</span> ";
                current = std::make_unique<ParagraphText>(body, context, html, unitsPerInch);
            }
            current->SetLine(line, own, false);
            current->Line(line);
        }
        if (current) {
            current->End();
            html += L"</p>";
        }
        html += L"</div>";
    }
    return html;
}

// One column of a story as an absolutely placed block of paragraphs: the
// column where `placement` shows it, relative to the box of its element.
std::wstring WriteColumnHtml(const Story::CStory& story, const Story::CColumn* column,
                             const std::vector<std::wstring>& markers, bool marksShown, const O2DLtGeneral& placement,
                             const CRect& box, int unitsPerInch, FrameHtmlWriter::IContext& context)
{
    const Story::CParaAtts defaults;
    const std::vector<Story::CLine>& lines = column->GetLines();
    if (lines.empty())
        return {};
    std::wstring html;
    const CRect& own = column->GetArea();
    // Each column where the frame shows it; its first paragraph's box
    // starts above the first line by the rule it has there (a column's
    // first paragraph has no space before).
    const CRect area = placement.Applied(own).Normalized();
    const Story::CParaAtts& firstPara = lines.front().para ? *lines.front().para : defaults;
    const double firstRoom = lines.front().paragraphStart ? Pixels(firstPara.RuleAboveExtent(), unitsPerInch) : 0;
    const double top = std::min(lines.front().top, static_cast<double>(own.bottom)) + area.top - own.top;
    html += L"\r\n<div class=\"vt-col\" style=\"left:" + FormatCssPixels(Pixels(area.left - box.left, unitsPerInch)) +
            L";top:" + FormatCssPixels(Pixels(top - box.top, unitsPerInch) - firstRoom) +
            L";width:" + FormatCssPixels(Pixels(area.Width(), unitsPerInch)) + L"\">";
    std::unique_ptr<ParagraphText> current;
    std::wstring element;  // "p" or "li" while one is open
    std::wstring list;     // "ul" or "ol" while a list is open
    int listStyle = 0;
    std::wstring ruleBelow;
    auto close = [&] {
        if (current)
            current->End();
        html += ruleBelow;
        ruleBelow.clear();
        if (!element.empty())
            html += L"</" + element + L">";
        element.clear();
    };
    for (const Story::CLine& line : lines) {
        const Story::CParaAtts& para = line.para ? *line.para : defaults;
        const std::wstring marker =
            line.paragraphStart && line.paragraph < markers.size() && !line.markRuns.empty() &&
                    line.markRuns.front().marker
                ? markers[line.paragraph]
                : std::wstring();
        if (line.paragraphStart || element.empty()) {
            close();
            const double room =
                line.paragraphStart
                    ? Pixels((&line == &lines.front() ? 0 : para.spaceBefore) + para.RuleAboveExtent(), unitsPerInch)
                    : 0;
            const double lineHeight = Pixels(line.bottom - line.top, unitsPerInch);
            const HtmlListMarker item = marker.empty() ? HtmlListMarker() : HtmlListMarker::For(para, marker);
            const bool listed = item.kind != HtmlListMarker::kDrawn;
            if (!list.empty() && (!listed || list != item.Tag() || listStyle != item.style)) {
                html += L"</" + list + L">";
                list.clear();
            }
            std::wstring style = ParagraphStyle(para, lineHeight, !line.paragraphStart, room,
                                                Pixels(para.ListOffset(unitsPerInch), unitsPerInch), unitsPerInch);
            // The paragraph in the look of its first character, as its
            // marker is drawn; its lines then stand as the program's do.
            const auto entry = story.GetParagraphCache().Get(story, line.paragraph, unitsPerInch);
            const std::wstring firstClass =
                entry.firstAtts ? L" " + context.ClassFor(L'c', SpanStyle(*entry.firstAtts, story)) : std::wstring();
            if (listed) {
                if (list.empty()) {
                    list = item.Tag();
                    listStyle = item.style;
                    html += L"<" + list + L" class=\"vt-list\">";
                }
                style += L";list-style-type:" + std::wstring(GetListStyleTypeName(item.style));
                element = L"li";
                html += L"<li class=\"" + context.ClassFor(L'p', style) + firstClass + L"\"" +
                        (item.kind == HtmlListMarker::kNumbered ? L" value=\"" + std::to_wstring(item.value) + L"\""
                                                                : std::wstring()) +
                        L">";
            } else {
                element = L"p";
                html += L"<p class=\"" + context.ClassFor(L'p', style) + firstClass + L"\">";
                if (!marker.empty()) {
                    double markerLeft = line.markRuns.front().left;
                    for (const Story::CLineRun& run : line.markRuns)
                        if (run.marker)
                            markerLeft = std::min(markerLeft, run.left);
                    html += L"<span class=\"vt-mark\" style=\"left:" +
                            FormatCssPixels(Pixels(markerLeft - own.left - para.leftIndent, unitsPerInch)) +
                            L";top:" + FormatCssPixels(room) + L";line-height:" + FormatCssPixels(lineHeight) +
                            L"\">" + EncodeHtmlText(GetHtmlEntityMap(), marker, 65001) + L"</span>";
                }
            }
            if (line.paragraphStart)
                html += RuleElement(para.ruleAbove.get(), true, para, line, own, room, unitsPerInch);
            current = std::make_unique<ParagraphText>(story, context, html, unitsPerInch);
        }
        if (line.paragraphEnd)
            ruleBelow = RuleElement(para.ruleBelow.get(), false, para, line, own,
                                    Pixels(para.spaceAfter + para.RuleBelowExtent(), unitsPerInch), unitsPerInch);
        current->SetLine(line, own, marksShown);
        current->Line(line);
    }
    close();
    if (!list.empty())
        html += L"</" + list + L">";
    html += L"</div>";
    if (const Story::CNotePlacer* notes = column->GetNotePlacer())
        html += WriteNotes(*notes, own, area, box, context, unitsPerInch);
    return html;
}

} // namespace

std::wstring FrameHtmlWriter::OverflowStyle(int option)
{
    switch (option) {
    case Frame::kOverflowHidden: return L"overflow:hidden;";
    case Frame::kOverflowScrollBar: return L"overflow:scroll;";
    case Frame::kOverflowAuto: return L"overflow:auto;";
    default: return {};
    }
}

std::wstring FrameHtmlWriter::WriteParagraphs(Frame& frame, IContext& context)
{
    Story::CStory* story = frame.GetStory(0);
    if (!story)
        return {};
    frame.ComposeText();
    const int unitsPerInch = story->GetRoot() ? story->GetRoot()->GetUnitsPerInch() : 72000;
    const std::vector<std::wstring> markers = Story::CListCounter::Markers(*story, story->GetParagraphCache());
    const Story::CLayout* layout = frame.GetTextLayout(0);
    const bool marksShown = layout && layout->IsShowMarks();
    // Columns are laid out in the frame's own space; the page needs them
    // where the frame stands.
    const CRect box = frame.GetSpreadBounds();
    const O2DLtGeneral placement = frame.GetTotalTransform();
    std::wstring html;
    for (int c = 0; c < frame.GetColumnCount(); ++c)
        html += WriteColumnHtml(*story, frame.GetColumn(c), markers, marksShown, placement, box, unitsPerInch, context);
    return html;
}

std::wstring FrameHtmlWriter::WriteCellParagraphs(Table::CCell& cell, IContext& context)
{
    Story::CStory* story = cell.GetStory();
    if (!story || !cell.GetColumn())
        return {};
    cell.Compose();
    const int unitsPerInch = story->GetRoot() ? story->GetRoot()->GetUnitsPerInch() : 72000;
    const std::vector<std::wstring> markers = Story::CListCounter::Markers(*story, story->GetParagraphCache());
    const Story::CLayout* layout = cell.GetLayout();
    // The column in the cell's box, moved down as the cell aligns its text.
    return WriteColumnHtml(*story, cell.GetColumn(), markers, layout && layout->IsShowMarks(), cell.GetTransform(),
                           cell.GetBrokenBBox(), unitsPerInch, context);
}

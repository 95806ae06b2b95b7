#include "web/export/engine/FrameHtmlWriter.h"

#include "objects/text/Frame.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/GlyphObject.h"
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

std::wstring SpanStyle(const Story::CGlyphAtts& atts)
{
    // CSS pixels are 96 an inch; raised and lowered text is smaller, as drawn.
    std::wstring style = L"font-family:" + QuoteCssString(atts.fontName) + L";font-size:" +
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

std::wstring ParagraphStyle(const Story::CParaAtts& para, double lineHeight, bool continued, int unitsPerInch)
{
    static const wchar_t* const kAlign[] = {L"start", L"center", L"end", L"justify"};
    const int align = std::clamp(static_cast<int>(para.alignment), 0, 3);
    std::wstring style = L"text-align:" + std::wstring(kAlign[align]);
    if (para.direction == Story::CParaAtts::kRightToLeft)
        style += L";direction:rtl";
    else if (para.direction == Story::CParaAtts::kLeftToRight)
        style += L";direction:ltr";
    // A paragraph that carries on from the column before keeps neither its
    // space before nor its first-line indent.
    style += L";margin:" + FormatCssPixels(continued ? 0 : Pixels(para.spaceBefore, unitsPerInch)) + L" " +
             FormatCssPixels(Pixels(para.rightIndent, unitsPerInch)) + L" " +
             FormatCssPixels(Pixels(para.spaceAfter, unitsPerInch)) + L" " +
             FormatCssPixels(Pixels(para.leftIndent, unitsPerInch));
    if (!continued && para.firstIndent != 0)
        style += L";text-indent:" + FormatCssPixels(Pixels(para.firstIndent, unitsPerInch));
    // The line pitch the program composed, so lines fall where they do on the page.
    if (lineHeight > 0)
        style += L";line-height:" + FormatCssPixels(lineHeight);
    return style;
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

    void Piece(size_t start, size_t end, const Story::CGlyphAtts& atts)
    {
        // Links are not part of the look, so a run may hold more than one:
        // split it where the story's own runs change.
        const std::wstring& text = m_story.GetText();
        end = std::min(end, text.size());
        const std::wstring name = m_context.ClassFor(L'c', SpanStyle(atts));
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

    void End()
    {
        SetLink(nullptr);
        Flush();
    }

private:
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
    const Story::CHyperLinkAtt* m_link = nullptr;
    bool m_open = false;
    std::wstring m_class;
    std::wstring m_text;
};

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
    // Columns are laid out in the frame's own space; the page needs them
    // where the frame stands.
    const CRect box = frame.GetSpreadBounds();
    const O2DLtGeneral placement = frame.GetTotalTransform();
    std::wstring html;
    for (int c = 0; c < frame.GetColumnCount(); ++c) {
        const Story::CColumn* column = frame.GetColumn(c);
        const std::vector<Story::CLine>& lines = column->GetLines();
        if (lines.empty())
            continue;
        // Each column where the frame shows it; the first line's top is
        // where the text starts (the frame's margins and vertical alignment).
        const CRect area = placement.Applied(column->GetArea()).Normalized();
        const double top =
            std::min(lines.front().top, static_cast<double>(column->GetArea().bottom)) + area.top - column->GetArea().top;
        html += L"\r\n<div class=\"vt-col\" style=\"left:" + FormatCssPixels(Pixels(area.left - box.left, unitsPerInch)) +
                L";top:" + FormatCssPixels(Pixels(top - box.top, unitsPerInch)) +
                L";width:" + FormatCssPixels(Pixels(area.Width(), unitsPerInch)) + L"\">";
        bool open = false;
        std::unique_ptr<ParagraphText> current;
        for (const Story::CLine& line : lines) {
            if (line.paragraphStart || !open) {
                if (current)
                    current->End();
                if (open)
                    html += L"</p>";
                const auto entry = story->GetParagraphCache().Get(*story, line.paragraph, unitsPerInch);
                const Story::CParaAtts defaults;
                const Story::CParaAtts& para = entry.para ? *entry.para : defaults;
                const std::wstring style =
                    ParagraphStyle(para, Pixels(line.bottom - line.top, unitsPerInch), !line.paragraphStart, unitsPerInch);
                html += L"<p class=\"" + context.ClassFor(L'p', style) + L"\">";
                open = true;
                current = std::make_unique<ParagraphText>(*story, context, html, unitsPerInch);
            }
            // The runs in the order of the text, whatever their visual order.
            std::vector<const Story::CLineRun*> runs;
            for (const Story::CLineRun& run : line.runs)
                runs.push_back(&run);
            std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->start < b->start; });
            for (const Story::CLineRun* run : runs)
                if (run->atts && !run->atts->hidden)
                    current->Piece(run->start, run->end, *run->atts);
        }
        if (current)
            current->End();
        if (open)
            html += L"</p>";
        html += L"</div>";
    }
    return html;
}

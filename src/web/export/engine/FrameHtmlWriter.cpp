#include "web/export/engine/FrameHtmlWriter.h"

#include "objects/text/Frame.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CStory.h"
#include "web/site/text/CssText.h"
#include "web/site/text/HtmlText.h"

#include <algorithm>
#include <vector>

namespace {

std::wstring SpanStyle(const Story::CGlyphAtts& atts)
{
    // Points to CSS pixels at 96 an inch.
    std::wstring style = L"font-family:" + QuoteCssString(atts.fontName) + L";font-size:" +
                         FormatCssPixels(atts.sizeHundredths / 100.0 * 96 / 72) + L";color:" +
                         FormatCssColour(atts.rgb);
    if (atts.bold)
        style += L";font-weight:bold";
    if (atts.italic)
        style += L";font-style:italic";
    if (atts.underline || atts.strikeOut)
        style += std::wstring(L";text-decoration:") + (atts.underline ? L"underline" : L"") +
                 (atts.underline && atts.strikeOut ? L" " : L"") + (atts.strikeOut ? L"line-through" : L"");
    return style;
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

std::wstring FrameHtmlWriter::WriteParagraphs(Frame& frame)
{
    const Story::CStory* story = frame.GetStory(0);
    if (!story)
        return {};
    frame.ComposeText();
    const std::wstring& text = story->GetText();
    std::wstring html;
    bool open = false;
    for (int c = 0; c < frame.GetColumnCount(); ++c) {
        for (const Story::CLine& line : frame.GetColumn(c)->GetLines()) {
            if (line.paragraphStart || !open) {
                if (open)
                    html += L"</p>";
                html += L"\r\n<p>";
                open = true;
            }
            // The runs in the order of the text, whatever their visual order.
            std::vector<const Story::CLineRun*> runs;
            for (const Story::CLineRun& run : line.runs)
                runs.push_back(&run);
            std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->start < b->start; });
            for (const Story::CLineRun* run : runs) {
                if (!run->atts || run->atts->hidden || run->start >= text.size())
                    continue;
                std::wstring piece = text.substr(run->start, std::min(run->end, text.size()) - run->start);
                std::erase(piece, Story::CStory::kParagraphEnd);
                if (piece.empty())
                    continue;
                html += L"<span style=\"" + EscapeHtmlAttribute(SpanStyle(*run->atts)) + L"\">" +
                        EncodeHtmlText(GetHtmlEntityMap(), piece, 65001) + L"</span>";
            }
        }
    }
    if (open)
        html += L"</p>";
    return html;
}

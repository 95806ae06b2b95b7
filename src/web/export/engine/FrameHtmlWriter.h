#pragma once
// The text a frame shows, as HTML: each column an absolutely placed block
// where the frame has it, one paragraph element per paragraph (or part of
// one) the column holds with its paragraph look as a class, each run of
// equal attributes a span with its class, and links in the text as anchors.
// A frame of a chain writes the part of the story that flows into it, and
// the notes placed in its columns, each a block where the program places it.
#include <string>

class Frame;
class GlyphObject;
namespace Story {
class CHyperLinkAtt;
}
namespace Table {
class CCell;
}

class FrameHtmlWriter {
public:
    // What the page writer lends the text.
    class IContext {
    public:
        virtual ~IContext() = default;
        // The class of the site style sheet that holds these declarations
        // ('p' paragraphs, 'c' character runs); the same for the same text.
        virtual std::wstring ClassFor(wchar_t kind, const std::wstring& declarations) = 0;
        // The address of a text link, escaped for an attribute, or empty
        // when it leads nowhere; `target` gets the target attribute.
        virtual std::wstring LinkAddress(const Story::CHyperLinkAtt& link, std::wstring& target) = 0;
        // The element that marks a named place in the text (the target of
        // "#name" links), or empty when the name cannot be used.
        virtual std::wstring AnchorElement(const std::wstring& name) = 0;
        // The element of a picture placed in the line: its height in CSS
        // pixels, and how far its top stands above the baseline; empty
        // when it cannot be published.
        virtual std::wstring InlineObjectElement(const GlyphObject& glyph, double height, double aboveBaseline) = 0;
    };

    // The frame's columns with their paragraphs, the frame's text composed first.
    static std::wstring WriteParagraphs(Frame& frame, IContext& context);
    // A table cell's paragraphs, placed in the cell's box (the cell composed first).
    static std::wstring WriteCellParagraphs(Table::CCell& cell, IContext& context);
    // The CSS that the frame's overflow option asks for ("overflow:hidden;"
    // for hidden, nothing for visible, "overflow:scroll;" or "overflow:auto;").
    static std::wstring OverflowStyle(int option);
};

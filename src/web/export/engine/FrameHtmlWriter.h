#pragma once
// The text an HTML text frame shows, as HTML: one paragraph element per
// paragraph (or part of one) its columns hold, each run of equal attributes
// a span with its font, size, colour and style. A frame of a chain writes
// the part of the story that flows into it.
#include <string>

class Frame;

class FrameHtmlWriter {
public:
    // The paragraphs, the frame's text composed first.
    static std::wstring WriteParagraphs(Frame& frame);
    // The CSS that the frame's overflow option asks for ("overflow:hidden;"
    // for hidden, nothing for visible, "overflow:scroll;" or "overflow:auto;").
    static std::wstring OverflowStyle(int option);
};

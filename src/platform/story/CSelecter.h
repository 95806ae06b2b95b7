#pragma once
// Where the caret goes by words and paragraphs: the word boundaries ICU
// finds in a paragraph, and paragraph starts.

#include <cstddef>

namespace Story {

class CStory;

class CSelecter {
public:
    struct Span {
        size_t from;
        size_t to;
    };
    // The word (or the stretch of spaces or punctuation) holding the offset.
    static Span WordAt(const CStory& story, size_t offset);
    // The start of the word before the offset (crossing spaces), and the
    // start of the next word after it.
    static size_t WordLeft(const CStory& story, size_t offset);
    static size_t WordRight(const CStory& story, size_t offset);
    // The start of the paragraph before the one holding the offset (of its
    // own when the offset is inside it), and of the next one (the story's end
    // from the last).
    static size_t PreviousParagraphStart(const CStory& story, size_t offset);
    static size_t NextParagraphStart(const CStory& story, size_t offset);
};

} // namespace Story

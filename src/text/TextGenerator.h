#pragma once
// Filler text for frames and previews: Latin paragraphs, handed out a line
// (a paragraph), a sentence or a word at a time from a reading position that
// starts at a random paragraph; the caller moves on after using a chunk, and
// reading goes round to the start after the end.

#include <string>

class TextGenerator {
public:
    TextGenerator();
    // From the text given (carriage returns dropped), at its start.
    explicit TextGenerator(std::wstring source);
    virtual ~TextGenerator();

    size_t GetPosition() const { return m_position; }
    void SetPosition(size_t position);
    const std::wstring& GetSource() const { return m_source; }

    // Up to and including the next line feed (the rest of the text when none).
    std::wstring GetLine() const { return Chunk(LineEnd()); }
    void NextLine() { MoveTo(LineEnd()); }
    // Up to and including the character after the sentence's closing marks.
    std::wstring GetSentence() const { return Chunk(SentenceEnd()); }
    void NextSentence() { MoveTo(SentenceEnd()); }
    // Up to and including the next space.
    std::wstring GetWord() const { return Chunk(WordEnd()); }
    void NextWord() { MoveTo(WordEnd()); }

    // The text (blanks round it aside) is a piece of the filler, or begins
    // with two of its words in a row.
    bool IsPlaceholderText(const std::wstring& text) const;

private:
    std::wstring Chunk(size_t end) const;
    void MoveTo(size_t end);
    size_t LineEnd() const;
    size_t WordEnd() const;
    size_t SentenceEnd() const;

    std::wstring m_source;
    size_t m_position = 0;
};

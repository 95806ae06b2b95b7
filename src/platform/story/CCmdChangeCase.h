#pragma once
// Changes the case of a range of text: lower, upper, sentence, title or
// toggled case. Each character keeps its attributes; undo puts the text back.
// Title case asks IsTitleCaseException for each word after the first, and
// leaves such words in lower case.

#include "platform/story/CCmd.h"
#include "platform/story/CStory.h"

#include <string>

namespace Story {

class CGlyphAttsDelta;

class CCmdChangeCase : public CCmd {
public:
    enum Type { kLower, kUpper, kSentence, kTitle, kToggle };

    CCmdChangeCase(CStory* story, CSelection* selection, size_t from, size_t to, Type type);
    std::wstring GetDescription() const override { return L"Change Case"; }
    Type GetType() const { return m_type; }

    // The range's text in the new case (the same length).
    std::wstring Convert(const CStory& story) const;

protected:
    // Whether the word (lower-cased), whose glyphs carry `atts`, stays in lower case.
    virtual bool IsTitleCaseException(const std::wstring& word, const CGlyphAttsDelta& atts) const
    {
        (void)word, (void)atts;
        return false;
    }
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd&) override {}

private:
    size_t m_from;
    size_t m_to;
    Type m_type;
    CStory::Fragment m_piece;
};

} // namespace Story

#pragma once
// Sorts the paragraphs of a range of a story (a word list): ascending or
// descending, with or without case, numbers by value, and names of a custom
// order first in that order. Undo puts the paragraphs back as they were.

#include "platform/story/CCmd.h"
#include "platform/story/CStory.h"

#include <string>
#include <vector>

class WordlistSortCmd : public Story::CCmd {
public:
    enum Flags { kAscending = 1, kIgnoreCase = 2, kNumbers = 4 };

    // The paragraphs holding [from, to) are sorted; an empty range sorts the
    // whole story. The custom order is split at commas, pieces trimmed.
    WordlistSortCmd(Story::CStory* story, Story::CSelection* selection, size_t from, size_t to, int flags,
                    const std::wstring& customOrder = {});
    std::wstring GetDescription() const override { return L"Sort"; }

    // Negative when a goes first in ascending order.
    int CompareText(const std::wstring& a, const std::wstring& b) const;
    static bool IsNumber(const std::wstring& text);
    // The former index (in the sorted range) of each paragraph now standing there.
    const std::vector<size_t>& GetFormerIndices() const { return m_former; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const CCmd&) override {}

private:
    size_t m_from;
    size_t m_to;
    int m_flags;
    std::vector<std::wstring> m_order;
    std::vector<size_t> m_former;
    // What undo puts back: the range's text and the story's attributes.
    size_t m_start = 0;
    size_t m_end = 0;
    Story::CStory::Fragment m_before;
    Story::CStory::AttsState m_beforeState;
};

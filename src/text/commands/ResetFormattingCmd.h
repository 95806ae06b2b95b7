#pragma once
// Takes the local formatting off a range so that its styles show again:
// the glyphs keep only their character style (or take a new one), their
// link, language and spelling marks; the paragraphs keep only their style
// (or take a new one) and their contents marks. Undo puts every attribute
// back.
#include "platform/story/CCmdAttsChange.h"

#include <optional>
#include <string>

class ResetFormattingCmd : public Story::CCmdAttsChange {
public:
    struct Parts {
        bool glyphs = true;
        bool paragraphs = false;
        // The style to set instead of keeping the one there is.
        std::optional<std::wstring> characterStyle;
        std::optional<std::wstring> paragraphStyle;
    };
    ResetFormattingCmd(Story::CStory* story, Story::CSelection* selection, size_t from, size_t to, Parts parts)
        : Story::CCmdAttsChange(story, selection, from, to), m_parts(std::move(parts))
    {
    }
    std::wstring GetDescription() const override { return L"Clear Formatting"; }

    // What is left of a change once its local formatting goes.
    static Kernel::CPtr<const Story::CGlyphAttsDelta> Reduce(const Story::CGlyphAttsDelta& atts,
                                                             const std::optional<std::wstring>& style);
    static Kernel::CPtr<const Story::CParaAttsDelta> Reduce(const Story::CParaAttsDelta& atts,
                                                            const std::optional<std::wstring>& style);
    // Whether the attribute is kept: not formatting but what the text is
    // (its link, language, spelling marks, contents marks).
    static bool IsKeptGlyphAttribute(int attribute);
    static bool IsKeptParaAttribute(int attribute);

protected:
    bool Change(Story::CStory& story) override;
    void TakeIn(const Story::CCmd&) override {}

private:
    Parts m_parts;
};

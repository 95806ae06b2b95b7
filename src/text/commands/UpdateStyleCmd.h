#pragma once
// Redefines a style of the story's sheet from formatted text: the local
// formatting the text carries is laid over what the style set, so every
// other text of that style takes it too. Undo gives the style back its
// attributes. Fails for a style the sheet does not have.
#include "platform/story/CCmd.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

#include <string>

class UpdateStyleCmd : public Story::CCmd {
public:
    // The selection stays on [from, to).
    UpdateStyleCmd(Story::CStory* story, Story::CSelection* selection, size_t from, size_t to, std::wstring name,
                   const Story::CGlyphAttsDelta& glyph, const Story::CParaAttsDelta& para)
        : Story::CCmd(story, selection), m_from(from), m_to(to), m_name(std::move(name)), m_glyph(glyph), m_para(para)
    {
    }
    std::wstring GetDescription() const override { return L"Update Style \"" + m_name + L"\""; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const Story::CCmd&) override {}

private:
    bool Set(const Story::CGlyphAttsDelta& glyph, const Story::CParaAttsDelta& para);

    size_t m_from;
    size_t m_to;
    std::wstring m_name;
    Story::CGlyphAttsDelta m_glyph;
    Story::CParaAttsDelta m_para;
    Story::CGlyphAttsDelta m_oldGlyph;
    Story::CParaAttsDelta m_oldPara;
};

#pragma once
// Adds a style to the story's sheet with the attributes given (a name typed
// into the style list that the sheet does not know); undo takes it out.
// Fails for a name the sheet has.
#include "platform/story/CCmd.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStyleSheet.h"

#include <string>

class DefineStyleCmd : public Story::CCmd {
public:
    DefineStyleCmd(Story::CStory* story, std::wstring name, Story::CStyleSheet::Kind kind,
                   const Story::CGlyphAttsDelta& glyph, const Story::CParaAttsDelta& para)
        : Story::CCmd(story, nullptr), m_name(std::move(name)), m_kind(kind), m_glyph(glyph), m_para(para)
    {
    }
    std::wstring GetDescription() const override { return L"New Style"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    void TakeIn(const Story::CCmd&) override {}

private:
    std::wstring m_name;
    Story::CStyleSheet::Kind m_kind;
    Story::CGlyphAttsDelta m_glyph;
    Story::CParaAttsDelta m_para;
};

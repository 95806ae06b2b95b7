#pragma once
// Replaces the text defaults of the story root's style sheet: the attributes
// text has where no style and no change of its own sets them. Undo puts the
// old defaults back. Every story of the root composes again either way.
#include "platform/story/CCmd.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

class TextDefaultCmd : public Story::CCmd {
public:
    TextDefaultCmd(Story::CStory* story, const Story::CParaAttsDelta& para, const Story::CGlyphAttsDelta& glyph)
        : Story::CCmd(story, nullptr), m_newPara(para), m_newGlyph(glyph)
    {
    }
    std::wstring GetDescription() const override { return L"Modify Text Default"; }

protected:
    bool Apply() override;
    bool Unapply() override;
    bool Reapply() override { return Set(m_newGlyph, m_newPara); }
    void TakeIn(const Story::CCmd&) override {}

private:
    bool Set(const Story::CGlyphAttsDelta& glyph, const Story::CParaAttsDelta& para);

    Story::CParaAttsDelta m_newPara, m_oldPara;
    Story::CGlyphAttsDelta m_newGlyph, m_oldGlyph;
};

#pragma once
// The program's story: every story the factory makes is one. It carries
// whether it is HTML text (the text of an HTML frame or table, which takes
// only the formatting HTML can show). The flag follows the owner and is set
// by it; it is not part of the story's record.

#include "platform/story/CStory.h"

class CStoryProxy : public Story::CStory {
    VT_DECLARE_SERIAL(CStoryProxy)
public:
    CStoryProxy() = default;

    bool IsHtmlText() const { return m_htmlText; }
    void SetHtmlText(bool html) { m_htmlText = html; }

private:
    bool m_htmlText = false;
};

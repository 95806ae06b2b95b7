#pragma once
// A site whose text uses a few fonts: two pages, the first with a plain
// face, the second with a missing face in bold italic; a face on the master
// only and one on the pasteboard only.
#include "../../commands/CommandTestDoc.h"

#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

namespace vt::test {

inline void SetFace(Frame& frame, const wchar_t* face, bool bold = false, bool italic = false)
{
    Story::CStory* story = frame.GetStory(0);
    ASSERT_NE(story, nullptr);
    Story::CGlyphAttsDelta change;
    change.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(face)));
    change.Add(Story::GlyphAttNo::kBold, CVariant(bold ? 1 : 0));
    change.Add(Story::GlyphAttNo::kItalic, CVariant(italic ? 1 : 0));
    story->ApplyDelta(0, story->GetLength(), change);
}

inline Frame* AddFrameTo(Spread& spread, const wchar_t* face)
{
    auto* frame = new Frame;
    frame->InitialiseInRect(CRect(0, 0, 72000, 36000));
    frame->GetOrCreateLayout();
    frame->SetText(L"words");
    spread.GetTopLayer()->AppendChild(frame);
    SetFace(*frame, face);
    return frame;
}

struct FontSite : CmdDoc {
    FontSite() : CmdDoc(2)
    {
        // New frames put their stories in the document's root when it has one.
        StoryRootScope scope(doc.GetStoryRoot());
        SetFace(*AddFrame(0, CRect(0, 0, 72000, 36000), L"first page"), L"DejaVu Sans");
        secondPage = AddFrame(1, CRect(0, 0, 72000, 36000), L"second page");
        SetFace(*secondPage, L"No Such Face Here", true, true);
        AddFrameTo(*doc.GetMasterSpread(0), L"Master Only Face");
        AddFrameTo(*doc.GetModeSpread(true), L"Pasteboard Face");
    }
    Frame* secondPage = nullptr;
};

} // namespace vt::test

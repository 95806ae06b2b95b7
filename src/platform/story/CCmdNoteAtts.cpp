#include "platform/story/CCmdNoteAtts.h"

#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

namespace Story {

namespace {

// Marks and notes of every story of the sheet may look different now.
void LayOutAgain(CStory& story)
{
    CRoot* root = story.GetRoot();
    if (!root) {
        for (size_t l = 0; l < story.GetLayoutCount(); ++l)
            story.GetLayout(l)->Invalidate();
        return;
    }
    for (size_t s = 0; s < root->GetStoryCount(); ++s)
        for (size_t l = 0; l < root->GetStory(s)->GetLayoutCount(); ++l)
            root->GetStory(s)->GetLayout(l)->Invalidate();
}

} // namespace

bool CCmdNoteAtts::Apply()
{
    CStyleSheet* sheet = GetStory() ? GetStory()->GetStyleSheet() : nullptr;
    if (!sheet || !m_new)
        return false;
    m_old.reset(sheet->GetNoteAtts(m_new->GetNoteType()));
    sheet->SetNoteAtts(m_new->GetNoteType(), m_new.get());
    LayOutAgain(*GetStory());
    return true;
}

bool CCmdNoteAtts::Unapply()
{
    CStyleSheet* sheet = GetStory() ? GetStory()->GetStyleSheet() : nullptr;
    if (!sheet)
        return false;
    sheet->SetNoteAtts(m_new->GetNoteType(), m_old.get());
    LayOutAgain(*GetStory());
    return true;
}

} // namespace Story

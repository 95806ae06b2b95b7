#include "visitors/CParagraphLineVisitor.h"

#include "platform/story/CGlyphField.h"
#include "platform/story/CStory.h"

bool CParagraphLineVisitor::Run(Story::CStory& story, size_t paragraph, size_t maximum)
{
    m_text.clear();
    m_maximum = maximum;
    const auto& paragraphs = story.GetParagraphs();
    if (paragraph >= paragraphs.size())
        return false;
    const size_t start = paragraphs[paragraph].start;
    const size_t end = paragraph + 1 < paragraphs.size() ? paragraphs[paragraph + 1].start : story.GetLength();
    Walk(story, start, end);
    return !m_text.empty();
}

bool CParagraphLineVisitor::VisitGlyph(Story::CStory& story, size_t offset, wchar_t character,
                                       const Story::CGlyphAttsDelta&)
{
    if (m_text.size() >= m_maximum || character == Story::CStory::kParagraphEnd)
        return m_text.size() < m_maximum;
    if (character == Story::CGlyphPlaceHolder::kCharacter) {
        if (const auto* field = dynamic_cast<const Story::CGlyphField*>(story.GetPlaceHolder(offset)))
            m_text += field->Expand().substr(0, m_maximum - m_text.size());
        return true;
    }
    m_text += character == L'\t' ? L'\u00BB' : character;
    return true;
}

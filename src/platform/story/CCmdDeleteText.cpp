#include "platform/story/CCmdDeleteText.h"

#include <algorithm>

namespace Story {

namespace {

// b's text after a's, with b's runs and paragraph changes after a's.
CStory::Fragment Join(const CStory::Fragment& a, const CStory::Fragment& b)
{
    CStory::Fragment joined = a;
    joined.text += b.text;
    for (const auto& run : b.runs)
        joined.runs.push_back({run.start + a.text.size(), run.atts});
    joined.paraAtts.insert(joined.paraAtts.end(), b.paraAtts.begin(), b.paraAtts.end());
    return joined;
}

bool HasParagraphEnd(const CStory::Fragment& piece)
{
    return piece.text.find(CStory::kParagraphEnd) != std::wstring::npos;
}

} // namespace

CCmdDeleteText::CCmdDeleteText(CStory* story, CSelection* selection, size_t from, size_t to)
    : CCmd(story, selection), m_from(std::min(from, to)), m_to(std::max(from, to))
{
}

bool CCmdDeleteText::Apply()
{
    if (m_to > GetStory()->GetLength())
        return false;
    m_piece = GetStory()->Copy(m_from, m_to);
    SetSelectionAfter(m_from, m_from);
    return GetStory()->DeleteText(m_from, m_to);
}

bool CCmdDeleteText::Unapply()
{
    return GetStory()->Insert(m_from, m_piece);
}

bool CCmdDeleteText::CanMerge(const CCmd& next) const
{
    const auto* del = dynamic_cast<const CCmdDeleteText*>(&next);
    return del && del->GetStory() == GetStory() && (del->m_to == m_from || del->m_from == m_from)
           && !HasParagraphEnd(m_piece) && !HasParagraphEnd(del->m_piece);
}

void CCmdDeleteText::TakeIn(const CCmd& next)
{
    const auto& del = static_cast<const CCmdDeleteText&>(next);
    if (del.m_to == m_from && del.m_from < m_from) {
        m_piece = Join(del.m_piece, m_piece);
        m_from = del.m_from;
    } else {
        m_piece = Join(m_piece, del.m_piece);
    }
    m_to = m_from + m_piece.text.size();
}

} // namespace Story

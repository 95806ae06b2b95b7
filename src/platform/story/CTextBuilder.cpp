#include "platform/story/CTextBuilder.h"

#include "platform/story/CGlyphPlaceHolder.h"

namespace Story {

void CTextBuilder::StartRun()
{
    const size_t at = m_piece.text.size();
    if (!m_piece.runs.empty() && *m_piece.runs.back().atts == m_glyph)
        return;
    Kernel::CPtr<const CGlyphAttsDelta> atts(new CGlyphAttsDelta(m_glyph));
    if (!m_piece.runs.empty() && m_piece.runs.back().start == at)
        m_piece.runs.back().atts = atts;
    else
        m_piece.runs.push_back({at, atts});
}

bool CTextBuilder::Add(std::wstring_view text)
{
    if (m_full || text.empty())
        return !m_full;
    if (m_piece.text.size() + text.size() > m_max) {
        m_full = true;
        return false;
    }
    // Paragraphs end only through EndParagraph: line ends inside text are
    // blanks, and a zero character is nothing.
    std::wstring clean;
    clean.reserve(text.size());
    for (wchar_t c : text)
        if (c == L'\n' || c == L'\r')
            clean.push_back(L' ');
        else if (c != 0)
            clean.push_back(c);
    if (clean.empty())
        return true;
    StartRun();
    m_piece.text.append(clean);
    return true;
}

bool CTextBuilder::AddObject(const Kernel::CPtr<CGlyphPlaceHolder>& object)
{
    const wchar_t mark = CGlyphPlaceHolder::kCharacter;
    if (!object || !Add(std::wstring_view(&mark, 1)))
        return false;
    m_piece.objects.emplace_back(m_piece.text.size() - 1, object);
    return true;
}

void CTextBuilder::EndParagraph()
{
    if (m_full)
        return;
    if (m_piece.text.size() + 1 > m_max) {
        m_full = true;
        return;
    }
    StartRun();
    m_piece.text.push_back(CStory::kParagraphEnd);
    Kernel::CPtr<const CParaAttsDelta> atts(new CParaAttsDelta(m_para));
    // The piece's first paragraph travels apart; the others in order.
    if (m_first)
        m_piece.firstParaAtts = atts;
    else
        m_piece.paraAtts.push_back(atts);
    m_first = false;
    m_paragraphStart = m_piece.text.size();
}

CStory::Fragment CTextBuilder::Take()
{
    if (m_piece.text.size() > m_paragraphStart)
        EndParagraph();
    if (m_first)
        m_piece.firstParaAtts.reset(new CParaAttsDelta(m_para));
    return std::move(m_piece);
}

} // namespace Story

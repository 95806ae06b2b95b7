#include "platform/story/CCmdReplaceTextMulti.h"

#include "platform/story/CStory.h"

#include <algorithm>

namespace Story {

bool CCmdReplaceTextMulti::Add(size_t from, size_t to, std::wstring text)
{
    if (from > to)
        std::swap(from, to);
    for (const Part& part : m_parts)
        if (from < part.to && part.from < to)
            return false;
    Part part{from, to, std::move(text), nullptr};
    const auto at = std::upper_bound(m_parts.begin(), m_parts.end(), from,
                                     [](size_t offset, const Part& p) { return offset < p.from; });
    m_parts.insert(at, std::move(part));
    return true;
}

bool CCmdReplaceTextMulti::Run(bool first)
{
    if (m_parts.empty() || m_parts.back().to > GetStory()->GetLength())
        return false;
    for (auto it = m_parts.rbegin(); it != m_parts.rend(); ++it) {
        if (first)
            it->command.reset(new CCmdReplaceText(GetStory(), nullptr, it->from, it->to, it->text));
        if (!(first ? it->command->Do() : it->command->Redo())) {
            // Put back what was done so far: the command fails whole.
            for (auto back = it.base(); back != m_parts.end(); ++back)
                back->command->Undo();
            return false;
        }
    }
    // Each earlier replacement moved the later texts by its change of length.
    long shift = 0;
    size_t start = 0;
    size_t end = 0;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        const size_t newFrom = size_t(long(part.from) + shift);
        const size_t length = part.text.size();
        if (i == 0)
            start = newFrom;
        end = newFrom + length;
        shift += long(length) - long(part.to - part.from);
    }
    if (m_selectNew)
        SetSelectionAfter(start, end);
    else
        SetSelectionAfter(end, end);
    return true;
}

bool CCmdReplaceTextMulti::Apply()
{
    return Run(true);
}

bool CCmdReplaceTextMulti::Reapply()
{
    return Run(false);
}

bool CCmdReplaceTextMulti::Unapply()
{
    // The first replacement first: the later ones then stand where they were made.
    for (Part& part : m_parts)
        if (!part.command || !part.command->Undo())
            return false;
    return true;
}

} // namespace Story

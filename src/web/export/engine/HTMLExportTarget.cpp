#include "web/export/engine/HTMLExportTarget.h"

#include <algorithm>

void HTMLExportTarget::Write(std::wstring_view text)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        const bool lineEnds = end != std::wstring_view::npos;
        if (!lineEnds)
            end = text.size();
        std::wstring_view piece = text.substr(start, end - start);
        if (lineEnds && !piece.empty() && piece.back() == L'\r')
            piece.remove_suffix(1);
        if (!piece.empty()) {
            if (m_pendingNewLine) {
                WriteRaw(L"\r\n");
                const int indent = std::clamp(nesting * 4, 0, kMaxIndent);
                WriteRaw(std::wstring(static_cast<size_t>(indent), L' '));
                m_pendingNewLine = false;
            }
            WriteRaw(piece);
        } else if (lineEnds && m_pendingNewLine) {
            // An empty line: the held line end goes out, another is held.
            WriteRaw(L"\r\n");
        }
        if (lineEnds)
            m_pendingNewLine = true;
        start = end + 1;
    }
}

void HTMLExportTarget::FinishLine()
{
    if (m_pendingNewLine) {
        WriteRaw(L"\r\n");
        m_pendingNewLine = false;
    }
}

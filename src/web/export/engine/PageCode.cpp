#include "web/export/engine/PageCode.h"

#include "document/Layer.h"
#include "document/Spread.h"

#include <algorithm>

PageCode::PageCode(const Spread& spread, int position, HtmlCodeWriter::Tokens tokens)
    : m_spread(spread), m_tokens(std::move(tokens))
{
    for (const Tree* child = spread.GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        const Spread* master = layer ? layer->GetPageItem(position) : nullptr;
        if (master && master != &spread && std::find(m_masters.begin(), m_masters.end(), master) == m_masters.end())
            m_masters.push_back(master);
    }
}

std::wstring PageCode::Join(Place place, Form form, const wchar_t* separator) const
{
    std::wstring out;
    auto add = [&](const Spread& owner, int32_t slot) {
        const std::wstring code = form(owner, slot, m_tokens);
        if (code.empty())
            return;
        if (!out.empty())
            out += separator;
        out += code;
    };
    for (const Spread* master : m_masters)
        add(*master, place.master);
    add(m_spread, place.page);
    return out;
}

std::wstring PageCode::Code(Place place) const
{
    return Join(place, &HtmlCodeWriter::Code, L"\r\n");
}

std::wstring PageCode::StyleAttribute(Place place) const
{
    return Join(place, &HtmlCodeWriter::StyleAttribute, L";");
}

std::wstring PageCode::StyleElement(Place place) const
{
    return Join(place, &HtmlCodeWriter::StyleElement, L"\r\n");
}

std::wstring PageCode::TagAttributes(Place place) const
{
    return Join(place, &HtmlCodeWriter::TagAttributes, L"");
}

#include "attributes/WebLightBoxInfo.h"

#include "attributes/NamedPropertyAccess.h"
#include "platform/common/OCRandom.h"

#include <cstdio>

VT_IMPLEMENT_SERIAL(WebLightBoxInfo, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr const wchar_t* kRevSeparator = L"~#~";

// '#' would end a field of the rev attribute and '"' the attribute itself.
std::wstring EscapeRevText(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (c == L'#')
            out += L"&#35;";
        else if (c == L'"')
            out += L"&#34;";
        else
            out += c;
    }
    return out;
}

} // namespace

WebLightBoxInfo::WebLightBoxInfo() : m_uniqueId(NewUniqueId()) {}

std::wstring WebLightBoxInfo::NewUniqueId()
{
    unsigned char bytes[4];
    OCFillRandom(bytes, sizeof bytes);
    const unsigned value = (unsigned(bytes[0]) << 24) | (unsigned(bytes[1]) << 16) | (unsigned(bytes[2]) << 8) | bytes[3];
    wchar_t text[9];
    std::swprintf(text, 9, L"%08x", value);
    return text;
}

void WebLightBoxInfo::Assign(const WebLightBoxInfo& other)
{
    m_width = other.m_width;
    m_height = other.m_height;
    m_caption = other.m_caption;
    m_gallery = other.m_gallery;
    m_uniqueId = NewUniqueId();
}

bool WebLightBoxInfo::IsSame(const WebLightBoxInfo& other, unsigned flags) const
{
    return m_width == other.m_width && m_height == other.m_height && m_caption == other.m_caption &&
           m_gallery == other.m_gallery && ((flags & kIgnoreUniqueId) || m_uniqueId == other.m_uniqueId);
}

void WebLightBoxInfo::BuildRevAttribute(std::wstring& text, bool withSize, bool withId) const
{
    text = L"rev=\"vtlightbox";
    if (!m_gallery.empty())
        text += L"[" + EscapeRevText(m_gallery) + L"]";
    text += kRevSeparator;
    if (withId)
        text += m_uniqueId;
    text += kRevSeparator;
    if (!m_caption.empty())
        text += EscapeRevText(m_caption);
    if (withSize && !HasDefaultSize())
        text += kRevSeparator + std::to_wstring(m_width) + kRevSeparator + std::to_wstring(m_height);
    text += L"\"";
}

bool WebLightBoxInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteInt(bag, L"Width", m_width, kDefaultWidth);
    PropWriteInt(bag, L"Height", m_height, kDefaultHeight);
    PropWriteString(bag, L"UniqueId", m_uniqueId);
    PropWriteString(bag, L"Caption", m_caption);
    PropWriteString(bag, L"Gallery", m_gallery);
    return true;
}

bool WebLightBoxInfo::SetProperties(IClassProperty* bag)
{
    ReadPropertyIntOrDefault(bag, L"Width", m_width, kDefaultWidth);
    ReadPropertyIntOrDefault(bag, L"Height", m_height, kDefaultHeight);
    PropReadStringOrEmpty(bag, L"UniqueId", m_uniqueId);
    PropReadStringOrEmpty(bag, L"Caption", m_caption);
    PropReadStringOrEmpty(bag, L"Gallery", m_gallery);
    return true;
}

#include "commands/objects/EditRemotePictureCmd.h"

#include "objects/pictures/RemotePictureObject.h"

#include <algorithm>
#include <cwctype>

EditRemotePictureCmd::EditRemotePictureCmd(RemotePictureObject* picture, std::wstring address)
    : m_picture(picture), m_address(std::move(address)), m_valid(IsAllowedAddress(m_address))
{
}

bool EditRemotePictureCmd::IsAllowedAddress(const std::wstring& address)
{
    std::wstring lower(address.size(), L' ');
    std::transform(address.begin(), address.end(), lower.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    for (const std::wstring scheme : {L"http://", L"https://"}) {
        if (lower.rfind(scheme, 0) != 0)
            continue;
        const std::wstring rest = lower.substr(scheme.size());
        const size_t hostEnd = rest.find_first_of(L"/?#");
        const std::wstring host = rest.substr(0, hostEnd);
        // A host, and nothing that could end the attribute or the element.
        const bool clean = std::none_of(address.begin(), address.end(), [](wchar_t c) {
            return c < 0x20 || c == 0x7F || c == L'"' || c == L'<' || c == L'>' || c == L' ';
        });
        return !host.empty() && clean;
    }
    return false;
}

void EditRemotePictureCmd::Redo()
{
    if (!m_picture || !m_valid)
        return;
    std::wstring current = m_picture->GetUrl();
    m_picture->SetUrl(std::move(m_address));
    m_address = std::move(current);
}

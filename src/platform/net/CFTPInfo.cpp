#include "platform/net/CFTPInfo.h"

#include "platform/common/OCStringConv.h"

#include <curl/curl.h>

std::string CFTPInfo::GetBaseUrl() const
{
    std::string server = OCToUtf8(m_server);
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    const size_t schemeEnd = server.find("://");
    std::string scheme = "ftp";
    if (schemeEnd != std::string::npos) {
        scheme = OCToUtf8(OCAsciiLower(OCFromUtf8(server.substr(0, schemeEnd))));
        server = server.substr(schemeEnd + 3);
    }
    if (scheme != "ftp" && scheme != "ftps" && scheme != "sftp")
        return {};
    if (server.empty() || server.find_first_of("/?#@ \t\r\n") != std::string::npos)
        return {};
    std::string url = scheme + "://" + server + "/";
    // An SFTP address names a path from the server's root; the account's
    // folder is below the login folder.
    if (scheme == "sftp")
        url += "~/";
    // Each folder segment percent-encoded, so a name cannot change the address.
    std::string sub = OCToUtf8(m_subFolder);
    size_t start = 0;
    while (start < sub.size()) {
        size_t end = sub.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = sub.size();
        const std::string segment = sub.substr(start, end - start);
        if (!segment.empty() && segment != "." && segment != "..") {
            char* escaped = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()));
            if (escaped) {
                url += escaped;
                url += '/';
                curl_free(escaped);
            }
        }
        start = end + 1;
    }
    return url;
}

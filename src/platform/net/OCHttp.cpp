#include "platform/net/OCHttp.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using Curl = std::unique_ptr<CURL, CurlDeleter>;

Curl Open(const std::string& url, long timeoutSeconds)
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready || !OCHttp::IsWebAddress(url))
        return nullptr;
    Curl curl(curl_easy_init());
    if (!curl)
        return nullptr;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 10L);
    // Redirects may not lead to other schemes (file://, ftp://).
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "Veltora");
    return curl;
}

size_t DiscardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t WriteToFile(char* data, size_t size, size_t count, void* stream)
{
    auto* out = static_cast<std::ofstream*>(stream);
    out->write(data, std::streamsize(size * count));
    return *out ? size * count : 0;
}

} // namespace

bool OCHttp::IsWebAddress(const std::string& url)
{
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

long OCHttp::Probe(const std::string& url, std::string* finalUrl, long timeoutSeconds)
{
    Curl curl = Open(url, timeoutSeconds);
    if (!curl)
        return 0;
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, DiscardBody);
    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return 0;
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (finalUrl) {
        char* effective = nullptr;
        if (curl_easy_getinfo(curl.get(), CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
            *finalUrl = effective;
    }
    return status;
}

bool OCHttp::Download(const std::string& url, const std::filesystem::path& target, long timeoutSeconds)
{
    Curl curl = Open(url, timeoutSeconds);
    if (!curl)
        return false;
    std::filesystem::path partial = target;
    partial += ".part";
    bool ok = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, WriteToFile);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &out);
        long status = 0;
        ok = curl_easy_perform(curl.get()) == CURLE_OK &&
             curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 &&
             status < 300;
        out.close();
        ok = ok && out;
    }
    std::error_code ec;
    if (ok)
        std::filesystem::rename(partial, target, ec);
    if (!ok || ec) {
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

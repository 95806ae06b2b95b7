#pragma once
// Plain HTTP(S) requests for the import and preview code: the status of an
// address (following redirects) and downloading one to a file. Only http
// and https addresses are fetched; anything else is refused.
#include <filesystem>
#include <string>

class OCHttp {
public:
    // The final status code (0 when there was no answer or the address is
    // refused); `finalUrl` gets the address after redirects.
    static long Probe(const std::string& url, std::string* finalUrl = nullptr, long timeoutSeconds = 20);
    // Writes the body of a successful (2xx) answer to `target`, replacing it
    // only once complete; false otherwise, and `target` is left as it was.
    static bool Download(const std::string& url, const std::filesystem::path& target, long timeoutSeconds = 60);
    // True for an address with the http or https scheme (any case).
    static bool IsWebAddress(const std::string& url);
};

#include "platform/net/OCFtpSession.h"

#include "platform/common/OCStringConv.h"

#include <curl/curl.h>
#include <glib.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>

struct OCFtpSession::Handle {
    CURL* curl = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    ~Handle()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }
};

namespace {

size_t AppendToString(char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

struct ReadSource {
    const std::string* bytes = nullptr;
    std::ifstream* file = nullptr;
    size_t offset = 0;
};

size_t ReadFromSource(char* buffer, size_t size, size_t count, void* userdata)
{
    auto* source = static_cast<ReadSource*>(userdata);
    const size_t room = size * count;
    if (source->bytes) {
        const size_t left = source->bytes->size() - source->offset;
        const size_t n = left < room ? left : room;
        source->bytes->copy(buffer, n, source->offset);
        source->offset += n;
        return n;
    }
    source->file->read(buffer, static_cast<std::streamsize>(room));
    if (source->file->bad())
        return CURL_READFUNC_ABORT;
    return static_cast<size_t>(source->file->gcount());
}

std::string Unescape(const std::string& text)
{
    int length = 0;
    char* plain = curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length);
    std::string out = plain ? std::string(plain, static_cast<size_t>(length)) : std::string();
    curl_free(plain);
    return out;
}

std::string EscapePath(const std::string& path)
{
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string segment = path.substr(start, end - start);
        char* escaped = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()));
        if (escaped) {
            out += escaped;
            curl_free(escaped);
        }
        if (end < path.size())
            out += '/';
        start = end + 1;
    }
    return out;
}

// A key as "ssh-keygen -l" prints it or as a browser shows it, with or
// without "SHA256:" and padding; empty when it is not 32 bytes in base64.
std::string NormalisedKey(const std::wstring& text)
{
    std::string key = OCToUtf8(text);
    while (!key.empty() && (key.back() == '=' || key.back() == ' '))
        key.pop_back();
    while (!key.empty() && key.front() == ' ')
        key.erase(key.begin());
    if (key.rfind("SHA256:", 0) == 0)
        key = key.substr(7);
    if (key.size() != 43 || key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") !=
                                std::string::npos)
        return {};
    return key;
}

// The SHA-256 of a key, in unpadded base64.
std::string KeyFingerprint(const guchar* raw, gsize length)
{
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, raw, static_cast<gssize>(length));
    guint8 digest[32];
    gsize size = sizeof(digest);
    g_checksum_get_digest(checksum, digest, &size);
    g_checksum_free(checksum);
    gchar* text = g_base64_encode(digest, size);
    std::string out = text;
    g_free(text);
    while (!out.empty() && out.back() == '=')
        out.pop_back();
    return out;
}

// Without a pinned key an SFTP server is trusted only when the user's known
// hosts list it with this key; a new or changed key is refused (and noted,
// so the user can check it and pin it).
int CheckKnownHost(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match, void* refusedKey)
{
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    auto* note = static_cast<std::string*>(refusedKey);
    if (found && found->key) {
        // The library hands the key as it came, or in base64 without a length.
        if (found->len > 0) {
            *note = KeyFingerprint(reinterpret_cast<const guchar*>(found->key), found->len);
        } else {
            gsize length = 0;
            guchar* raw = g_base64_decode(found->key, &length);
            *note = KeyFingerprint(raw, length);
            g_free(raw);
        }
    }
    return CURLKHSTAT_REJECT;
}

// FTPS: the key of a certificate that fails the checks is noted (as the
// pin the account takes) while the handshake runs, before anything is sent.
int NoteRefusedCertificate(int preverifyOk, X509_STORE_CTX* store)
{
    if (preverifyOk || X509_STORE_CTX_get_error_depth(store) != 0)
        return preverifyOk;
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* note = ssl ? static_cast<std::string*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl))) : nullptr;
    X509* certificate = X509_STORE_CTX_get_current_cert(store);
    if (!note || !certificate)
        return preverifyOk;
    unsigned char* der = nullptr;
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &der);
    if (length > 0)
        *note = KeyFingerprint(der, static_cast<gsize>(length));
    OPENSSL_free(der);
    return preverifyOk;
}

CURLcode WatchCertificate(CURL*, void* context, void* refusedKey)
{
    auto* ctx = static_cast<SSL_CTX*>(context);
    SSL_CTX_set_app_data(ctx, refusedKey);
    SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), NoteRefusedCertificate);
    return CURLE_OK;
}

std::string KnownHostsFile()
{
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : g_get_home_dir()) + "/.ssh/known_hosts";
}

} // namespace

OCFtpSession::OCFtpSession(const CFTPInfo& account) : m_account(account), m_handle(std::make_unique<Handle>())
{
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_base = account.GetBaseUrl();
    // "ftps://" asks for explicit TLS on the ordinary port, required for the
    // whole session.
    if (m_base.rfind("ftps://", 0) == 0) {
        m_tls = true;
        m_base = "ftp://" + m_base.substr(7);
    }
    m_sftp = m_base.rfind("sftp://", 0) == 0;
    const size_t hostEnd = m_base.find('/', m_base.find("://") + 3);
    m_basePath = hostEnd == std::string::npos ? std::string() : Unescape(m_base.substr(hostEnd + 1));
    m_handle->curl = curl_easy_init();
}

OCFtpSession::~OCFtpSession() = default;

std::string OCFtpSession::UrlOf(const std::string& path) const
{
    return m_base + EscapePath(path);
}

std::string OCFtpSession::CommandPathOf(const std::string& path) const
{
    const std::string full = m_basePath + path;
    if (!m_sftp)
        return full;
    // SFTP commands take paths relative to the login folder as they are;
    // "~/" in them is not understood.
    if (full.rfind("~/", 0) == 0)
        return full.substr(2);
    return "/" + full;
}

void OCFtpSession::SetSecurity()
{
    CURL* curl = m_handle->curl;
    const std::string key = NormalisedKey(m_account.GetServerKey());
    if (m_sftp) {
        if (!key.empty()) {
            curl_easy_setopt(curl, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, key.c_str());
        } else {
            const std::string knownHosts = KnownHostsFile();
            curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str());
            curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, CheckKnownHost);
            curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, &m_refusedKey);
        }
        // Only the account's own ways to log in: never keys of the user's
        // that the account does not name.
        const std::string keyFile = OCToUtf8(m_account.GetKeyFile());
        if (!keyFile.empty()) {
            curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
            curl_easy_setopt(curl, CURLOPT_SSH_PRIVATE_KEYFILE, keyFile.c_str());
            const std::string passphrase = OCToUtf8(m_account.GetPassword());
            if (!passphrase.empty())
                curl_easy_setopt(curl, CURLOPT_KEYPASSWD, passphrase.c_str());
        } else {
            curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES,
                             static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        }
    } else if (m_tls) {
        // Servers that require each data connection to resume the control
        // connection's TLS session (vsftpd's default) refuse uploads after
        // the first under TLS 1.3, whose session tickets change with every
        // connection; TLS 1.2 resumes as they expect.
        curl_easy_setopt(curl, CURLOPT_SSLVERSION,
                         static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, WatchCertificate);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &m_refusedKey);
    }
    if (m_tls && !key.empty()) {
        // The pin is the trust: a self-signed certificate with this key is
        // accepted, any other key refused whoever signed it.
        const std::string pin = "sha256//" + key + "=";
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.c_str());
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    }
}

OCFtpSession::Status OCFtpSession::Perform()
{
    CURL* curl = m_handle->curl;
    const std::string user = OCToUtf8(m_account.GetUsername());
    const std::string password = OCToUtf8(m_account.GetPassword());
    m_refusedKey.clear();
    SetSecurity();
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    if (!m_sftp || m_account.GetKeyFile().empty())
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_handle->error);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, CURLFTP_CREATE_DIR_RETRY);
    m_handle->error[0] = 0;
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        m_lastError.clear();
        // A pinned key may have let a certificate through that the system
        // does not trust: nothing was refused.
        m_refusedKey.clear();
        return Status::kOk;
    }
    m_lastError = m_handle->error[0] ? m_handle->error : curl_easy_strerror(code);
    switch (code) {
    case CURLE_LOGIN_DENIED: return Status::kLoginDenied;
    case CURLE_REMOTE_FILE_NOT_FOUND: return Status::kNotFound;
    case CURLE_REMOTE_ACCESS_DENIED: return Status::kNotFound;
    case CURLE_URL_MALFORMAT: return Status::kBadAddress;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: return Status::kUntrustedServer;
    default: return Status::kFailed;
    }
}

namespace {

// The settings of one request start from a clean handle, keeping the
// connection for the next.
void ResetFor(CURL* curl, const std::string& url, bool tls)
{
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (tls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp");
}

} // namespace

OCFtpSession::Status OCFtpSession::Test()
{
    std::set<std::string> names;
    return List("", names);
}

OCFtpSession::Status OCFtpSession::Download(const std::string& path, std::string& bytes)
{
    if (m_base.empty())
        return Status::kBadAddress;
    bytes.clear();
    ResetFor(m_handle->curl, UrlOf(path), m_tls);
    curl_easy_setopt(m_handle->curl, CURLOPT_WRITEFUNCTION, AppendToString);
    curl_easy_setopt(m_handle->curl, CURLOPT_WRITEDATA, &bytes);
    const Status status = Perform();
    if (status != Status::kOk)
        bytes.clear();
    return status;
}

OCFtpSession::Status OCFtpSession::Transfer(const std::string& path, const std::string* bytes,
                                            const std::filesystem::path* file)
{
    if (m_base.empty())
        return Status::kBadAddress;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string temporary = folder + ".vtupload-" + name;

    std::ifstream stream;
    ReadSource source;
    curl_off_t size = 0;
    if (bytes) {
        source.bytes = bytes;
        size = static_cast<curl_off_t>(bytes->size());
    } else {
        stream.open(*file, std::ios::binary);
        if (!stream) {
            m_lastError = "cannot read " + file->string();
            return Status::kFailed;
        }
        std::error_code error;
        size = static_cast<curl_off_t>(std::filesystem::file_size(*file, error));
        source.file = &stream;
    }
    ResetFor(m_handle->curl, UrlOf(temporary), m_tls);
    CURL* curl = m_handle->curl;
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadFromSource);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, size);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    curl_slist* post = nullptr;
    if (m_sftp) {
        const std::string rename = "rename \"" + CommandPathOf(temporary) + "\" \"" + CommandPathOf(path) + "\"";
        post = curl_slist_append(post, ("*rm \"" + CommandPathOf(path) + "\"").c_str());
        post = curl_slist_append(post, rename.c_str());
    } else {
        // After the transfer the session stands in the file's folder.
        post = curl_slist_append(post, ("RNFR " + std::string(".vtupload-") + name).c_str());
        post = curl_slist_append(post, ("RNTO " + name).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, post);
    const Status status = Perform();
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(post);
    return status;
}

OCFtpSession::Status OCFtpSession::Upload(const std::string& path, const std::filesystem::path& localFile)
{
    return Transfer(path, nullptr, &localFile);
}

OCFtpSession::Status OCFtpSession::UploadBytes(const std::string& path, const std::string& bytes)
{
    return Transfer(path, &bytes, nullptr);
}

OCFtpSession::Status OCFtpSession::Delete(const std::string& path)
{
    if (m_base.empty())
        return Status::kBadAddress;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // FTP: the command runs in the file's folder after the session has gone
    // there, whatever folder a reused connection stood in before.
    ResetFor(m_handle->curl, m_sftp ? m_base : UrlOf(folder), m_tls);
    CURL* curl = m_handle->curl;
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_slist* commands = nullptr;
    commands = curl_slist_append(commands, (m_sftp ? "rm \"" + CommandPathOf(path) + "\"" : "DELE " + name).c_str());
    curl_easy_setopt(curl, m_sftp ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, commands);
    const Status status = Perform();
    curl_easy_setopt(curl, m_sftp ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    return status;
}

OCFtpSession::Status OCFtpSession::List(const std::string& folder, std::set<std::string>& names)
{
    names.clear();
    if (m_base.empty())
        return Status::kBadAddress;
    ResetFor(m_handle->curl, folder.empty() ? m_base : UrlOf(folder) + "/", m_tls);
    std::string listing;
    curl_easy_setopt(m_handle->curl, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(m_handle->curl, CURLOPT_WRITEFUNCTION, AppendToString);
    curl_easy_setopt(m_handle->curl, CURLOPT_WRITEDATA, &listing);
    const Status status = Perform();
    if (status == Status::kNotFound)
        return Status::kOk;
    if (status != Status::kOk)
        return status;
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos)
            end = listing.size();
        std::string name = listing.substr(start, end - start);
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos)
            name = name.substr(slash + 1);
        if (!name.empty() && name != "." && name != "..")
            names.insert(name);
        start = end + 1;
    }
    return Status::kOk;
}

#include "platform/net/OCKeyring.h"

#include "platform/common/OCStringConv.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>

namespace {

const SecretSchema* AccountSchema()
{
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "org.veltora.FtpAccount";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

} // namespace

bool OCKeyring::IsAvailable()
{
    // Without a session bus the secret service would try to start one.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
}

bool OCKeyring::Store(const std::wstring& account, const std::wstring& password)
{
    if (!IsAvailable())
        return false;
    const std::string name = OCToUtf8(account);
    const std::string secret = OCToUtf8(password);
    const std::string label = "Veltora FTP account " + name;
    GError* error = nullptr;
    const gboolean ok = secret_password_store_sync(AccountSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                   secret.c_str(), nullptr, &error, "account", name.c_str(), nullptr);
    if (error)
        g_error_free(error);
    return ok != FALSE;
}

bool OCKeyring::Lookup(const std::wstring& account, std::wstring& password)
{
    if (!IsAvailable())
        return false;
    const std::string name = OCToUtf8(account);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(AccountSchema(), nullptr, &error, "account", name.c_str(), nullptr);
    if (error)
        g_error_free(error);
    if (!secret)
        return false;
    password = OCFromUtf8(secret);
    secret_password_free(secret);
    return true;
}

void OCKeyring::Remove(const std::wstring& account)
{
    if (!IsAvailable())
        return;
    const std::string name = OCToUtf8(account);
    GError* error = nullptr;
    secret_password_clear_sync(AccountSchema(), nullptr, &error, "account", name.c_str(), nullptr);
    if (error)
        g_error_free(error);
}

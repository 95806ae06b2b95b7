#include "app/frame/LauncherEntry.h"

#include <gio/gio.h>

#include <algorithm>
#include <filesystem>

LauncherEntry::LauncherEntry(std::string desktopId) : m_appUri("application://" + std::move(desktopId)) {}

LauncherEntry::~LauncherEntry()
{
    if (!m_bus)
        return;
    g_dbus_connection_flush_sync(m_bus, nullptr, nullptr);
    g_object_unref(m_bus);
}

bool LauncherEntry::HasSessionBus()
{
    // Asking for a bus that has no address would start one of our own.
    const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = g_getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus");
}

bool LauncherEntry::Update(double fraction, bool visible) const
{
    GError* error = nullptr;
    if (!m_bus && HasSessionBus())
        m_bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (error) {
        g_error_free(error);
        error = nullptr;
    }
    if (!m_bus)
        return false;
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&properties, "{sv}", "progress", g_variant_new_double(std::clamp(fraction, 0.0, 1.0)));
    g_variant_builder_add(&properties, "{sv}", "progress-visible", g_variant_new_boolean(visible));
    const gboolean sent = g_dbus_connection_emit_signal(m_bus, nullptr, kObjectPath, kInterface, kMember,
                                                        g_variant_new("(sa{sv})", m_appUri.c_str(), &properties),
                                                        &error);
    if (error)
        g_error_free(error);
    return sent;
}

// The frame's progress on the program's task-bar button: what the desktop
// is told, and the session-bus signal that tells it.
#include "app/frame/FrameProgress.h"
#include "app/frame/LauncherEntry.h"
#include "app/frame/TaskbarProgress.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

struct CountingPane : IProgressPane {
    void Create(const ProgressHint&) override { ++created; }
    void Remove() override { ++removed; }
    void SetRange(int, int, int) override {}
    void SetPosition(int position) override { last = position; }
    void Step() override { ++steps; }
    int created = 0, removed = 0, steps = 0, last = -1;
};

using Told = std::vector<std::pair<int, bool>>; // percent, visible

} // namespace

TEST(TaskbarProgress, TheDesktopHearsOfEachNewPercentAndOfTheEndWhileTheStatusBarGetsEveryCall)
{
    CountingPane bar;
    Told told;
    TaskbarProgress taskbar(&bar, [&told](double fraction, bool visible) {
        told.emplace_back(int(std::floor(fraction * 100 + 1e-9)), visible);
    });
    FrameProgress progress(&taskbar);
    ProgressHint hint;
    hint.rangeLow = 0;
    hint.rangeHigh = 1000;
    hint.step = 2;
    progress.ShowProgress(hint);
    progress.ShowProgress(hint); // nested: one bar
    for (int position : {1, 3, 9, 10, 250, 250, 999, 1000}) {
        hint.position = position;
        progress.SetProgressPos(hint);
    }
    progress.EndProgress();
    EXPECT_TRUE(taskbar.IsVisible()) << "the inner run ended, not the outer";
    progress.EndProgress();
    EXPECT_EQ(told, (Told{{0, true}, {1, true}, {25, true}, {99, true}, {100, true}, {0, false}}));
    EXPECT_EQ(bar.created, 1);
    EXPECT_EQ(bar.removed, 1);
    EXPECT_EQ(bar.last, 1000) << "the status bar saw the positions";

    struct Case {
        const char* name;
        int low, high, position;
        double fraction;
    } cases[] = {
        {"offset range", 100, 200, 150, 0.5},
        {"below the range", 100, 200, 50, 0},
        {"past the range", 0, 10, 30, 1},
        {"empty range", 5, 5, 5, 0},
    };
    for (const Case& c : cases) {
        taskbar.SetRange(c.low, c.high, c.position);
        EXPECT_DOUBLE_EQ(taskbar.GetFraction(), c.fraction) << c.name;
    }
}

TEST(TaskbarProgress, AFrameClosingMidRunTakesTheBarOffItsButton)
{
    Told told;
    {
        TaskbarProgress taskbar(nullptr, [&told](double fraction, bool visible) {
            told.emplace_back(int(std::floor(fraction * 100 + 1e-9)), visible);
        });
        ProgressHint hint;
        hint.position = 40;
        taskbar.Create(hint);
        taskbar.Step();
    }
    EXPECT_EQ(told, (Told{{40, true}, {41, true}, {0, false}}));
}

TEST(LauncherEntry, TheSignalCarriesTheProgramsEntryTheFractionAndTheVisibility)
{
    GTestDBus* session = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(session);
    {
        GError* error = nullptr;
        GDBusConnection* listener = g_dbus_connection_new_for_address_sync(
            g_test_dbus_get_bus_address(session),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        ASSERT_NE(listener, nullptr) << (error ? error->message : "");
        struct Heard {
            std::string uri;
            double progress = -1;
            bool visible = false;
            int count = 0;
        } heard;
        const guint subscription = g_dbus_connection_signal_subscribe(
            listener, nullptr, LauncherEntry::kInterface, LauncherEntry::kMember, nullptr, nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE,
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
               gpointer data) {
                auto* h = static_cast<Heard*>(data);
                const gchar* uri = nullptr;
                GVariant* properties = nullptr;
                g_variant_get(parameters, "(&s@a{sv})", &uri, &properties);
                h->uri = uri;
                g_variant_lookup(properties, "progress", "d", &h->progress);
                gboolean visible = FALSE;
                g_variant_lookup(properties, "progress-visible", "b", &visible);
                h->visible = visible;
                g_variant_unref(properties);
                ++h->count;
            },
            &heard, nullptr);
        // The match rule reaches the bus before the signal is sent.
        g_dbus_connection_flush_sync(listener, nullptr, nullptr);
        GVariant* ping = g_dbus_connection_call_sync(listener, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                     "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                                                     G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (ping)
            g_variant_unref(ping);

        const LauncherEntry entry("veltora.desktop");
        EXPECT_EQ(entry.GetAppUri(), "application://veltora.desktop");
        ASSERT_TRUE(entry.Update(0.375, true));
        for (int i = 0; i < 200 && heard.count == 0; ++i) {
            g_main_context_iteration(nullptr, FALSE);
            g_usleep(5000);
        }
        EXPECT_EQ(heard.count, 1);
        EXPECT_EQ(heard.uri, "application://veltora.desktop");
        EXPECT_DOUBLE_EQ(heard.progress, 0.375);
        EXPECT_TRUE(heard.visible);
        g_dbus_connection_signal_unsubscribe(listener, subscription);
        g_object_unref(listener);
    }
    g_test_dbus_down(session);
    g_object_unref(session);
}

#include "platform/graphics/GlimmoraServer.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace OrvelGDI;

TEST(GlimmoraServer, EditorRunsOnTheFileAndSavesAndClosesAreReported)
{
    GlimmoraServer& server = GlimmoraServer::Instance();
    // An "editor" that appends to the file it is given and ends.
    server.SetEditorCommand({"/bin/sh", "-c", "printf more >> \"$1\"", "editor"});
    ASSERT_TRUE(server.Connect());

    vt::test::TempDir dir;
    // A name a shell would split or unquote: it must reach the editor whole.
    const auto file = dir / "my 'holiday' $HOME;.png";
    vt::test::WriteFileBytes(file, "x");
    int saved = 0, closed = 0;
    bool closedCleanly = false;
    int context = 0;
    server.SetSavedCallback([&](GlimmoraServer::Driver, bool ok, void* c) { saved += ok && c == &context; }, &context);
    server.SetClosedCallback(
        [&](GlimmoraServer::Driver, bool ok, void*) {
            ++closed;
            closedCleanly = ok;
        },
        &context);

    const GlimmoraServer::Driver driver = server.OpenDocument(file);
    ASSERT_GE(driver, 0);
    EXPECT_EQ(server.GetPathName(driver), file);
    EXPECT_EQ(server.GetTitle(driver), L"my 'holiday' $HOME;.png");
    for (int i = 0; i < 500 && closed == 0; ++i) {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(closedCleanly);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(vt::test::ReadFileBytes(file), "xmore");
    EXPECT_EQ(server.GetOpenCount(), 0u);

    EXPECT_EQ(server.OpenDocument(dir / "missing.png"), -1);
    server.Disconnect();
    EXPECT_EQ(server.OpenDocument(file), -1) << "not connected";
    server.SetSavedCallback(nullptr, nullptr);
    server.SetClosedCallback(nullptr, nullptr);
}

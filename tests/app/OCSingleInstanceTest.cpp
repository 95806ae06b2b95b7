#include "app/OCSingleInstance.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Collects the requests a first instance receives on its listening thread.
struct Inbox {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<OCSingleInstance::Request> requests;

    OCSingleInstance::Handler Handler()
    {
        return [this](const OCSingleInstance::Request& r) {
            std::lock_guard g(lock);
            requests.push_back(r);
            changed.notify_all();
        };
    }
    bool WaitFor(size_t count)
    {
        std::unique_lock g(lock);
        return changed.wait_for(g, std::chrono::seconds(5), [&] { return requests.size() >= count; });
    }
};

TEST(SingleInstance, RequestFormat)
{
    using namespace std::string_literals;
    const std::string text = OCSingleInstance::FormatRequest({"/a/b.vtp", "/a/../c d.vtp", "/bad\nname"});
    EXPECT_EQ(text, "VT-INSTANCE 1\nshow\nopen /a/b.vtp\nopen /c d.vtp\n");
    OCSingleInstance::Request request;
    ASSERT_TRUE(OCSingleInstance::ParseRequest(text, request));
    EXPECT_EQ(request.files, (std::vector<std::filesystem::path>{"/a/b.vtp", "/c d.vtp"}));

    const std::string refused[] = {
        "",
        "show\n",                                 // no greeting
        "VT-INSTANCE 1\nshow",                    // cut short
        "VT-INSTANCE 1\nopen relative.vtp\n",     // only absolute paths
        "VT-INSTANCE 1\nrun /bin/sh\n",           // nothing but show and open
        "VT-INSTANCE 1\nopen /a\0b\n"s,          // a NUL inside the path
    };
    for (const std::string& bytes : refused)
        EXPECT_FALSE(OCSingleInstance::ParseRequest(bytes, request)) << bytes;
}

TEST(SingleInstance, SecondInstanceHandsOverToTheFirst)
{
    vt::test::TempDir dir;
    const auto folder = dir.Path() / "run" / "veltora";
    Inbox inbox;
    {
        OCSingleInstance first(folder);
        ASSERT_TRUE(first.Create(inbox.Handler()));
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);

        OCSingleInstance second(folder);
        EXPECT_FALSE(second.Create(nullptr));
        EXPECT_TRUE(second.AnotherInstanceRuns());
        EXPECT_TRUE(second.ShowInstance({"site.vtp"}));
        ASSERT_TRUE(inbox.WaitFor(1));
        EXPECT_EQ(inbox.requests[0].files,
                  std::vector<std::filesystem::path>{std::filesystem::current_path() / "site.vtp"});
        EXPECT_TRUE(second.ShowInstance());
        ASSERT_TRUE(inbox.WaitFor(2));
        EXPECT_TRUE(inbox.requests[1].files.empty());
    }
    // The first has ended: the next start is a first instance again.
    OCSingleInstance again(folder);
    EXPECT_TRUE(again.Create(nullptr));
    OCSingleInstance nobody(dir.Path() / "none");
    EXPECT_FALSE(nobody.ShowInstance());
}

TEST(SingleInstance, GarbageIsDroppedAndServiceGoesOn)
{
    vt::test::TempDir dir;
    Inbox inbox;
    OCSingleInstance first(dir.Path() / "inst");
    ASSERT_TRUE(first.Create(inbox.Handler()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = (dir.Path() / "inst" / "instance.sock").string();
    std::strcpy(addr.sun_path, path.c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string junk = "GET / HTTP/1.0\r\n\r\n";
    ASSERT_EQ(::write(fd, junk.data(), junk.size()), static_cast<ssize_t>(junk.size()));
    ::shutdown(fd, SHUT_WR);
    char reply = 0;
    EXPECT_EQ(::read(fd, &reply, 1), 0); // closed without an answer
    ::close(fd);

    OCSingleInstance second(dir.Path() / "inst");
    EXPECT_TRUE(second.ShowInstance({"/x.vtp"}));
    ASSERT_TRUE(inbox.WaitFor(1));
    EXPECT_EQ(inbox.requests.size(), 1u);
}

TEST(SingleInstance, RefusesAFolderOfAnotherUser)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs to create a folder owned by someone else";
    vt::test::TempDir dir;
    const auto folder = dir.Path() / "theirs";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::chown(folder.c_str(), 12345, 12345), 0);
    OCSingleInstance mine(folder);
    EXPECT_FALSE(mine.Create(nullptr));
    EXPECT_FALSE(mine.AnotherInstanceRuns()); // unusable, not taken
    EXPECT_FALSE(mine.ShowInstance());
}

} // namespace

#include "app/IShellTools.h"
#include "app/ShellRegistration.h"
#include "platform/common/OCAppPaths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FakeTools : public IShellTools {
public:
    std::vector<std::string> calls;
    void RefreshDesktopDatabase(const std::filesystem::path& dir) override { calls.push_back("desktop " + dir.string()); }
    void RefreshMimeDatabase(const std::filesystem::path& dir) override { calls.push_back("mime " + dir.string()); }
};

void Put(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    vt::test::WriteFileBytes(file, bytes);
}

const std::vector<ShellDocType> kTypes = {
    {L"Veltora.Document", L"Veltora Document", L".vtp"},
    {L"", L"no id: skipped", L".zzz"},
    {L"Veltora.Template", L"", L".VTX"},
};

class ShellRegistrationTest : public ::testing::Test {
protected:
    std::filesystem::path Home() const { return dir.Path() / "home"; }
    std::filesystem::path System() const { return dir.Path() / "usr-share"; }
    ShellRegistration Make() { return ShellRegistration(Home(), {dir.Path() / "missing", System()}, tools); }

    vt::test::TempDir dir;
    FakeTools tools;
};

TEST_F(ShellRegistrationTest, TypeNames)
{
    const std::vector<ShellDocType> types = ShellRegistration::ProgramTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].typeId, L"Veltora.Document");
    EXPECT_EQ(types[0].typeName, L"Veltora Document");
    EXPECT_EQ(types[0].extension, L".vtp");
    EXPECT_EQ(types[1].typeId, L"Veltora.Template");
    EXPECT_EQ(types[1].extension, L".vtx");

    EXPECT_EQ(ShellRegistration::MimeTypeFor(L"Veltora.Document"), "application/x-veltora-document");
    EXPECT_EQ(ShellRegistration::MimeTypeFor(L"A b/c"), "application/x-a-b-c");
}

TEST_F(ShellRegistrationTest, PackageNamesEachTypeAndItsExtension)
{
    const std::string xml = Make().MimePackage(kTypes);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-veltora-document\">\n"
              "    <comment>Veltora Document</comment>\n"
              "    <glob pattern=\"*.vtp\"/>\n"
              "  </mime-type>\n"
              "  <mime-type type=\"application/x-veltora-template\">\n"
              "    <comment>Veltora.Template</comment>\n"
              "    <glob pattern=\"*.vtx\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
}

TEST_F(ShellRegistrationTest, ExtensionOwnedByAnotherTypeIsLeftAlone)
{
    Put(System() / "mime" / "globs2",
                             "# comment\n"
                             "50:application/x-other-tool:*.VTP\n"
                             "50:application/x-veltora-template:*.vtx:cs\n");
    ShellRegistration reg = Make();
    EXPECT_EQ(reg.ExtensionOwner(L".vtp"), "application/x-other-tool");
    EXPECT_EQ(reg.ExtensionOwner(L".vtx"), "application/x-veltora-template");
    EXPECT_EQ(reg.ExtensionOwner(L".none"), "");

    const std::string xml = reg.MimePackage(kTypes);
    EXPECT_NE(xml.find("application/x-veltora-document"), std::string::npos); // the type is still named
    EXPECT_EQ(xml.find("*.vtp"), std::string::npos);                          // but not given the extension
    EXPECT_NE(xml.find("*.vtx"), std::string::npos);                          // already ours: kept

    // The user's own list comes first, as the user's own choice does.
    Put(Home() / "mime" / "globs2", "50:application/x-veltora-document:*.vtp\n");
    EXPECT_EQ(reg.ExtensionOwner(L".vtp"), "application/x-veltora-document");

    // Older lists without weights.
    vt::test::TempDir other;
    Put(other.Path() / "mime" / "globs", "text/x-old:*.vtp\n");
    EXPECT_EQ(ShellRegistration(other.Path(), {}, tools).ExtensionOwner(L".vtp"), "text/x-old");
}

TEST_F(ShellRegistrationTest, DesktopEntryQuotesTheProgramPath)
{
    struct Case {
        std::string path;
        std::string exec;
    };
    const Case cases[] = {
        {"/opt/veltora/bin/veltora", "Exec=\"/opt/veltora/bin/veltora\" %f\n"},
        {"/home/a b/100%/$x`y\"z\\w", "Exec=\"/home/a b/100%%/\\\\$x\\\\`y\\\\\"z\\\\\\\\w\" %f\n"},
    };
    for (const Case& c : cases) {
        const std::string entry = ShellRegistration::DesktopEntry(L"Veltora", c.path, kTypes);
        EXPECT_NE(entry.find(c.exec), std::string::npos) << entry;
        EXPECT_NE(entry.find("\nMimeType=application/x-veltora-document;application/x-veltora-template;\n"),
                  std::string::npos);
        EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    }
    // A line break would let the path add lines of its own to the entry.
    EXPECT_EQ(ShellRegistration::DesktopEntry(L"Veltora", "/tmp/a\nExec=evil", kTypes), "");
}

TEST_F(ShellRegistrationTest, RegisterWritesBothFilesThenRefreshes)
{
    ShellRegistration reg = Make();
    ASSERT_TRUE(reg.Register(L"Veltora", "/opt/v/veltora", kTypes));
    EXPECT_EQ(reg.MimePackagePath(), Home() / "mime" / "packages" / "veltora.xml");
    EXPECT_EQ(reg.DesktopEntryPath(), Home() / "applications" / "veltora.desktop");
    EXPECT_EQ(vt::test::ReadFileBytes(reg.MimePackagePath()), reg.MimePackage(kTypes));
    EXPECT_EQ(vt::test::ReadFileBytes(reg.DesktopEntryPath()),
              ShellRegistration::DesktopEntry(L"Veltora", "/opt/v/veltora", kTypes));
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"mime " + (Home() / "mime").string(),
                                                     "desktop " + (Home() / "applications").string()}));

    EXPECT_FALSE(std::filesystem::exists(reg.IconPath())); // none given

    // The shipped icon goes beside the user's icons.
    const auto icon = OCAppPaths::GetDataFolder() / "desktop" / "veltora.svg";
    EXPECT_TRUE(reg.Register(L"Veltora", "/opt/v/veltora", kTypes, icon));
    EXPECT_EQ(vt::test::ReadFileBytes(reg.IconPath()), vt::test::ReadFileBytes(icon));
    EXPECT_FALSE(vt::test::ReadFileBytes(icon).empty());
    EXPECT_TRUE(reg.Register(L"Veltora", "/opt/v/veltora", kTypes, dir.Path() / "no-icon.svg")); // not fatal

    // Registering again at the next start changes nothing and runs no tool.
    tools.calls.clear();
    EXPECT_TRUE(reg.Register(L"Veltora", "/opt/v/veltora", kTypes));
    EXPECT_TRUE(tools.calls.empty());
    // A moved program rewrites only the desktop entry.
    EXPECT_TRUE(reg.Register(L"Veltora", "/usr/bin/veltora", kTypes));
    EXPECT_EQ(tools.calls, std::vector<std::string>{"desktop " + (Home() / "applications").string()});

    tools.calls.clear();
    EXPECT_TRUE(reg.Unregister());
    EXPECT_FALSE(std::filesystem::exists(reg.MimePackagePath()));
    EXPECT_FALSE(std::filesystem::exists(reg.DesktopEntryPath()));
    EXPECT_FALSE(std::filesystem::exists(reg.IconPath()));
    EXPECT_EQ(tools.calls.size(), 2u);
}

TEST_F(ShellRegistrationTest, AFailedWriteSkipsTheRest)
{
    // Type package cannot be written: no desktop entry, no refresh.
    Put(Home() / "mime" / "packages", "a file where a folder belongs");
    ShellRegistration reg = Make();
    EXPECT_FALSE(reg.Register(L"Veltora", "/opt/v/veltora", kTypes));
    EXPECT_FALSE(std::filesystem::exists(reg.DesktopEntryPath()));
    EXPECT_TRUE(tools.calls.empty());

    // An unusable program path: the earlier entry stays as it was.
    std::filesystem::remove(Home() / "mime" / "packages");
    Put(reg.DesktopEntryPath(), "previous");
    EXPECT_FALSE(reg.Register(L"Veltora", "/bad\npath", kTypes));
    EXPECT_EQ(vt::test::ReadFileBytes(reg.DesktopEntryPath()), "previous");
    EXPECT_TRUE(tools.calls.empty());
}

TEST_F(ShellRegistrationTest, FoldersComeFromTheEnvironment)
{
    // The test runner points XDG_DATA_HOME at a private folder.
    ShellRegistration reg = ShellRegistration::FromEnvironment(tools);
    EXPECT_EQ(reg.DesktopEntryPath(),
              std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "applications" / "veltora.desktop");
}

} // namespace

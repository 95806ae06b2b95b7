#include "platform/classlib/CObject.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/common/config/OCConfigurableFile.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;
using vt::test::ReadFileBytes;
using vt::test::TempDir;
using vt::test::WriteFileBytes;

namespace {

class CfOptions : public CObject, public OCConfigurableFile, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(CfOptions)
public:
    fs::path file;
    bool showSpaces = false;
    int builtDefaults = 0;

    fs::path GetConfigurationFile() const override { return file; }
    void BuildDefaultConfiguration() override
    {
        showSpaces = true;
        ++builtDefaults;
    }
    bool GetProperties(IClassProperty* node) const override
    {
        node->AddAttribute(L"ShowCharsSpaces", CVariant(showSpaces));
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        CVariant v;
        if (!node->GetAttribute(L"ShowCharsSpaces", v))
            return false;
        showSpaces = v.ToBool();
        return true;
    }
    const char* GetRuntimeClassName() const override { return "CfOptions"; }
};
VT_IMPLEMENT_DYNCREATE(CfOptions, CObject)

} // namespace

TEST(OCConfigurableFile, LoadsTheFileOrBuildsDefaults)
{
    TempDir dir;
    CfOptions options;
    options.file = dir / "Data" / "Options.zip";
    EXPECT_FALSE(options.LoadDefaultConfiguration());  // no file yet
    EXPECT_EQ(options.builtDefaults, 1);
    EXPECT_TRUE(options.showSpaces);

    options.showSpaces = false;
    ASSERT_TRUE(options.SaveDefaultConfiguration());
    CfOptions again;
    again.file = options.file;
    EXPECT_TRUE(again.LoadDefaultConfiguration());
    EXPECT_EQ(again.builtDefaults, 0);
    EXPECT_FALSE(again.showSpaces);

    WriteFileBytes(options.file, "PK\x03\x04 damaged");
    ASSERT_EQ(ReadFileBytes(options.file), "PK\x03\x04 damaged");
    CfOptions damaged;
    damaged.file = options.file;
    EXPECT_FALSE(damaged.LoadDefaultConfiguration());
    EXPECT_EQ(damaged.builtDefaults, 1);
}

TEST(OCAppUserFile, DefaultStoredAndShippedLocations)
{
    const fs::path home = OCAppPaths::GetUserDataFolder();
    OCAppUserFile& files = OCAppUserFile::Instance();
    EXPECT_EQ(files.GetUserRegFile(L"Directories", L"Attributes", L"Data\\Attributes.zip"),
              home / "Data" / "Attributes.zip");

    OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_NE(user, nullptr);
    user->Set(L"Directories", L"Moved", L"Elsewhere\\Moved.zip");
    EXPECT_EQ(files.GetUserRegFile(L"Directories", L"Moved", L"Data\\Moved.zip"), home / "Elsewhere" / "Moved.zip");
    TempDir dir;
    user->Set(L"Directories", L"Absolute", (dir.Path() / "abs.zip").wstring());
    EXPECT_EQ(files.GetUserRegFile(L"Directories", L"Absolute", L"Data\\Abs.zip"), dir.Path() / "abs.zip");

    // A shipped file becomes the user's own copy on first use; the user's copy is then kept.
    fs::create_directories(dir / "Data");
    WriteFileBytes(dir / "Data" / "Shipped.zip", "shipped");
    setenv("VT_DATA_DIR", dir.Path().c_str(), 1);
    const fs::path mine = files.GetUserRegFile(L"Directories", L"Shipped", L"Data\\Shipped.zip");
    EXPECT_EQ(ReadFileBytes(mine), "shipped");
    WriteFileBytes(mine, "changed by the user");
    files.GetUserRegFile(L"Directories", L"Shipped", L"Data\\Shipped.zip");
    EXPECT_EQ(ReadFileBytes(mine), "changed by the user");
    unsetenv("VT_DATA_DIR");

    EXPECT_TRUE(fs::is_directory(files.GetUserFolderName(L"Recent", true)));
}

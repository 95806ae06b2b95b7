#include "platform/common/config/OCPropertyFile.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/IClassProperty.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vt::test::ReadFileBytes;
using vt::test::TempDir;
using vt::test::WriteFileBytes;

namespace {

// A setting object with a property form.
class PfFill : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(PfFill)
public:
    uint32_t colour = 0;
    bool GetProperties(IClassProperty* node) const override
    {
        node->AddAttribute(L"Colour", CVariant(colour));
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        colour = static_cast<uint32_t>(node->GetAttributeInt(L"Colour"));
        return true;
    }
    const char* GetRuntimeClassName() const override { return "PfFill"; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << colour;
        else
            ar >> colour;
    }
};
VT_IMPLEMENT_SERIAL(PfFill, CObject, 1)

// A setting object with only an archive form.
class PfMargins : public CObject {
    VT_DECLARE_SERIAL(PfMargins)
public:
    int32_t left = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << left;
        else
            ar >> left;
    }
};
VT_IMPLEMENT_SERIAL(PfMargins, CObject, 1)

// An object whose writing fails.
class PfBroken : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(PfBroken)
public:
    bool GetProperties(IClassProperty*) const override { return false; }
    bool SetProperties(IClassProperty*) override { return false; }
    const char* GetRuntimeClassName() const override { return "PfBroken"; }
};
VT_IMPLEMENT_DYNAMIC(PfBroken, CObject)

struct FileClassesRegistered {
    FileClassesRegistered()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(PfFill));
        CRuntimeClass::Register(RUNTIME_CLASS(PfMargins));
        CRuntimeClass::Register(RUNTIME_CLASS(OCAttributesMgr));
    }
} fileClassesRegistered;

void Fill(OCAttributesMgr& mgr)
{
    mgr.Set(L"Undo/Redo Levels", 5);
    mgr.Set(L"AutoSave Enabled", false);
    mgr.Set(L"Grid Dots Value", 15000.5);
    mgr.Set(L"Author Name", L"Zo\u00eb <&> \"Q\"");
    mgr.Set(L"Wrap Borders Text", OCAttrRect{4500, 4500, 4500, 4500});
    auto fill = std::make_unique<PfFill>();
    fill->colour = 0xFF8000;
    mgr.Set(L"DefaultBrushFill", std::move(fill));
    auto margins = std::make_unique<PfMargins>();
    margins->left = 7200;
    mgr.Set(L"DefaultFrameMargins", std::move(margins));
}

void ExpectFilled(const OCAttributesMgr& mgr)
{
    EXPECT_EQ(mgr.GetType(L"Undo/Redo Levels"), OCAttributesMgr::Type::Int);
    EXPECT_EQ(mgr.GetInt(L"Undo/Redo Levels", 0), 5);
    EXPECT_EQ(mgr.GetType(L"AutoSave Enabled"), OCAttributesMgr::Type::Bool);
    EXPECT_FALSE(mgr.GetBool(L"AutoSave Enabled", true));
    EXPECT_EQ(mgr.GetDouble(L"Grid Dots Value", 0), 15000.5);
    EXPECT_EQ(mgr.GetString(L"Author Name"), L"Zo\u00eb <&> \"Q\"");
    OCAttrRect r;
    EXPECT_TRUE(mgr.Get(L"Wrap Borders Text", r));
    EXPECT_EQ(r, (OCAttrRect{4500, 4500, 4500, 4500}));
    const CObject* fill = nullptr;
    ASSERT_TRUE(mgr.GetConst(L"DefaultBrushFill", fill));
    ASSERT_NE(DynamicDowncast<PfFill>(fill), nullptr);
    EXPECT_EQ(DynamicDowncast<PfFill>(fill)->colour, 0xFF8000u);
    const CObject* margins = nullptr;
    ASSERT_TRUE(mgr.GetConst(L"DefaultFrameMargins", margins));
    ASSERT_NE(DynamicDowncast<PfMargins>(margins), nullptr);
    EXPECT_EQ(DynamicDowncast<PfMargins>(margins)->left, 7200);
}

} // namespace

TEST(OCPropertyFile, SettingsRoundTripWithTheirTypes)
{
    TempDir dir;
    const fs::path path = dir / "Data" / "Attributes.zip";  // the folder is created
    OCAttributesMgr out;
    Fill(out);
    ASSERT_TRUE(OCSavePropertyFile(path, out));
    EXPECT_TRUE(OCCompressionArchive::IsArchiveFile(path));

    OCAttributesMgr in;
    in.Set(L"Only Here", 3);  // reading merges into what is held
    ASSERT_TRUE(OCLoadPropertyFile(path, in));
    ExpectFilled(in);
    EXPECT_EQ(in.GetInt(L"Only Here", 0), 3);

    OCCompressionArchive archive;
    ASSERT_TRUE(archive.OpenArchive(path));
    std::wstring classes;
    ASSERT_TRUE(archive.Extract(classes, "Class.List"));
    EXPECT_NE(classes.find(L"PfFill"), std::wstring::npos);
}

TEST(OCPropertyFile, UnreadableFilesLoadNothing)
{
    TempDir dir;
    WriteFileBytes(dir / "empty.zip", "");
    WriteFileBytes(dir / "garbage.zip", "PK\x03\x04 but nothing after");
    {
        OCCompressionArchive other;
        ASSERT_TRUE(other.CreateArchive(dir / "nodoc.zip"));
        ASSERT_TRUE(other.AddFile("forks/other.xml", std::string_view("<other/>")));
        ASSERT_TRUE(other.CloseArchive());
    }
    for (const char* name : {"missing.zip", "empty.zip", "garbage.zip", "nodoc.zip"}) {
        OCAttributesMgr mgr;
        mgr.Set(L"Keep", 1);
        EXPECT_FALSE(OCLoadPropertyFile(dir / name, mgr)) << name;
        EXPECT_EQ(mgr.GetKeys(), std::vector<std::wstring>{L"Keep"}) << name;
    }
}

TEST(OCPropertyFile, AFailedSaveLeavesThePreviousFile)
{
    TempDir dir;
    const fs::path path = dir / "Attributes.zip";
    OCAttributesMgr good;
    Fill(good);
    ASSERT_TRUE(OCSavePropertyFile(path, good));
    const std::string before = ReadFileBytes(path);

    OCAttributesMgr bad;
    bad.Set(L"Broken", std::unique_ptr<CObject>(new PfBroken));
    EXPECT_FALSE(OCSavePropertyFile(path, bad));
    EXPECT_EQ(ReadFileBytes(path), before);

    WriteFileBytes(dir / "file", "x");
    EXPECT_FALSE(OCSavePropertyFile(dir / "file" / "Attributes.zip", good));  // folder cannot be made
}

TEST(OCPropertyFile, OlderFilesAreReadAsTheObjectsRecord)
{
    OCAttributesMgr out;
    Fill(out);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        out.Serialize(ar);
        ar.Close();
    }
    TempDir dir;
    const std::string record = file.Detach();
    WriteFileBytes(dir / "old.dat", record);
    OCAttributesMgr in;
    ASSERT_TRUE(OCLoadPropertyFile(dir / "old.dat", in));
    ExpectFilled(in);

    // A cut record changes nothing.
    WriteFileBytes(dir / "cut.dat", record.substr(0, record.size() - 3));
    OCAttributesMgr cut;
    cut.Set(L"Keep", 1);
    EXPECT_FALSE(OCLoadPropertyFile(dir / "cut.dat", cut));
    EXPECT_EQ(cut.GetKeys(), std::vector<std::wstring>{L"Keep"});
}

TEST(OCPropertyFile, ObjectsRoundTripThroughMemoryPackages)
{
    OCAttributesMgr out;
    Fill(out);
    const std::string bytes = OCSavePropertyBytes(out);
    ASSERT_FALSE(bytes.empty());
    OCAttributesMgr in;
    ASSERT_TRUE(OCLoadPropertyBytes(bytes, in));
    ExpectFilled(in);

    for (const std::string& bad : {std::string(), std::string("not a package"), bytes.substr(0, bytes.size() / 2)}) {
        OCAttributesMgr untouched;
        untouched.Set(L"Keep", 1);
        EXPECT_FALSE(OCLoadPropertyBytes(bad, untouched));
        EXPECT_EQ(untouched.GetKeys(), std::vector<std::wstring>{L"Keep"});
    }
    OCAttributesMgr broken;
    broken.Set(L"Broken", std::unique_ptr<CObject>(new PfBroken));
    EXPECT_TRUE(OCSavePropertyBytes(broken).empty());
}

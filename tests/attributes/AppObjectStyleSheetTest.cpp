#include "attributes/AppObjectStyleSheet.h"

#include "AttributeTestSupport.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace attrtest;
namespace fs = std::filesystem;

namespace {

// The process-wide library pointed at two private folders, emptied.
struct LibraryFolders {
    LibraryFolders()
    {
        RegisterAttributeClasses();
        library.SetFolders(dir / "program", dir / "user");
        library.Reload();
    }
    ~LibraryFolders()
    {
        library.RemoveAllCategories();
        library.SetFolders({}, {});
    }
    vt::test::TempDir dir;
    AppObjectStyleSheet& library = AppObjectStyleSheet::GetInstance();
};

Kernel::CPtr<ObStyle> Style(const wchar_t* label)
{
    Kernel::CPtr<ObStyle> style(new ObStyle);
    style->SetLabel(label);
    style->SetAtt(std::make_unique<ObStyleAtt>(ObStyle::kObjectFill), true);
    return style;
}

} // namespace

TEST(AppObjectStyleSheet, ReadsTheUsersCopyFirst)
{
    LibraryFolders folders;
    AppObjectStyleSheet shipped;
    shipped.SetFolders(folders.dir / "user", folders.dir / "program"); // writes into "program"
    shipped.AddCategory(Kernel::CPtr<ObStyleCategory>(new ObStyleCategory(L"Shipped", OCCryptoID::GenerateId(), true)));
    ASSERT_TRUE(shipped.Save());
    folders.library.Reload();
    ASSERT_EQ(folders.library.GetCategories().size(), 1u);
    EXPECT_EQ(folders.library.GetCategories()[0]->GetName(), L"Shipped");

    folders.library.RemoveAllCategories();
    folders.library.AddCategory(Kernel::CPtr<ObStyleCategory>(new ObStyleCategory(L"Mine", OCCryptoID::GenerateId(), true)));
    ASSERT_TRUE(folders.library.Save());
    EXPECT_TRUE(fs::exists(folders.dir / "user" / "ObjectStyleSheet.dat"));
    folders.library.Reload();
    ASSERT_EQ(folders.library.GetCategories().size(), 1u);
    EXPECT_EQ(folders.library.GetCategories()[0]->GetName(), L"Mine");

    // An empty user file is not read, and neither is the shipped one.
    vt::test::WriteFileBytes(folders.dir / "user" / "ObjectStyleSheet.dat", "");
    folders.library.Reload();
    EXPECT_TRUE(folders.library.GetCategories().empty());
}

TEST(AppObjectStyleSheet, CategoryStylesLiveInTheirOwnFiles)
{
    LibraryFolders folders;
    Kernel::CPtr<ObStyleCategory> category(new ObStyleCategory(L"Boxes", OCCryptoID::GenerateId(), true));
    folders.library.AddCategory(category);
    EXPECT_FALSE(category->AreStylesLoaded());
    EXPECT_EQ(folders.library.FindStyle(OCCryptoID::GenerateId()), nullptr);

    // No file anywhere: an empty, loaded list.
    EXPECT_TRUE(category->EnsureStylesLoaded());
    EXPECT_TRUE(category->GetStyles().empty());
    auto blue = Style(L"Blue");
    category->AddStyle(blue);
    ASSERT_TRUE(category->SaveStyles(false));
    const fs::path file = folders.library.GetStyleFilePath(category->GetId(), true);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(file.filename().wstring(), L"OS" + category->GetId().AsString());
    category->UnloadStyles();
    EXPECT_EQ(folders.library.FindStyle(blue->GetStyleItemId()), nullptr); // not loaded

    EXPECT_TRUE(category->EnsureStylesLoaded());
    EXPECT_FALSE(category->EnsureStylesLoaded()); // already loaded
    ASSERT_EQ(category->GetStyles().size(), 1u);
    EXPECT_TRUE(category->GetStyles()[0]->IsSameAs(*blue));
    EXPECT_EQ(folders.library.FindStyle(blue->GetStyleItemId()), category->GetStyles()[0]);
    category->UnloadStyles();

    // A file only in the shipped folder is read from there.
    fs::create_directories(folders.dir / "program");
    fs::rename(file, folders.library.GetStyleFilePath(category->GetId(), false));
    category->EnsureStylesLoaded();
    EXPECT_EQ(category->GetStyles().size(), 1u);
    category->UnloadStyles();
    category->DeleteStyleFile(); // the user's copy only
    EXPECT_TRUE(fs::exists(folders.library.GetStyleFilePath(category->GetId(), false)));
}

TEST(AppObjectStyleSheet, DocumentStylesGoToTheLibrary)
{
    LibraryFolders folders;
    // The library has a category whose style the document took over and changed.
    Kernel::CPtr<ObStyleCategory> shared(new ObStyleCategory(L"Shared", OCCryptoID::GenerateId(), true));
    folders.library.AddCategory(shared);
    shared->EnsureStylesLoaded();
    auto original = Style(L"Original");
    shared->AddStyle(original);
    shared->SaveStyles(false);
    shared->UnloadStyles();

    ObStyleSheet document;
    std::vector<OCCryptoID> path{shared->GetId()};
    ObStyleCategory* own = document.EnsureCategoryPath(path, &folders.library);
    ASSERT_NE(own, nullptr);
    shared->EnsureStylesLoaded();
    Kernel::CPtr<ObStyle> taken = document.EnsureStyle(*shared->GetStyles()[0], path, &folders.library);
    shared->UnloadStyles();
    taken->SetLabel(L"Changed");
    Kernel::CPtr<ObStyleCategory> fresh(new ObStyleCategory(L"Fresh", OCCryptoID::GenerateId(), false));
    auto added = Style(L"Added");
    fresh->AddStyle(added);
    document.AddCategory(fresh);

    document.SyncToLibrary(false, folders.library);

    EXPECT_EQ(document.GetHiddenCategories(), (std::set<OCCryptoID>{shared->GetId(), fresh->GetId()}));
    EXPECT_EQ(document.GetHiddenStyles(), (std::set<OCCryptoID>{taken->GetStyleItemId(), added->GetStyleItemId()}));
    folders.library.Reload();
    ASSERT_EQ(folders.library.GetCategories().size(), 2u);
    ObStyleCategory* libraryShared = folders.library.FindCategory(shared->GetId());
    ASSERT_NE(libraryShared, nullptr);
    libraryShared->EnsureStylesLoaded();
    ASSERT_EQ(libraryShared->GetStyles().size(), 1u);
    EXPECT_EQ(libraryShared->GetStyles()[0]->GetLabel(), L"Changed");
    libraryShared->UnloadStyles();
    ObStyleCategory* libraryFresh = folders.library.FindCategory(fresh->GetId());
    ASSERT_NE(libraryFresh, nullptr);
    libraryFresh->EnsureStylesLoaded();
    ASSERT_EQ(libraryFresh->GetStyles().size(), 1u);
    EXPECT_TRUE(libraryFresh->GetStyles()[0]->IsEdited());
    libraryFresh->UnloadStyles();
    EXPECT_FALSE(added->IsEdited());

    // The library itself has nothing to hand over.
    folders.library.SyncToLibrary(true, folders.library);
    EXPECT_EQ(folders.library.GetCategories().size(), 2u);
}

#pragma once
// The picture galleries: picture fills, photo-edge opacity masks and 3-D
// reflection maps. Each lists the category folders of its shipped thumbnail
// folder and of the user's own, and holds the entries of one category at a
// time, read from the category's thumbnail files. The galleries are never
// saved: their contents are the files.
#include "attributes/tables/FillTable.h"
#include "platform/common/config/OCConfigurable.h"

#include <filesystem>
#include <string>
#include <vector>

class CFillBitmapThumbnail;
class FillBitmap;
class TransparencyBitmap;
namespace OrvelGDI {
class BitmapResource;
}

class AppFillTableBitmap : public FillTable, public OCConfigurable {
public:
    static AppFillTableBitmap& GetInstance();
    AppFillTableBitmap() = default;

    std::wstring GetDefaultKey() const override { return L"Directories"; }
    bool SaveConfiguration(const std::wstring&) override { return false; }
    // The folders from the settings (the shipped defaults when unset), then
    // the categories.
    bool LoadConfiguration(const std::wstring& key) override;
    // Sets the four folders and lists the categories again.
    void SetFolders(std::filesystem::path thumbnails, std::filesystem::path pictures,
                    std::filesystem::path userThumbnails, std::filesystem::path userPictures);

    const std::vector<std::wstring>& GetCategories() const { return m_categories; }
    const std::wstring& GetCurrentCategory() const { return m_currentCategory; }
    // Shipped categories first, then the user's (a name in both is listed twice).
    void EnumerateCategories();
    // Reads the category's entries (names only: without their thumbnails).
    void LoadCategory(const std::wstring& name, bool namesOnly);
    void UnloadCategory();

    // A user entry of the picture, its thumbnail file written; false when the
    // picture cannot be read.
    bool AddFill(const std::filesystem::path& picture, bool relativeToUserPictures, int category);
    // 0 when the entry's thumbnail file is gone, 1 for a shipped entry
    // (which stays), else the file error.
    int DeleteFill(int index);
    // -1 when the name cannot be a folder name or the folder cannot be made.
    int AddCategory(const std::wstring& name);
    void DeleteCategory(int index);

    std::filesystem::path GetThumbnailFileName(int index, bool withExtension);
    std::filesystem::path GetPictureFileName(int index);
    std::filesystem::path GetEntryFileName(int index);
    const std::filesystem::path& GetPicturesRoot() const { return m_picturesRoot; }
    const std::filesystem::path& GetUserPicturesRoot() const { return m_userPicturesRoot; }

    // The first entry whose picture has the resource file's title (case
    // ignored), or -1.
    int FindByResourceTitle(const OrvelGDI::BitmapResource* resource);
    int FindByResourceTitle(const FillBitmap& fill);
    int FindByResourceTitle(const TransparencyBitmap& fill);

protected:
    struct Folders {
        const wchar_t* thumbnailValue;
        const wchar_t* thumbnailDefault;
        const wchar_t* picturesValue;
        const wchar_t* picturesDefault;
        const wchar_t* userThumbnails;
        const wchar_t* userPictures;
    };
    virtual const Folders& GetFolders() const;
    void LoadContents() override;

private:
    CFillBitmapThumbnail* Entry(int index);
    int CategoryIndex(const std::wstring& name) const;
    std::wstring CategoryOf(const CFillBitmapThumbnail& entry) const;
    void ReadEntries(const std::filesystem::path& folder, int category, bool user, bool namesOnly);

    std::filesystem::path m_thumbnailRoot;
    std::filesystem::path m_picturesRoot;
    std::filesystem::path m_userThumbnailRoot;
    std::filesystem::path m_userPicturesRoot;
    std::vector<std::wstring> m_categories;
    std::wstring m_currentCategory;
};

class AppFillTablePGOpacity : public AppFillTableBitmap {
public:
    static AppFillTablePGOpacity& GetInstance();

protected:
    const Folders& GetFolders() const override;
};

class AppFillTableReflectionMap : public AppFillTableBitmap {
public:
    static AppFillTableReflectionMap& GetInstance();

protected:
    const Folders& GetFolders() const override;
};

#pragma once
// An entry of a picture gallery: a fill that shows a small thumbnail of a
// picture file and remembers where the file is. Entries are kept one to a
// thumbnail file (a compressed archive, or the older plain form).
#include "platform/graphics/CFillBitmap.h"

#include <filesystem>
#include <memory>
#include <string>

class CFillBitmapThumbnail : public OrvelGDI::CFillBitmap {
    VT_DECLARE_SERIAL(CFillBitmapThumbnail)

public:
    // The largest thumbnail: wide and high.
    static constexpr int kThumbWidth = 85;
    static constexpr int kThumbHeight = 64;

    CFillBitmapThumbnail();
    CFillBitmapThumbnail(const CFillBitmapThumbnail& other) = default;
    std::unique_ptr<OrvelGDI::CFill> Clone() const override { return std::make_unique<CFillBitmapThumbnail>(*this); }

    // Loads the picture and makes its thumbnail the fill's picture; false
    // when the file is not a picture (the entry is left as it was).
    bool LoadImage(const std::filesystem::path& file);
    bool SetFile(const std::filesystem::path& file);
    // The part of the path below the folder becomes the display name.
    bool SetFile(const std::filesystem::path& path, const std::filesystem::path& folder);
    // The alternative name when set, else the folder joined with the display name.
    std::filesystem::path GetFileName() const;
    // The file's title: its name without the extension.
    std::wstring GetFileTitle() const;

    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    bool IsUser() const { return m_user; }
    void SetUser(bool user) { m_user = user; }
    const std::wstring& GetDisplayName() const { return m_displayName; }
    void SetDisplayName(std::wstring name) { m_displayName = std::move(name); }
    void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
    void SetAlternativeFileName(std::filesystem::path name) { m_altFileName = std::move(name); }
    const std::filesystem::path& GetAbsoluteFileName() const { return m_absoluteFileName; }
    const std::filesystem::path& GetRelativeFileName() const { return m_relativeFileName; }
    const std::shared_ptr<const OrvelGDI::CLtBitmap>& GetThumbnail() const { return m_thumbnail; }
    // Reading leaves the thumbnail out (lists of names only).
    void SetSuppressThumbnail(bool suppress) { m_suppressThumbnail = suppress; }
    bool IsThumbnailSuppressed() const { return m_suppressThumbnail; }
    // The thumbnail becomes the fill's picture, painted once over the entry.
    void UseThumbnail(std::shared_ptr<const OrvelGDI::CLtBitmap> thumbnail);

    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CFillBitmapThumbnail"; }

protected:
    // Same kind, equal base fills and the same file title.
    bool EqualValue(const OrvelGDI::CFill& other) const override;

private:
    int m_tag = 0;
    bool m_user = false;
    std::wstring m_displayName;
    std::filesystem::path m_fileName;
    std::filesystem::path m_altFileName;
    std::filesystem::path m_folder;
    std::filesystem::path m_relativeFileName;
    std::filesystem::path m_absoluteFileName;
    std::shared_ptr<const OrvelGDI::CLtBitmap> m_thumbnail;
    bool m_suppressThumbnail = false;
};

// Writes the entry as a thumbnail file (its folder made first).
bool SaveThumbnail(const std::filesystem::path& file, const CFillBitmapThumbnail& fill);
// Reads a thumbnail file of either form into the entry; false when it is
// damaged or cut short.
bool LoadThumbnail(const std::filesystem::path& file, CFillBitmapThumbnail& fill, bool suppressThumbnail);

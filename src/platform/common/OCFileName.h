#pragma once
// A file or folder name and the file-system services around it. The
// separator is '/'; a name ending in '/' names a folder. Name parts come back
// as wide strings, whole paths as std::filesystem::path.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class OCFileName {
public:
    OCFileName() = default;
    OCFileName(std::filesystem::path path) : m_path(std::move(path)) {}
    OCFileName(std::wstring_view text);
    OCFileName(const wchar_t* text) : OCFileName(std::wstring_view(text)) {}

    const std::filesystem::path& GetPathName() const { return m_path; }
    std::wstring GetFullName() const;
    bool IsEmpty() const { return m_path.empty(); }

    // "a/b/Photo.tar.gz": title "Photo.tar.gz", name "Photo.tar", ext "gz",
    // path "a/b/". A leading dot does not start an extension (".profile").
    std::wstring GetTitle() const;
    std::wstring GetFileName() const { return GetTitle(); }
    std::wstring GetName() const;
    std::wstring GetExt() const;
    // The folder part, with its trailing '/' unless told otherwise; empty
    // when the name has no folder.
    std::wstring GetPath(bool withSeparator = true) const;
    // The folder that holds the named entry, a trailing '/' not counting as
    // an entry ("a/b/c.txt" gives "a/b/", "a/b/" gives "a/"); empty at the top.
    std::wstring GetParent() const;
    // Replaces the extension ("png", ".png"); an empty one removes it.
    void SetExt(std::wstring_view ext);

    bool Exists() const;      // a file or a folder
    bool ExistsAsFile() const;
    bool ExistsAsDir() const;
    std::int64_t GetSize() const; // -1 when it cannot be read
    // Last change, in nanoseconds since 1970; 0 when it cannot be read.
    std::int64_t GetModifiedTimeStamp() const;
    bool IsWriteable() const;     // an existing entry that we may write
    bool IsEmptyDirectory() const;
    // True for a zip archive (the first bytes "PK\3\4", or "PK\5\6" when empty).
    bool IsCompressionArchiveFile() const;
    // Same file on disk (hard links and symbolic links included); for names
    // that do not exist, the same canonical form.
    bool IsSameFileAs(const OCFileName& other) const;
    // Absolute, with ".", ".." and symbolic links of the existing part resolved.
    std::filesystem::path GetCanonicalForm() const;

    // Creates the folder part with every missing parent; true when it exists afterwards.
    bool CreateFolder() const;
    // Removes this folder and everything in it; true when it is gone afterwards.
    bool DeleteDirectory() const;
    bool DeleteFile() const;

    // Becomes a new name "<prefix><random>.<ext>" in `folder` (the temporary
    // folder when empty) that no entry has. With `create` the empty file is
    // made at once, so no other process can take the name.
    bool SetToUnique(bool create, std::wstring_view prefix, std::wstring_view ext,
                     const std::filesystem::path& folder = {});

    // Characters that may not appear in a file name: the separators, the
    // wildcards, the characters other systems reserve (: " < > |) and the
    // control characters; each flag lets one group through.
    static const std::wstring& GetInvalidCharacters(bool allowSeparators = false, bool allowWildcards = false);
    // Characters that may not appear in a relative path ('/' may).
    static const std::wstring& GetInvalidRelPathCharacters();

    // The relative path that leads from `from` to `to`. Each flag says whether
    // its path names a folder (1), a file (0), or -1: a folder when the text
    // ends in '/' or names an existing folder. A file's own folder is the
    // starting point. When the two paths share no root, `to` comes back
    // unchanged.
    static std::wstring GetRelativePath(std::wstring_view from, std::wstring_view to,
                                        int fromIsFolder = -1, int toIsFolder = -1);
    // `relative` resolved against the folder `base`; an absolute path stays as it is.
    static std::wstring ResolveRelativePath(std::wstring_view base, std::wstring_view relative);

    // The one fixed backup name of a file: the name with `suffix` appended.
    static std::filesystem::path MakeBackupName(const std::filesystem::path& path, std::wstring_view suffix = L".bak");

    static std::filesystem::path GetTempFolder();
    // A new empty file "<prefix><random>.<ext>" in `folder` (the temporary
    // folder when empty), created so that the name is ours; empty on failure.
    static std::filesystem::path GetNewTempFileName(std::wstring_view prefix, std::wstring_view ext,
                                                    const std::filesystem::path& folder = {});
    // A new folder "<prefix><random>" inside `root` (the temporary folder
    // when empty); empty on failure.
    static std::filesystem::path CreateNewTempDirectory(const std::filesystem::path& root = {},
                                                        std::wstring_view prefix = {});

    // Trailing separator helpers on text: add one unless present (and the
    // text is not empty); remove one when present.
    static void AddBackslash(std::wstring& path);
    static void RemoveBackslash(std::wstring& path);

    // Moves or renames a file, copying it across file systems; false leaves
    // the source where it was.
    static bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool failIfExists);
    // Network-share forms have no meaning here: both give the path unchanged.
    static std::wstring ToUNC(std::wstring_view path) { return std::wstring(path); }
    static std::wstring FromUNC(std::wstring_view path) { return std::wstring(path); }

    static bool CompareFileNames(const OCFileName& a, const OCFileName& b) { return a.IsSameFileAs(b); }
    // True when a file matches the pattern's last component ('*' and '?').
    static bool WildcardFileExists(const std::filesystem::path& pattern);

private:
    std::filesystem::path m_path;
};

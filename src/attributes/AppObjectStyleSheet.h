#pragma once
// The application's style library: one per process, loaded on first use from
// the library sheet file, with one style file per category. Files are read
// from the user's style folder when there, else from the shipped one; they
// are always written to the user's.

#include "attributes/ObStyleSheet.h"

#include <filesystem>

class AppObjectStyleSheet : public ObStyleSheet {
    VT_DECLARE_SERIAL(AppObjectStyleSheet)

public:
    AppObjectStyleSheet() : ObStyleSheet(false) {}

    // The process-wide library, loaded on the first call.
    static AppObjectStyleSheet& GetInstance();

    // Reads the library sheet file (user copy, else shipped) into this sheet;
    // categories are appended. Also sets the folders when none are set.
    bool Load();
    // Writes the sheet to the user folder.
    bool Save();
    // Empties the sheet and loads it again.
    void Reload();

    const std::filesystem::path& GetProgramFolder() const { return m_programFolder; }
    const std::filesystem::path& GetUserFolder() const { return m_userFolder; }
    // Another place for the two folders (settings dialogs and tests).
    void SetFolders(std::filesystem::path programFolder, std::filesystem::path userFolder);
    // "OS" followed by the id's text, in the user or the shipped folder.
    std::filesystem::path GetStyleFilePath(const OCCryptoID& categoryId, bool userFolder) const;
    std::filesystem::path GetSheetFilePath(bool userFolder) const;

    const char* GetRuntimeClassName() const override { return "AppObjectStyleSheet"; }

private:
    void EnsureFolders();

    std::filesystem::path m_programFolder;
    std::filesystem::path m_userFolder;
};

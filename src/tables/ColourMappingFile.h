#pragma once
// Where the CMYK colour mapper's data file is: the general data folder and
// the file's name from the settings, and the two joined.
#include <filesystem>
#include <string>

class OCRegistry;

namespace ColourMappingFile {

// "Directories"/"General" of the installation's settings; without it the
// program's data folder, else the executable's folder.
bool GetGeneralDataFolder(std::filesystem::path& folder, const OCRegistry* installation);
// "Files"/"CMYK_File" (index 0) or "CMYK_File<index>" of the user's
// settings. Without the value: "CMYK.DAT" for index 0; false (the name
// left as it was) for the others.
bool GetColourMappingFileName(std::wstring& name, int index, const OCRegistry* user);
std::filesystem::path ColourMappingFilePath(const OCRegistry* installation, const OCRegistry* user);
// The same from the program's settings.
std::filesystem::path ColourMappingFilePath();

} // namespace ColourMappingFile

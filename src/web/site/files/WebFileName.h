#pragma once
// The published name of a source file, following the site's naming flags.
#include <string>
#include <string_view>

struct WebFileNameFlags {
    bool removeSymbols = false; // "RemoveSymbolsFromResFileNames"
    bool removeSpaces = false;  // "RemoveSpacesFromResFileNames"
    bool lowerCase = false;     // "MakeResFileNamesLowerCase"
};

// The file name of the source path (extension included), without the
// characters no file name may hold, then cleaned as the flags say.
std::wstring MakeWebFileName(const WebFileNameFlags& flags, std::wstring_view sourcePath);

// The name with its extension replaced ("photo.jpeg", "jpg" gives
// "photo.jpg"); a name without a stem becomes "picture".
std::wstring WithFileExtension(const std::wstring& name, std::wstring_view extension);

// The characters no file name of the site may hold (control characters,
// '/', '\\', ':', '*', '?', '"', '<', '>', '|').
const std::wstring& GetInvalidFileNameCharacters();

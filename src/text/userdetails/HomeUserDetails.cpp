#include "text/userdetails/HomeUserDetails.h"

std::filesystem::path HomeUserDetails::GetFile()
{
    const std::filesystem::path folder = GetFolder();
    return folder.empty() ? folder : folder / "Home" / "Default.set";
}

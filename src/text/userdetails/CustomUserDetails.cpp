#include "text/userdetails/CustomUserDetails.h"

std::filesystem::path CustomUserDetails::GetFile()
{
    const std::filesystem::path folder = GetFolder();
    return folder.empty() ? folder : folder / "Custom" / "Default.set";
}

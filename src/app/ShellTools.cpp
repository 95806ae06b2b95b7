#include "app/ShellTools.h"

#include "platform/system/ChildProcess.h"

bool ShellTools::Run(const std::vector<std::string>& argv)
{
    return ChildProcess::Run(argv);
}

void ShellTools::RefreshDesktopDatabase(const std::filesystem::path& applicationsDir)
{
    Run({"update-desktop-database", "-q", applicationsDir.string()});
}

void ShellTools::RefreshMimeDatabase(const std::filesystem::path& mimeDir)
{
    Run({"update-mime-database", mimeDir.string()});
}

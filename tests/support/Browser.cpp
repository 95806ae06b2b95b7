#include "support/Browser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vt::test {

fs::path FindChromium()
{
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
        if (fs::exists(path))
            return path;
    }
    return {};
}

bool BrowserScreenshot(const fs::path& chromium, const fs::path& page, int width, int height, const fs::path& shot)
{
    std::error_code ignored;
    fs::remove(shot, ignored);
    // A profile of its own, so that parallel tests don't share one.
    const fs::path profile = shot.parent_path() / (shot.filename().string() + ".profile");
    std::vector<std::string> args = {chromium.string(),
                                     "--headless",
                                     "--no-sandbox",
                                     "--disable-gpu",
                                     "--hide-scrollbars",
                                     "--force-device-scale-factor=1",
                                     "--force-color-profile=srgb",
                                     "--user-data-dir=" + profile.string(),
                                     "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                                     "--screenshot=" + shot.string(),
                                     "file://" + fs::absolute(page).string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    fs::remove_all(profile, ignored);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::exists(shot);
}

} // namespace vt::test

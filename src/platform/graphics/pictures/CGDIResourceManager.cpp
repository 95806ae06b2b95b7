#include "platform/graphics/pictures/CGDIResourceManager.h"

#include <mutex>

namespace OrvelGDI {

namespace {

std::mutex g_lastPathLock;
std::filesystem::path g_lastPath;

} // namespace

std::filesystem::path CGDIResourceManager::GetLastPath()
{
    std::lock_guard lock(g_lastPathLock);
    return g_lastPath;
}

void CGDIResourceManager::SetLastPath(const std::filesystem::path& folder)
{
    std::lock_guard lock(g_lastPathLock);
    g_lastPath = folder;
}

} // namespace OrvelGDI

#include "platform/common/config/OCConfigurableFile.h"

#include "platform/common/config/OCPropertyFile.h"
#include "platform/kernel/IPropHandler.h"

IPropHandler* OCConfigurableFile::Handler()
{
    return dynamic_cast<IPropHandler*>(this);
}

bool OCConfigurableFile::LoadDefaultConfiguration()
{
    IPropHandler* handler = Handler();
    const std::filesystem::path file = GetConfigurationFile();
    if (handler && !file.empty() && OCLoadPropertyFile(file, *handler))
        return true;
    BuildDefaultConfiguration();
    return false;
}

bool OCConfigurableFile::SaveDefaultConfiguration()
{
    IPropHandler* handler = Handler();
    const std::filesystem::path file = GetConfigurationFile();
    return handler && !file.empty() && OCSavePropertyFile(file, *handler);
}

#include "platform/common/OCOSGuid.h"

#include <fstream>
#include <string>

OCGuid OCOSGuid::FromMachineIdFile(const char* path)
{
    std::ifstream in(path);
    std::string line;
    OCGuid guid;
    if (!std::getline(in, line) || line.size() < 32)
        return guid;
    // 32 digits become the 8-4-4-4-12 form.
    std::wstring text;
    for (size_t i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text.push_back(L'-');
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(line[i])));
    }
    OCGuid parsed;
    return GuidFromString(text, parsed) ? parsed : guid;
}

OCGuid OCOSGuid::GetOsGuid()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const OCGuid g = FromMachineIdFile(path);
        if (!g.IsNull())
            return g;
    }
    return {};
}

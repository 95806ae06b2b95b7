#include "platform/common/archive/OCFFSummaryInfo.h"

#include "platform/common/OCStringConv.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::wstring OCFFSummaryInfo::DefaultAuthor()
{
    std::string name;
    if (const passwd* pw = ::getpwuid(::getuid())) {
        if (pw->pw_gecos)
            name = pw->pw_gecos;
        name = name.substr(0, name.find(','));  // the full name is the first field
        if (name.empty() && pw->pw_name)
            name = pw->pw_name;
    }
    if (name.empty())
        if (const char* user = std::getenv("USER"))
            name = user;
    return OCFromUtf8(name);
}

OCFFSummaryInfo OCFFSummaryInfo::CreateDefault()
{
    OCFFSummaryInfo info;
    info.author = DefaultAuthor();
    info.lastAuthor = info.author;
    info.created = info.modified = std::time(nullptr);
    return info;
}

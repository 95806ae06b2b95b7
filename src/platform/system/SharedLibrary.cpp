#include "platform/system/SharedLibrary.h"

#include <dlfcn.h>

namespace OrvelSystem {

SharedLibrary::~SharedLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

bool SharedLibrary::Open(const std::string& name)
{
    if (m_handle)
        return true;
    m_handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* error = dlerror();
        m_error = error ? error : "cannot open " + name;
    }
    return m_handle != nullptr;
}

void* SharedLibrary::Symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

} // namespace OrvelSystem

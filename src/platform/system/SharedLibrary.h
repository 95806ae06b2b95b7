#pragma once
// A shared library opened at run time, for a dependency that only some
// documents need: it costs the program's start nothing until first used.

#include <string>

namespace OrvelSystem {

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library by its file name (found as the dynamic loader finds
    // any). False, with the loader's message in GetError, when it cannot.
    bool Open(const std::string& name);
    bool IsOpen() const { return m_handle != nullptr; }
    const std::string& GetError() const { return m_error; }

    // The address of an exported symbol, null when missing or not open.
    void* Symbol(const char* name) const;
    // The same as a function pointer of type T; false when missing.
    template <class T>
    bool Bind(T& function, const char* name) const
    {
        function = reinterpret_cast<T>(Symbol(name));
        return function != nullptr;
    }

private:
    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace OrvelSystem

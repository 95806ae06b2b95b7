#pragma once
// Base of the class library's exceptions (file, archive, ...). Thrown below and
// caught at the command or document level, which reports them.

#include <exception>
#include <string>

class CException : public std::exception {
public:
    const char* what() const noexcept override { return m_what.c_str(); }
    // A short technical description (not for display: the user sees the string table).
    virtual std::wstring GetErrorMessage() const = 0;

protected:
    void SetWhat(std::string text) { m_what = std::move(text); }

private:
    std::string m_what;
};

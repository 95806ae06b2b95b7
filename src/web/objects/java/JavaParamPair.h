#pragma once
// One parameter of a Java applet: a name and a value, written as a "param"
// element inside the applet element.
#include "platform/classlib/CObject.h"

#include <string>

class JavaParamPair : public CObject {
    VT_DECLARE_SERIAL(JavaParamPair)

public:
    static constexpr int kSchema = 1;

    JavaParamPair() = default;
    JavaParamPair(std::wstring name, std::wstring value) : m_name(std::move(name)), m_value(std::move(value)) {}
    JavaParamPair(const JavaParamPair&) = default;
    JavaParamPair& operator=(const JavaParamPair&) = default;

    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetValue() const { return m_value; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    void SetValue(std::wstring value) { m_value = std::move(value); }
    bool IsSameAs(const JavaParamPair& other) const { return m_name == other.m_name && m_value == other.m_value; }

    void Serialize(CArchive& ar) override;

private:
    std::wstring m_name;
    std::wstring m_value;
};

#pragma once
// The check of a file name the user types for a file of the site: a file
// whose extension may not change keeps it, and a name must end in one of the
// allowed extensions. Where the name is changed, the user is asked first
// (unless silent) with the proposed name in the question.
#include <functional>
#include <string>
#include <vector>

class FileNameExtensionRule {
public:
    // Answers the question with true (take the proposal) or false.
    using Confirm = std::function<bool(const std::wstring& question)>;

    // `allowed` lists extensions separated by ',' or ';'.
    FileNameExtensionRule(const std::wstring& currentName, bool extensionMayChange, const std::wstring& allowed,
                          const std::wstring& defaultExtension);
    FileNameExtensionRule(const std::wstring& allowed, const std::wstring& defaultExtension);

    // True when the name stands, possibly with its extension changed; an
    // empty `confirm` is silent and takes every proposal.
    bool Validate(std::wstring& name, const Confirm& confirm) const;

    const std::vector<std::wstring>& GetAllowed() const { return m_allowed; }

private:
    std::wstring m_current;  // lower-cased; empty when it may change
    std::vector<std::wstring> m_allowed;
    std::wstring m_default;
};

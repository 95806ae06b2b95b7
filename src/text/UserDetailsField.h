#pragma once
// The user details a text field can show: 29 fields, numbered 0 to 28, each
// with its property name, its label and the group whose set holds it. Field
// 28 ("WorkUserName") belongs to the business group though numbered last.

#include <string>

namespace UserDetailsField {

constexpr int kCount = 29;
enum Group { kHome, kBusiness, kCustom };

// The custom fields' numbers.
constexpr int kFirstCustom = 22;
constexpr int kCustomCount = 6;

// Numbers outside 0 to 28 take field 0's name, label and group.
const wchar_t* GetName(int field);
const wchar_t* GetLabel(int field);
Group GetGroup(int field);
// The number of the field of that name; -1 for an unknown name.
int FromName(const std::wstring& name);

} // namespace UserDetailsField

// The current value of a field: from the home set, or from the business set
// of that name (the default business set when empty or missing), or from
// the custom set. Sets are read on first use and kept until invalidated.
std::wstring GetUserDetailsValue(int field, const std::wstring& businessSet = {});
// A custom field's label as the user named it, else the table's label.
std::wstring GetUserDetailsLabel(int field);
// The next read of that group's set reads its file again (after a save).
void InvalidateHomeUserDetails();
void InvalidateBusinessUserDetails();
void InvalidateCustomUserDetails();

#pragma once
// The user's own code attached to objects and pages, as the page writer puts
// it in. The code itself is written as the user wrote it (it is meant to be
// code); only where it lands inside something else is it made safe there: in
// a style attribute it is escaped for the attribute, in a style element it
// cannot end the element. Tokens ("%object%", "%this%", ...) take the values
// of the object and page being written; a value is escaped for HTML, since
// document text is never code.
#include <cstdint>
#include <map>
#include <string>

class HTMLAnnotationListOwner;

class HtmlCodeWriter {
public:
    // Token values by stored name ("OBJECT_TOKEN", "THISNAME_TOKEN"), as plain
    // text; the writer escapes them.
    using Tokens = std::map<std::wstring, std::wstring>;

    // The slot's code with its tokens replaced; empty when the slot holds
    // nothing or only its placeholder.
    static std::wstring Code(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens);
    // The code for the inside of a double-quoted style attribute.
    static std::wstring StyleAttribute(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens);
    // The code for the inside of a style element.
    static std::wstring StyleElement(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens);
    // Code for the attributes of a tag: led by a blank, or empty.
    static std::wstring TagAttributes(const HTMLAnnotationListOwner& owner, int32_t slot, const Tokens& tokens);
    // A tag may carry an attribute once: takes every `name` attribute out of
    // the user's attribute code and gives `ours` with their values after it,
    // joined by `separator`, for the inside of a double-quoted attribute.
    static std::wstring MergeAttribute(std::wstring& attributes, std::wstring_view name, std::wstring ours,
                                       wchar_t separator);
    // Whether the object has code around its element (slots 6833 to 6836).
    static bool HasMainDivCode(const HTMLAnnotationListOwner& owner);
};

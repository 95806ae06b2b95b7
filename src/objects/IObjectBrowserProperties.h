#pragma once
// What the object browser asks of a page object.

class IObjectBrowserProperties {
public:
    // Whether the browser shows the object's properties (navigation bars and
    // theme graphics answer false).
    virtual bool HasObjectBrowserProperties() const = 0;

protected:
    ~IObjectBrowserProperties() = default;
};

#pragma once
// What the document asks of an entry of its site resource list (the entries
// are made by the export library): whether it names anything to publish.
// Reading a document drops the entries that do not.
class ISiteResourceEntry {
public:
    virtual ~ISiteResourceEntry() = default;
    virtual bool IsEmpty() const = 0;
};

#pragma once
// Marks an object as a story root: code that meets one through a generic
// interface recognises it by a cast to Story::CRoot.

class IStoryRoot {
public:
    virtual ~IStoryRoot() = default;
};

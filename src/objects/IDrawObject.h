#pragma once
// What a part of a draw object (one of its bases, a glyph that holds it
// inline, an attached record) asks to reach the whole object.

class DrawObject;

class IDrawObject {
public:
    virtual ~IDrawObject() = default;
    virtual DrawObject* GetDrawObject() = 0;
    virtual const DrawObject* GetDrawObject() const = 0;
    // Something the object shows may have changed; nothing to do in the base.
    virtual void OnDrawObjectNotify() {}
};

#pragma once
// What a render context draws: a context is set up by its owner and then
// handed a renderer, whose Render walks whatever it draws into the context.

namespace OrvelGDI {

class CRenderContext;

class CRenderer {
public:
    virtual ~CRenderer() = default;
    virtual void Render(CRenderContext* rc) = 0;
};

} // namespace OrvelGDI

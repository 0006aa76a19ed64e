#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace orb {

struct View;

/// A renderer that makes unlit, see-through triangles afresh for each picture. Of its material it takes the
/// texture, the colour and whether it is additive; with none it is plain white. Effects with the same texture
/// share a draw call.
class EffectRenderer : public Renderer {
public:
    /// Adds its triangles, in world space.
    virtual void AppendTo(DrawList& list, const View& view) const = 0;

protected:
    const Material& Look() const;
    DrawStyle Style() const;
};

}  // namespace orb

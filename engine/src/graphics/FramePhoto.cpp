/*
 * Draws one frame into a surface of the given size and saves it as a PNG, returning false when the
 * surface cannot be made.
 */
#include "engine/graphics/FramePhoto.h"

#include "graphics/DrawList.h"
#include "render/RenderTarget.h"

namespace engine {

bool SaveFramePhoto(const std::string& path, int width, int height) {
    auto target = SurfaceTarget::Create(width, height);
    if (!target) return false;
    RenderFrame(target->Canvas());
    return target->SavePng(path);
}

}  // namespace engine

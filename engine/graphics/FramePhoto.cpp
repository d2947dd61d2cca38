/*
 * Draws one frame into an off-screen surface and saves it as PNG; false means creating or saving
 * failed.
 */
#include "engine/graphics/FramePhoto.h"

#include "engine/graphics/DrawList.h"
#include "engine/render/RenderTarget.h"

namespace engine {

bool SaveFramePhoto(const std::string& path, int width, int height) {
    auto target = SurfaceTarget::Create(width, height);
    if (!target) return false;
    RenderFrame(target->Canvas());
    return target->SavePng(path);
}

}  // namespace engine

// Sizes a rect object to what its children need, on the axes asked: the content of a
// scroll view then ends where its last child ends, so the view scrolls exactly that far.
//
//  - With a GridLayoutGroup on the same object, the size is the grid's block of cells plus
//    the grid's padding (what the grid will fill, wherever it is about to place the cells).
//  - Otherwise, the span of the active rect children's rectangles (in this object's space,
//    scale and rotation included) plus this fitter's padding.
//  - The object's pivot decides which way it grows: a pivot at the left grows it rightwards.
//  - Fitted in OnEnable, in every LateUpdate and on demand with Fit().
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine {

class ContentSizeFitter : public Behaviour<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, FitChildren };

    FitMode horizontalFit = FitMode::FitChildren;
    FitMode verticalFit = FitMode::FitChildren;
    Padding padding;  // used when there is no grid on the object

    // The size the children need (both axes, whatever the fit modes).
    Vec2 PreferredSize() const;
    void Fit();

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace engine

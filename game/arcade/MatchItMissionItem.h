// One match-it target: dimmed until the picture like it is dropped on it, then lit
// (matched) until the next deal.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MatchItMissionItem : public engine::Behaviour<MatchItMissionItem> {
public:
    bool matched = false;
};

}  // namespace game

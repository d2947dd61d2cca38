// A game header that includes a content header: the layer check must name this line.
#pragma once

#include "content/Thing.h"
#include "engine/core/Log.h"

// Cuts the elements below it to its own rectangle, for drawing and for pointers (scrolling lists, bars).
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class UiClip : public Component {};

}  // namespace platform

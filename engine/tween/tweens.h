#pragma once
// Everything for making and controlling tweens.
#include "engine/tween/easing.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_sequence_handle.h"
#include "engine/tween/value_tweens.h"

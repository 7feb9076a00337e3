#pragma once
// The shared clip families a level declares its puzzles and props with.

#include "engine/families/clue_flag.h"
#include "engine/families/cycle_dial.h"
#include "engine/families/drop_rule.h"
#include "engine/families/exit_clip.h"
#include "engine/families/flip_switch.h"
#include "engine/families/link_button.h"
#include "engine/families/matchsticks.h"
#include "engine/families/nut_tighten.h"
#include "engine/families/opener.h"
#include "engine/families/part_display.h"
#include "engine/families/press_sequence.h"
#include "engine/families/react_clip.h"
#include "engine/families/reusable_tool.h"
#include "engine/families/route_slide.h"
#include "engine/families/slot_set.h"
#include "engine/families/staged_clip.h"

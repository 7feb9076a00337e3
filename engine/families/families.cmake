# The shared clip families, compiled into the engine library.
set(ESCAPE_FAMILY_SOURCES
  families/staged_clip.cpp
  families/opener.cpp
  families/react_clip.cpp
  families/exit_clip.cpp
  families/cycle_dial.cpp
  families/press_sequence.cpp
  families/drop_rule.cpp
  families/slot_set.cpp
  families/clue_flag.cpp
  families/part_display.cpp
  families/reusable_tool.cpp
  families/flip_switch.cpp
  families/link_button.cpp
)

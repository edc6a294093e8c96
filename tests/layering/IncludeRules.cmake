# The layering rules, checked on the sources: the engine never includes the game, and the game
# uses only the engine's public headers (a module's internal/ folder is for that module and its tests).
# Usage: cmake -DROOT=<source dir> -P IncludeRules.cmake
if(NOT ROOT)
  message(FATAL_ERROR "IncludeRules.cmake: pass -DROOT=<source dir>")
endif()

set(violations "")
function(check_includes folder pattern what)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel "${ROOT}" "${file}")
      string(STRIP "${line}" line)
      list(APPEND violations "${rel}: ${line} (${what})")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check_includes(engine "src/" "the engine must not include the game")
check_includes(src "engine/[^\">]*/internal/" "the game must not include an engine module's internal header")

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Include rules broken:\n  ${text}")
endif()
message(STATUS "Include rules hold")

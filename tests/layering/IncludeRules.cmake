# The layering rules, checked on the sources: the engine never includes the game, the game uses
# only the engine's public headers, and a module's internal/ folder is for that module (and its
# tests) alone.
# Usage: cmake -DROOT=<source dir> -P IncludeRules.cmake
if(NOT ROOT)
  message(FATAL_ERROR "IncludeRules.cmake: pass -DROOT=<source dir>")
endif()

set(violations "")
# Every include under `folder` that matches `pattern`, and not `allowed` when one is given, breaks a rule.
function(check_includes folder pattern what)
  set(allowed "${ARGV3}")
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
    foreach(line IN LISTS lines)
      if(allowed AND line MATCHES "[<\"]${allowed}")
        continue()
      endif()
      file(RELATIVE_PATH rel "${ROOT}" "${file}")
      string(STRIP "${line}" line)
      list(APPEND violations "${rel}: ${line} (${what})")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check_includes(engine "src/" "the engine must not include the game")
check_includes(src "engine/[^\">]*/internal/" "the game must not include an engine module's internal header")
file(GLOB modules LIST_DIRECTORIES true "${ROOT}/engine/*")
foreach(dir IN LISTS modules)
  if(IS_DIRECTORY "${dir}")
    get_filename_component(module "${dir}" NAME)
    check_includes("engine/${module}" "engine/[^\">/]*/internal/" "another engine module's internal header"
      "engine/${module}/internal/")
  endif()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Include rules broken:\n  ${text}")
endif()
message(STATUS "Include rules hold")

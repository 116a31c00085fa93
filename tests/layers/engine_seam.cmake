# Proves that the engine layer cannot include game code: probe files placed as engine sources (under a
# copy of the src/platform path, beside the real src/game) are compiled with the engine's own include root
# and flags. Every way of naming a game header must fail, and an engine include must still compile, or the
# probe proves nothing. Arguments: CXX, INCLUDES (the engine's include folders), ROOT, WORK.
set(probe_root ${WORK}/src)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${probe_root}/platform/scene)
file(CREATE_LINK ${ROOT}/src/game ${probe_root}/game SYMBOLIC)

set(flags -std=c++20 -fsyntax-only)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()

function(probe name body expect_ok)
  set(file ${probe_root}/platform/scene/${name}.cpp)
  file(WRITE ${file} "${body}\nint probe_${name}() { return 0; }\n")
  execute_process(COMMAND ${CXX} ${flags} ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: an engine include no longer compiles as engine code:\n${err}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "${name}: engine code compiled with a game include: ${body}")
  endif()
endfunction()

probe(engine_header "#include \"platform/scene/Engine.h\"" TRUE)
set(cases
  "#include \"core/GameManager.h\""
  "#include \"game/core/GameManager.h\""
  "#include \"../../game/core/GameManager.h\""
  "#include  \"../../game/teacher/AiLocomotion.h\""
  "#include <../../game/kids/KidHitReaction.h>"
  "#include \"../../game/core/GameTypes.h\""
  "#include \"../../game/ui/UIManager.h\""
  "#include \"costumes/CharacterCostumeHandler.h\""
  "#include \"../../game/costumes/CharacterCostumeHandler.h\"")
set(n 0)
foreach(body ${cases})
  math(EXPR n "${n} + 1")
  probe(game_include_${n} "${body}" FALSE)
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "engine seam holds: ${n} ways of including game code from the engine all fail to compile")

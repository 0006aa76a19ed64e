# Nearly every file includes these, and compiling them once per target takes about a third off a build.
set(ORBFALL_COMMON_HEADERS
    <algorithm> <array> <cmath> <functional> <memory> <optional> <ostream> <string> <string_view> <unordered_map>
    <vector> <glm/glm.hpp>)

# orbfall_precompile(TARGET [HEADER...]) precompiles the common headers and those given for TARGET.
function(orbfall_precompile target)
    target_precompile_headers(${target} PRIVATE ${ORBFALL_COMMON_HEADERS} ${ARGN})
endfunction()

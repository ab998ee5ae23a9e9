# The tempo of a loop and the measures it suggests (src/model/tempo): part of the model library. aubio finds
# the beats (Debian's libaubio-dev; pkg-config "aubio").
include_guard(GLOBAL)

find_package(PkgConfig REQUIRED)
pkg_check_modules(AUBIO REQUIRED IMPORTED_TARGET GLOBAL aubio)
target_sources(model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/LoopTempo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MeasuresAdvice.cpp
)
target_include_directories(model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(model PRIVATE PkgConfig::AUBIO)

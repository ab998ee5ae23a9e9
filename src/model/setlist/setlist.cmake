# Setlists (src/model/setlist): part of the model library. toml++ reads them (Debian's libtomlplusplus-dev,
# pkg-config "tomlplusplus"); "auto" measures come from the tempo of a loop (src/model/tempo).
include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/../tempo/tempo.cmake)

find_package(PkgConfig REQUIRED)
pkg_check_modules(TOMLPLUSPLUS REQUIRED IMPORTED_TARGET GLOBAL tomlplusplus)
target_sources(model PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SetlistFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SetlistPlan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SetlistApply.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SetlistExport.cpp
)
target_include_directories(model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(model PRIVATE PkgConfig::TOMLPLUSPLUS)

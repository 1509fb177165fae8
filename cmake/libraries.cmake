find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 glesv2 egl bullet openal stb kissfft-float libcurl
                  libjpeg libpng)

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(navigation_libraries INTERFACE)
target_include_directories(navigation_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(navigation_libraries INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

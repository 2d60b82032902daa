find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image glesv2 egl openal)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 openssl)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd DetourTileCache)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Hullbreak needs clang 19 or newer (g++ 12 miscompiles coroutines). Use: cmake --preset release")
endif()

option(HULLBREAK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HULLBREAK_FUZZ "Build the fuzz targets, with coverage feedback for libFuzzer in every object" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Contraction is off so that 32-bit float results, some of which go on the wire, are the same on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fdebug-compilation-dir=.)
# libstdc++ 12 uses a function that it has deprecated itself, inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options(-DGLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)

if(HULLBREAK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HULLBREAK_FUZZ)
  if(NOT HULLBREAK_SANITIZE)
    message(FATAL_ERROR "The fuzz targets need the sanitizers: use cmake --preset fuzz")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link -DHULLBREAK_FUZZ)
endif()

# With these settings a second checkout reuses the first one's objects.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# CMake's own precompiled headers record the build folder, which makes every object differ between checkouts. This one
# is compiled from standard input in the root folder, and so records no path of ours.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(build_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
get_directory_property(options COMPILE_OPTIONS)
set(PRECOMPILED_HEADER ${CMAKE_BINARY_DIR}/precompiled.pch)
add_custom_command(OUTPUT ${PRECOMPILED_HEADER}
  COMMAND ${CMAKE_CXX_COMPILER} ${build_flags} ${options} -std=c++20 -Xclang -fno-pch-timestamp
          -fpch-instantiate-templates -MD -MF ${PRECOMPILED_HEADER}.d -o ${PRECOMPILED_HEADER} -x c++-header -
          < ${CMAKE_CURRENT_LIST_DIR}/precompiled.h
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/precompiled.h ${CMAKE_CXX_COMPILER}
  DEPFILE ${PRECOMPILED_HEADER}.d
  WORKING_DIRECTORY /
  COMMENT "Precompiling the library headers")
add_custom_target(precompiled DEPENDS ${PRECOMPILED_HEADER})
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# hullbreak_sources(<target> <folder>...) compiles every source file below the folders into the target.
function(hullbreak_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PRECOMPILED_HEADER}
                              COMPILE_OPTIONS "-include-pch;precompiled.pch")
  add_dependencies(${target} precompiled)
endfunction()

# hullbreak_program(<name> <library>...) makes a program of main.cpp in the current folder.
function(hullbreak_program name)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()

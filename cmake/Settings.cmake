option(STELLOWARDE_SANITIZE "Check addresses, undefined behaviour and leaks at run time" OFF)
option(STELLOWARDE_FUZZ_COVERAGE "Instrument all code for the fuzzers' coverage, for long fuzzing runs" OFF)
set(STELLOWARDE_ENGINE_FLAGS "" CACHE STRING "Extra flags for the engine, which keeps unoptimised builds playable")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")

# Thin archives only point at their objects, so one changed source does not copy a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# A battle must give the same result on every machine, so floating-point steps are never fused.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What every target that runs game code shares. The packer stays out: it is a build tool and has to be quick.
add_library(checks INTERFACE)
if(STELLOWARDE_SANITIZE)
    target_compile_options(checks INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                                            "-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitize-ignore.txt")
    target_link_options(checks INTERFACE -fsanitize=address,undefined)
    if(STELLOWARDE_FUZZ_COVERAGE)
        target_compile_options(checks INTERFACE -fsanitize=fuzzer-no-link)
    endif()
endif()

# Sets `variable` to the C++ sources below the given folders.
function(find_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles cmake/precompiled/<name>.h for a target. These hold third-party headers only.
function(precompile target name)
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled/${name}.h")
endfunction()

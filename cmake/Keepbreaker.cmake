# Build helpers. Every folder adds its files by globbing, so a new source file needs no edit here.

function(kb_glob_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(kb_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports false overlaps inside std::string at -O2 and above (its bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

if(KB_SANITIZE)
  set(KB_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${KB_SAN_FLAGS})
  add_link_options(${KB_SAN_FLAGS})
endif()

# Fuzz builds instrument every library for libFuzzer's coverage; only clang has libFuzzer.
if(KB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KB_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A subsystem library kb_<name> from src/<name>/**.cpp (an interface library while the folder is empty).
function(kb_add_library name)
  kb_glob_sources(srcs ${CMAKE_SOURCE_DIR}/src/${name})
  if(srcs)
    add_library(kb_${name} STATIC ${srcs})
    target_include_directories(kb_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(kb_${name} PUBLIC ${ARGN})
    kb_target_warnings(kb_${name})
  else()
    add_library(kb_${name} INTERFACE)
    target_include_directories(kb_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(kb_${name} INTERFACE ${ARGN})
  endif()
endfunction()

function(kb_add_tools)
  file(GLOB tool_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
  foreach(dir IN LISTS tool_dirs)
    if(IS_DIRECTORY ${dir})
      kb_glob_sources(srcs ${dir})
      if(srcs)
        get_filename_component(tool ${dir} NAME)
        add_executable(keepbreaker-${tool} ${srcs})
        target_link_libraries(keepbreaker-${tool} PRIVATE kb_game)
        kb_target_warnings(keepbreaker-${tool})
      endif()
    endif()
  endforeach()
endfunction()

# Tests: tests/support/** is a shared fixture library; every other folder holding .cpp files
# is one test executable, test_<path>, whose cases CTest discovers.
set(KB_TEST_ENVIRONMENT "KEEPBREAKER_ASSETS=${CMAKE_SOURCE_DIR}/assets;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

function(kb_add_tests)
  kb_glob_sources(support ${CMAKE_SOURCE_DIR}/tests/support)
  if(support)
    add_library(kb_testsupport STATIC ${support})
    target_link_libraries(kb_testsupport PUBLIC kb_game GTest::gtest)
    target_include_directories(kb_testsupport PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    kb_target_warnings(kb_testsupport)
  endif()
  set(test_lists "")
  file(GLOB_RECURSE test_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(dirs "")
  foreach(f IN LISTS test_files)
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d IN LISTS dirs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
    if(rel MATCHES "^support")
      continue()
    endif()
    string(REPLACE "/" "_" name ${rel})
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    add_executable(test_${name} ${srcs})
    target_link_libraries(test_${name} PRIVATE kb_game GTest::gtest_main GTest::gmock SDL2::SDL2 SDL2_image::SDL2_image)
    if(TARGET kb_testsupport)
      target_link_libraries(test_${name} PRIVATE kb_testsupport)
    endif()
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(test_${name} PRIVATE
      KB_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}" KB_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    kb_target_warnings(test_${name})
    # tests/soak holds the long runs: label "long" (`ctest -LE long` leaves them out).
    set(label unit)
    set(timeout 300)
    if(rel MATCHES "^soak")
      set(label long)
      set(timeout 1800)
    endif()
    gtest_discover_tests(test_${name}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      DISCOVERY_TIMEOUT 120
      PROPERTIES LABELS ${label} TIMEOUT ${timeout})
    list(APPEND test_lists test_${name}_TESTS)
  endforeach()
  # The environment is set on the discovered cases afterwards: gtest_discover_tests splits a
  # property value at its semicolons, so a list of variables would reach CTest as one variable
  # followed by stray property names.
  set(env_script ${CMAKE_BINARY_DIR}/kb_test_environment.cmake)
  file(WRITE ${env_script}
    "foreach(list IN ITEMS ${test_lists})\n"
    "  if(DEFINED \${list})\n"
    "    set_tests_properties(\${\${list}} PROPERTIES ENVIRONMENT \"${KB_TEST_ENVIRONMENT}\")\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()

# Benchmarks: every bench/*.cpp is one executable bench_<name>; every bench/drivers/*.cpp is a
# plain program driver_<name> with its own main (process-level measurements).
function(kb_add_benchmarks)
  file(GLOB driver_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/drivers/*.cpp)
  foreach(f IN LISTS driver_files)
    get_filename_component(name ${f} NAME_WE)
    add_executable(driver_${name} ${f})
    target_link_libraries(driver_${name} PRIVATE kb_game SDL2::SDL2)
    kb_target_warnings(driver_${name})
  endforeach()
  file(GLOB bench_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(f IN LISTS bench_files)
    get_filename_component(name ${f} NAME_WE)
    add_executable(bench_${name} ${f})
    target_link_libraries(bench_${name} PRIVATE kb_game benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
    kb_target_warnings(bench_${name})
  endforeach()
endfunction()

# Fuzz targets: every fuzz/*.cpp is one libFuzzer program fuzz_<name> (KB_FUZZ builds only), all
# built by the target kb_fuzzers. They link the whole game.
function(kb_add_fuzzers)
  file(GLOB fuzz_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  add_custom_target(kb_fuzzers)
  foreach(f IN LISTS fuzz_files)
    get_filename_component(name ${f} NAME_WE)
    add_executable(fuzz_${name} ${f})
    target_link_libraries(fuzz_${name} PRIVATE kb_game)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    kb_target_warnings(fuzz_${name})
    add_dependencies(kb_fuzzers fuzz_${name})
  endforeach()
endfunction()

# Each fuzz target's short run is a test. ./test.sh builds the targets into KB_FUZZ_DIR with clang
# first; without them the test is skipped. The seed folders and the number of runs are written
# in each target's own "// Seeds:" and "// Runs:" lines.
function(kb_add_fuzz_tests)
  set(KB_FUZZ_DIR "${CMAKE_SOURCE_DIR}/build-fuzz" CACHE PATH "Build folder of the fuzz targets")
  file(GLOB fuzz_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(f IN LISTS fuzz_files)
    get_filename_component(name ${f} NAME_WE)
    file(STRINGS ${f} seeds_line REGEX "^// Seeds:" LIMIT_COUNT 1)
    file(STRINGS ${f} runs_line REGEX "^// Runs:" LIMIT_COUNT 1)
    string(REGEX REPLACE "^// Seeds: *" "" seeds "${seeds_line}")
    string(REGEX REPLACE "^// Runs: *" "" runs "${runs_line}")
    separate_arguments(seeds)
    list(TRANSFORM seeds PREPEND ${CMAKE_SOURCE_DIR}/)
    if(NOT runs)
      set(runs 10000)
    endif()
    add_test(NAME fuzz.${name}
      COMMAND ${CMAKE_SOURCE_DIR}/fuzz/run.sh ${KB_FUZZ_DIR}/fuzz_${name} ${CMAKE_BINARY_DIR}/fuzz/${name}
              -runs=${runs} -seed=1 -- ${seeds})
    set_tests_properties(fuzz.${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS fuzz
      ENVIRONMENT "${KB_TEST_ENVIRONMENT}")
  endforeach()
endfunction()

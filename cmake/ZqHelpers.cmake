# zq_library(<name> [STATIC|PLUGIN|INTERFACE] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [QT])
#   A deliverable library. Public headers live under include/<name>/. An export
#   header <name>/<name>_export.h with the macro <NAME>_EXPORT is generated.
#   QT turns on AUTOMOC/AUTORCC/AUTOUIC for the target.
# zq_test(<name> SOURCES ... [LIBS ...] [LABELS unit|gui|data] [ENVIRONMENT k=v ...] [OWN_MAIN] [TIMEOUT seconds])
#   A GoogleTest executable registered with CTest, discovered at test time,
#   plus the test <name>.whole that runs the whole program in one process.
#   It gets gtest's main() unless a source is named main.cpp or OWN_MAIN says
#   a linked library supplies one. Each test fails when it runs longer than
#   TIMEOUT (ZQ_TEST_TIMEOUT unless given).
# zq_benchmark(<name> SOURCES ... [LIBS ...])
#   A Google Benchmark executable, never registered with CTest (with the
#   library's main() unless a source is a main.cpp).
# zq_fuzzer(<name> SOURCES ... [LIBS ...] [INCLUDES ...])
#   A libFuzzer program, built only with ZQ_FUZZ, part of the target
#   zq_fuzzers. Its seed corpus is the folder fuzz/corpus/<name> of the
#   library (tools/fuzz runs it from a copy of that folder). Its sources find
#   the shared file helpers as <zqfuzz/FuzzFiles.h> (tools/fuzzsupport).
# zq_add_folders(<folder> ...)
#   add_subdirectory() of each listed folder; a missing one stops the configure.
include(GenerateExportHeader)

function(zq_library name)
  cmake_parse_arguments(ZL "STATIC;PLUGIN;INTERFACE;QT" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(ZL_INTERFACE)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} INTERFACE ${ZL_PUBLIC_LIBS})
    return()
  endif()
  if(ZL_STATIC)
    add_library(${name} STATIC ${ZL_SOURCES})
  elseif(ZL_PLUGIN)
    add_library(${name} MODULE ${ZL_SOURCES})
  else()
    add_library(${name} SHARED ${ZL_SOURCES})
  endif()
  string(TOUPPER ${name} upper)
  generate_export_header(${name}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/include/${name}/${name}_export.h)
  if(ZL_STATIC)
    target_compile_definitions(${name} PUBLIC ${upper}_STATIC_DEFINE)
  endif()
  target_include_directories(${name}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include ${CMAKE_CURRENT_BINARY_DIR}/include
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ZL_PUBLIC_LIBS} PRIVATE ${ZL_PRIVATE_LIBS})
  if(ZL_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
  endif()
endfunction()

function(zq_test name)
  cmake_parse_arguments(ZT "QT;OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZT_LIBS} GTest::gmock GTest::gtest Threads::Threads)
  if(NOT ZT_OWN_MAIN AND NOT ZT_LIBS MATCHES "GTest::gtest_main|GTest::gmock_main")
    # Test folders without their own main() get gtest's.
    get_target_property(srcs ${name} SOURCES)
    set(has_main FALSE)
    foreach(s IN LISTS srcs)
      if(s MATCHES "main\\.cpp$")
        set(has_main TRUE)
      endif()
    endforeach()
    if(NOT has_main)
      target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
  endif()
  if(ZT_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
  endif()
  target_compile_definitions(${name} PRIVATE
    ZQ_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    ZQ_SHARED_DATA_DIR="${PROJECT_SOURCE_DIR}/../shared/data")
  if(NOT ZT_LABELS)
    set(ZT_LABELS unit)
  endif()
  set(environment ${ZQ_SANITIZER_TEST_ENVIRONMENT} ${ZT_ENVIRONMENT})
  if(environment)
    # The test program runs under env with the variables set: a test property
    # would keep only the first of several (the discovered tests' properties
    # are passed on as a flat list).
    find_program(ZQ_ENV_PROGRAM env REQUIRED)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${ZQ_ENV_PROGRAM};${environment}")
  endif()
  if(NOT ZT_TIMEOUT)
    set(ZT_TIMEOUT ${ZQ_TEST_TIMEOUT})
  endif()
  # The whole program runs every test in turn.
  math(EXPR ZT_WHOLE_TIMEOUT "${ZT_TIMEOUT} * 5")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ZT_LABELS}" TIMEOUT ${ZT_TIMEOUT})
  # The whole program in one process as well: a test that leaves state
  # behind for the next one fails here (label "whole").
  add_test(NAME ${name}.whole COMMAND ${name})
  set_tests_properties(${name}.whole PROPERTIES LABELS "${ZT_LABELS};whole" TIMEOUT ${ZT_WHOLE_TIMEOUT})
endfunction()

function(zq_benchmark name)
  cmake_parse_arguments(ZB "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${name} ${ZB_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZB_LIBS} benchmark::benchmark)
  # Benchmarks without their own main.cpp get the library's.
  set(has_main FALSE)
  foreach(s IN LISTS ZB_SOURCES)
    if(s MATCHES "main\\.cpp$")
      set(has_main TRUE)
    endif()
  endforeach()
  if(NOT has_main)
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
  endif()
endfunction()

function(zq_fuzzer name)
  cmake_parse_arguments(ZF "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  if(NOT ZQ_FUZZ)
    return()
  endif()
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
    message(FATAL_ERROR "zq_fuzzer(${name}): no seed corpus fuzz/corpus/${name}")
  endif()
  add_executable(${name} ${ZF_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZF_LIBS})
  target_include_directories(${name} PRIVATE ${ZF_INCLUDES} ${PROJECT_SOURCE_DIR}/tools/fuzzsupport)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(zq_fuzzers ${name})
endfunction()

# zq_add_folders(<folder> ...)
#   add_subdirectory() of each folder, relative to the calling CMakeLists.txt.
#   A folder without a CMakeLists.txt is a configure error, so a misspelt or
#   missing library never drops out of the build unnoticed.
function(zq_add_folders)
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "Listed folder ${folder} has no CMakeLists.txt")
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()

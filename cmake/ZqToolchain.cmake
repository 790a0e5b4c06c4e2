# Compiler flags, visibility and build accelerators shared by every target.

set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra)
# Boost 1.74 headers trip these with g++ 12; they say nothing about our code.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-declarations>)
add_compile_definitions(BOOST_BIND_GLOBAL_PLACEHOLDERS BOOST_ALLOW_DEPRECATED_HEADERS)
# clang links the address sanitizer's runtime into programs only: the
# shared libraries of its sanitizer and fuzzing builds leave the runtime's
# symbols to the program.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (ZQ_FUZZ OR ZQ_SANITIZE MATCHES "address")))
  add_link_options(LINKER:--no-undefined)
endif()

include(ZqSanitize)

find_program(ZQ_CCACHE ccache)
if(ZQ_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${ZQ_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZQ_CCACHE})
endif()

find_program(ZQ_MOLD mold)
if(ZQ_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# ZQ_TSAN=ON builds everything with ThreadSanitizer, for a separate build
# folder (cmake -S . -B build-tsan -DZQ_TSAN=ON); the thread-heavy tests (the
# SR3 reader's asynchronous data file among them) are then run there.
option(ZQ_TSAN "Build with ThreadSanitizer" OFF)
if(ZQ_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

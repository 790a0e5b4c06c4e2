# Sanitizer builds: ZQ_SANITIZE lists the sanitizers every target is built
# with, as -fsanitize takes them (for example "address,undefined"). The
# undefined-behaviour checks stop the program at the first error. Tests run
# with the options in ZQ_SANITIZER_TEST_ENVIRONMENT (leak checking on, the
# suppressions of tools/sanitize/).
#
# ZQ_FUZZ builds the libFuzzer targets (zq_fuzzer) with clang: every target
# is compiled with -fsanitize=fuzzer-no-link,address so the fuzzer sees the
# coverage of the libraries under test; the fuzz programs link
# -fsanitize=fuzzer,address.

set(ZQ_SANITIZER_TEST_ENVIRONMENT "")

if(ZQ_SANITIZE AND ZQ_FUZZ)
  message(FATAL_ERROR "ZQ_SANITIZE and ZQ_FUZZ are separate builds: configure one build folder for each")
endif()

if(ZQ_SANITIZE)
  string(REPLACE "," ";" zq_sanitizers "${ZQ_SANITIZE}")
  add_compile_options(-fsanitize=${ZQ_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZQ_SANITIZE})
  if("undefined" IN_LIST zq_sanitizers)
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
  set(zq_suppressions ${PROJECT_SOURCE_DIR}/tools/sanitize)
  if("address" IN_LIST zq_sanitizers OR "leak" IN_LIST zq_sanitizers)
    list(APPEND ZQ_SANITIZER_TEST_ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1"
      "LSAN_OPTIONS=suppressions=${zq_suppressions}/lsan.supp:print_suppressions=0")
    # Mesa unloads its DRI driver when Qt closes the display, before the
    # leak check: what the driver still holds then looks lost, with no
    # library to name it by. Preloading the driver (after the sanitizer
    # runtime, which must come first) keeps it loaded to the end.
    find_file(ZQ_MESA_DRI_DRIVER swrast_dri.so PATHS /usr/lib/x86_64-linux-gnu/dri /usr/lib64/dri /usr/lib/dri
      NO_DEFAULT_PATH)
    if(ZQ_MESA_DRI_DRIVER AND "address" IN_LIST zq_sanitizers)
      set(zq_preload ${ZQ_MESA_DRI_DRIVER})
      if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # g++ links the runtime as a shared library, which must load first.
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
          OUTPUT_VARIABLE zq_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(zq_runtime "${zq_runtime}" REALPATH)
        set(zq_preload "${zq_runtime} ${zq_preload}")
      endif()
      list(APPEND ZQ_SANITIZER_TEST_ENVIRONMENT "LD_PRELOAD=${zq_preload}")
    endif()
  endif()
  if("undefined" IN_LIST zq_sanitizers)
    list(APPEND ZQ_SANITIZER_TEST_ENVIRONMENT
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${zq_suppressions}/ubsan.supp")
  endif()
endif()

if(ZQ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZQ_FUZZ needs clang (for example CC=clang-14 CXX=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
  add_custom_target(zq_fuzzers)
endif()

# Registers one libFuzzer target, built with clang (the rest of the tree may
# use another compiler) under the given sanitizers, and a ctest entry that
# runs it briefly on its seed files. Does nothing without clang.
#   kalembrite_add_fuzz_target(NAME fuzz_x TEST folder/fuzz_x LABEL folder
#       DESCRIPTION "the X fuzz target" SECONDS 15 SOURCES ... DEPENDS ...
#       [SANITIZE flags...] [COMPILE_FLAGS ...] [LINK ...] [RUN_FLAGS ...]
#       [ENVIRONMENT ...] SEEDS dir CORPUS name)
function(kalembrite_add_fuzz_target)
    cmake_parse_arguments(FUZZ "" "NAME;TEST;LABEL;DESCRIPTION;SECONDS;SEEDS;CORPUS"
        "SOURCES;DEPENDS;SANITIZE;COMPILE_FLAGS;LINK;RUN_FLAGS;ENVIRONMENT" ${ARGN})
    find_program(KALEMBRITE_CLANGXX NAMES clang++ clang++-14)
    if(NOT KALEMBRITE_CLANGXX)
        message(STATUS "clang++ not found: ${FUZZ_DESCRIPTION} is not built")
        return()
    endif()
    set(binary ${CMAKE_BINARY_DIR}/tests/bin/${FUZZ_NAME})
    add_custom_command(OUTPUT ${binary}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests/bin
        COMMAND ${KALEMBRITE_CLANGXX} -std=c++20 -O1 -g ${FUZZ_SANITIZE}
                -I${CMAKE_SOURCE_DIR}/src ${FUZZ_COMPILE_FLAGS} ${FUZZ_SOURCES} -o ${binary} ${FUZZ_LINK}
        DEPENDS ${FUZZ_SOURCES} ${FUZZ_DEPENDS}
        COMMENT "Building ${FUZZ_DESCRIPTION} with clang"
        VERBATIM)
    add_custom_target(${FUZZ_NAME} ALL DEPENDS ${binary})

    set(corpus ${CMAKE_BINARY_DIR}/tests/fuzz-corpus/${FUZZ_CORPUS})
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${FUZZ_TEST}
        COMMAND ${binary} ${FUZZ_RUN_FLAGS} -max_total_time=${FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
                -detect_leaks=0 -print_final_stats=1 ${corpus} ${FUZZ_SEEDS})
    set_tests_properties(${FUZZ_TEST} PROPERTIES LABELS ${FUZZ_LABEL} TIMEOUT 120)
    if(FUZZ_ENVIRONMENT)
        set_tests_properties(${FUZZ_TEST} PROPERTIES ENVIRONMENT "${FUZZ_ENVIRONMENT}")
    endif()
endfunction()

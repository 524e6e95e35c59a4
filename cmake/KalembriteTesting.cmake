# Registers one Qt Test program with ctest. Every test runs offscreen with its
# own settings, home, data (and so trash) and temporary folders, so tests never see each other's
# state or the developer's.
function(kalembrite_add_test name source folder)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE kalembrite_test_support Qt6::Test)
    if(folder MATCHES "^ui(/|$)")
        target_link_libraries(${name} PRIVATE kalembrite_ui)
    endif()
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    set(sandbox ${CMAKE_BINARY_DIR}/tests/sandbox/${name})
    file(MAKE_DIRECTORY ${sandbox}/config ${sandbox}/data ${sandbox}/home ${sandbox}/tmp ${sandbox}/runtime)
    # Qt insists on a private runtime folder.
    file(CHMOD ${sandbox}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_test(NAME ${folder}/${name} COMMAND ${name})
    set_tests_properties(${folder}/${name} PROPERTIES
        TIMEOUT 600
        LABELS ${folder}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${sandbox}/home;XDG_CONFIG_HOME=${sandbox}/config;XDG_DATA_HOME=${sandbox}/data;XDG_RUNTIME_DIR=${sandbox}/runtime;TMPDIR=${sandbox}/tmp;KALEMBRITE_SOURCE_DIR=${CMAKE_SOURCE_DIR};KALEMBRITE_BUILD_DIR=${CMAKE_BINARY_DIR};KALEMBRITE_BIN_DIR=${KALEMBRITE_BIN_DIR};KALEMBRITE_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;KALEMBRITE_FIXTURE_CACHE=${CMAKE_BINARY_DIR}/tests/fixture-cache")
endfunction()

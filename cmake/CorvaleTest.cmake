# corvale_add_test(NAME source.cpp... LIBS lib... [TIMEOUT seconds])
# One QtTest program per behaviour, run headless through CTest. The time limit
# turns a test that waits for something that never comes into a failure; it is
# generous because the sanitizer build runs several times slower.
function(corvale_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE Qt6::Test corvale_test_support ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT ${ARG_TIMEOUT})
endfunction()

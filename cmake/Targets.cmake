# Every .cpp file below a folder, apart from a main.cpp, which belongs to a program.
function(hangars_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The current folder as one library. The remaining arguments are those of target_link_libraries.
function(hangars_library name)
    hangars_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# The tests in tests/<folder> as the program <folder>_tests, linked with the remaining arguments.
function(hangars_tests folder)
    hangars_sources(sources ${PROJECT_SOURCE_DIR}/tests/${folder})
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${folder}_tests PRIVATE HANGARS_ASSETS="${PROJECT_SOURCE_DIR}/assets")
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

# The current folder as one program, linked with the remaining arguments.
function(hangars_tool name)
    hangars_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} main.cpp ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11 Threads::Threads)
endfunction()

# One folder is one target, made of the sources that lie in it.

function(zel_sources out folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# zel_library(NAME [DEPENDENCIES...]): the current folder, without any *main.cpp, as a library.
function(zel_library name)
    zel_sources(sources .)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zel_tests(FOLDER [DEPENDENCIES...]): the tests in FOLDER as the executable FOLDER_tests.
function(zel_tests folder)
    zel_sources(sources ${folder})
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE GTest::gmock ${ARGN})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

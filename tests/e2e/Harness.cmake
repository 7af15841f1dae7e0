# The desktop, the program and the input of the end-to-end tests, without any
# test framework: the tests and the display benchmark (bench/display) both
# drive the program through it. Whichever directory comes first defines it, so
# the benchmark builds it with the tests turned off too.
find_package(X11 REQUIRED)
if(NOT X11_Xtst_FOUND)
  message(FATAL_ERROR "The end-to-end harness needs libXtst (package libxtst-dev)")
endif()
if(TARGET huepick_e2e_harness)
  return()
endif()

set(huepick_e2e_dir ${PROJECT_SOURCE_DIR}/tests/e2e)
add_library(huepick_e2e_harness STATIC)
target_sources(huepick_e2e_harness
  PRIVATE
    ${huepick_e2e_dir}/ChildProcess.cpp
    ${huepick_e2e_dir}/ClipboardReader.cpp
    ${huepick_e2e_dir}/ExpectedPicture.cpp
    ${huepick_e2e_dir}/Keyboard.cpp
    ${huepick_e2e_dir}/PickerSession.cpp
    ${huepick_e2e_dir}/Pointer.cpp
    ${huepick_e2e_dir}/PpmFile.cpp
    ${huepick_e2e_dir}/ScreenShot.cpp
    ${huepick_e2e_dir}/TopLevelWindow.cpp
    ${huepick_e2e_dir}/VirtualScreen.cpp
    ${huepick_e2e_dir}/WindowManager.cpp
    ${huepick_e2e_dir}/XConnection.cpp
)
target_include_directories(huepick_e2e_harness
  PUBLIC ${huepick_e2e_dir} ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(huepick_e2e_harness PUBLIC huepick::core X11::X11 X11::Xtst
                                          PRIVATE huepick_warnings)
target_compile_definitions(huepick_e2e_harness PRIVATE HUEPICK_EXECUTABLE="$<TARGET_FILE:huepick>")
add_dependencies(huepick_e2e_harness huepick)

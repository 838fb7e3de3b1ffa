# palestra_programma(NAME SOURCES ...): library NAME_lib with the forms and
# logic, and the executable NAME built from main.cpp beside them.
function(palestra_programma nome)
  cmake_parse_arguments(P "" "MAIN" "SOURCES;LIBS" ${ARGN})
  add_library(${nome}_lib STATIC ${P_SOURCES})
  target_include_directories(${nome}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${nome}_lib PUBLIC palestra_frame ${P_LIBS})
  if(NOT P_MAIN)
    set(P_MAIN main_${nome}.cpp)
  endif()
  add_executable(${nome} ${P_MAIN})
  target_link_libraries(${nome} PRIVATE ${nome}_lib)
  add_dependencies(${nome} suoni)
endfunction()

# palestra_test(NAME SOURCES ... LIBS ...): a Qt Test run offscreen by ctest.
function(palestra_test nome)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${nome} ${P_SOURCES})
  target_link_libraries(${nome} PRIVATE ${P_LIBS} palestra_falsi Qt6::Test)
  add_test(NAME ${nome} COMMAND ${nome})
  set_tests_properties(${nome} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PALESTRA_BIN=${PALESTRA_BIN}"
    TIMEOUT 300)
endfunction()

# palestra_sottocartelle(DIR): adds every folder under DIR that has a
# CMakeLists.txt, in name order.
function(palestra_sottocartelle dir)
  file(GLOB _sub LIST_DIRECTORIES true ${dir}/*)
  list(SORT _sub)
  foreach(_d IN LISTS _sub)
    if(EXISTS ${_d}/CMakeLists.txt)
      add_subdirectory(${_d})
    endif()
  endforeach()
endfunction()

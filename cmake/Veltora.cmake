# Build conventions shared by every module.
#
# Each leaf folder under src/ is one static library declared with vt_module();
# its sources are the .cpp files of that folder (not of sub-folders). Folders
# named gui/ form the gui library and may use wxWidgets; every other module
# belongs to the core library and must build without any GUI toolkit.
# Tests, benchmarks and fuzz targets mirror the modules they exercise.
#
# Layers, lowest first; a module includes only its own headers and those of
# the modules it names in DEPS (and theirs), never a higher layer's:
#   platform/ -> model (objects, attributes, document, visitors, text,
#   commands, assets, render) -> web/ -> app/ -> gui/ folders.
# wx headers appear only in gui/ folders. Object classes may include the
# header-only visitor dispatch headers of visitors/, although the visitors
# library links against them. scripts/check-layers.py checks all of this
# against the lists each vt_module() writes to <build>/layers/.

include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)

set(VT_SRC_ROOT ${PROJECT_SOURCE_DIR}/src)
set(VT_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# The stricter set, as errors. Off by default so that a user's build never
# breaks on a newer compiler's warnings; meant to be on in the test build once
# the tree is clean under it (Spread's layer accessors still hide DrawObject's
# virtual ones of the same names, so that one stays a warning).
option(VT_WERROR "Stricter warnings, as errors" OFF)
if(VT_WERROR)
  list(APPEND VT_WARNINGS -Wshadow -Woverloaded-virtual -Wsuggest-override -Wnon-virtual-dtor
    -Werror -Wno-error=overloaded-virtual)
endif()

# Third-party packages a module may name in PKG (pkg-config names) or LIBS.
function(vt_pkg out)
  foreach(pkg IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "vtpkg_${pkg}" var)
    if(NOT TARGET PkgConfig::${var})
      pkg_check_modules(${var} REQUIRED IMPORTED_TARGET GLOBAL ${pkg})
    endif()
    list(APPEND result PkgConfig::${var})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(vt_wx_target)
  if(NOT TARGET vt_wx)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base aui html xml stc)
    add_library(vt_wx INTERFACE)
    target_include_directories(vt_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_compile_definitions(vt_wx INTERFACE ${wxWidgets_DEFINITIONS})
    target_compile_options(vt_wx INTERFACE ${wxWidgets_CXX_FLAGS})
    target_link_libraries(vt_wx INTERFACE ${wxWidgets_LIBRARIES})
  endif()
endfunction()

# vt_module(<name> [GUI] [DEPS modules...] [PKG pkg-config names...] [LIBS libraries...])
function(vt_module name)
  cmake_parse_arguments(M "GUI" "" "DEPS;PKG;LIBS" ${ARGN})
  if(M_GUI AND NOT VT_BUILD_GUI)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(target vt_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs} ${hdrs})
    set(kind PUBLIC)
    target_compile_options(${target} PRIVATE ${VT_WARNINGS})
  else()
    add_library(${target} INTERFACE ${hdrs})
    set(kind INTERFACE)
  endif()
  target_include_directories(${target} ${kind} ${VT_SRC_ROOT})
  foreach(dep IN LISTS M_DEPS)
    target_link_libraries(${target} ${kind} vt_${dep})
  endforeach()
  if(M_PKG)
    vt_pkg(pkgs ${M_PKG})
    target_link_libraries(${target} ${kind} ${pkgs})
  endif()
  if(M_LIBS)
    target_link_libraries(${target} ${kind} ${M_LIBS})
  endif()
  if(M_GUI)
    vt_wx_target()
    target_link_libraries(${target} ${kind} vt_wx)
    set_property(GLOBAL APPEND PROPERTY VT_GUI_MODULES ${target})
  else()
    set_property(GLOBAL APPEND PROPERTY VT_CORE_MODULES ${target})
  endif()
  # What scripts/check-layers.py checks the module's includes against.
  file(RELATIVE_PATH dir ${VT_SRC_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  if(M_GUI)
    set(gui 1)
  else()
    set(gui 0)
  endif()
  list(JOIN M_DEPS " " deps)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/${name}.txt
    CONTENT "dir ${dir}\ngui ${gui}\ndeps ${deps}\n")
endfunction()

# Options every test unit compiles with; the precompiled header of the tests
# is built with the same ones, or the compiler would refuse to use it.
function(vt_test_compile_settings target)
  target_compile_options(${target} PRIVATE ${VT_WARNINGS})
  if(VT_QUICK_BUILD)
    # Test code is compiled often and run once; the libraries stay optimised.
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# vt_test(<name> [GUI] [DEPS modules...] [LIBS ...]): one test program per tested folder.
function(vt_test name)
  cmake_parse_arguments(T "GUI" "" "DEPS;LIBS" ${ARGN})
  if(T_GUI AND NOT VT_BUILD_GUI)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${srcs})
  vt_test_compile_settings(${target})
  if(NOT T_GUI AND TARGET vt_test_pch)
    target_precompile_headers(${target} REUSE_FROM vt_test_pch)
  endif()
  foreach(dep IN LISTS T_DEPS)
    target_link_libraries(${target} PRIVATE vt_${dep})
  endforeach()
  target_link_libraries(${target} PRIVATE vt_test_support ${T_LIBS})
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# vt_bench(<name> [DEPS modules...] [LIBS ...]): a Google Benchmark program, never run by CTest.
function(vt_bench name)
  cmake_parse_arguments(B "" "" "DEPS;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target bench_${name})
  add_executable(${target} ${srcs})
  foreach(dep IN LISTS B_DEPS)
    target_link_libraries(${target} PRIVATE vt_${dep})
  endforeach()
  target_link_libraries(${target} PRIVATE benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
endfunction()

# vt_fuzz(<name> SOURCE file [DEPS modules...] [CORPUS dir]): a libFuzzer target (clang only).
# In a build of the tests without fuzzing, the harness becomes the test that
# every seed of fuzz/corpus/<name> still reads.
function(vt_fuzz name)
  cmake_parse_arguments(F "" "SOURCE;CORPUS" "DEPS;LIBS" ${ARGN})
  if(NOT VT_BUILD_FUZZ)
    set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    if(NOT VT_BUILD_TESTS OR NOT IS_DIRECTORY ${corpus})
      return()
    endif()
    set(target fuzz_seeds_${name})
    add_executable(${target} ${F_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/FuzzSeedRunner.cpp)
    target_compile_options(${target} PRIVATE ${VT_WARNINGS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
    foreach(dep IN LISTS F_DEPS)
      target_link_libraries(${target} PRIVATE vt_${dep})
    endforeach()
    target_link_libraries(${target} PRIVATE ${F_LIBS})
    add_test(NAME FuzzSeeds.${name} COMMAND ${target} ${corpus})
    return()
  endif()
  set(target fuzz_${name})
  add_executable(${target} ${F_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/FuzzOptions.cpp)
  # An undefined-behaviour report stops the run like a crash, or it would pass
  # unseen: at once in the harness, through FuzzOptions.cpp in the libraries.
  set(sanitizers -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined)
  target_compile_options(${target} PRIVATE ${sanitizers})
  target_link_options(${target} PRIVATE ${sanitizers})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  foreach(dep IN LISTS F_DEPS)
    target_link_libraries(${target} PRIVATE vt_${dep})
  endforeach()
  target_link_libraries(${target} PRIVATE ${F_LIBS})
endfunction()

# Adds every leaf CMakeLists.txt below `root` (folders are never nested modules).
function(vt_add_leaf_folders root)
  file(GLOB_RECURSE lists RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(f IN LISTS lists)
    get_filename_component(dir ${f} DIRECTORY)
    if(NOT VT_BUILD_GUI AND dir MATCHES "(^|/)gui(/|$)")
      continue()
    endif()
    add_subdirectory(${root}/${dir} ${CMAKE_CURRENT_BINARY_DIR}/${dir})
  endforeach()
endfunction()

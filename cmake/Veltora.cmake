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
# The stricter set, as errors: on in the test build (VT_QUICK_BUILD), off in
# a user's build so that it never breaks on a newer compiler's warnings.
# Not with the sanitizers, whose instrumentation makes gcc warn falsely in the
# standard headers (maybe-uninitialized in <regex>).
if(VT_QUICK_BUILD AND NOT VT_SANITIZE)
  set(vt_werror_default ON)
else()
  set(vt_werror_default OFF)
endif()
option(VT_WERROR "Stricter warnings, as errors" ${vt_werror_default})
if(VT_WERROR)
  list(APPEND VT_WARNINGS -Wshadow -Woverloaded-virtual -Wsuggest-override -Wnon-virtual-dtor
    -Werror)
endif()

# Unity builds: each module and test program compiles its sources in batches,
# one unit per batch, so the headers they share are parsed once per batch.
# The batch files include the sources by paths relative to themselves, so
# that clones in other folders produce the same units and share the compiler
# cache. A source with properties of its own (definitions, options, or
# SKIP_UNITY_BUILD_INCLUSION for one whose system headers define macros such
# as X11's) compiles alone. File-local names must be unique within a folder.
option(VT_UNITY_BUILD "Compile each module's sources in batches" ${VT_QUICK_BUILD})
set(VT_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")

# Deferred to the end of the folder's list file, after any per-source properties.
function(vt_unity_batches target)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(bindir ${target} BINARY_DIR)
  set(batch)
  set(index 0)
  set(pending)
  foreach(src IN LISTS srcs)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${dir})
    get_source_file_property(defs ${abs} COMPILE_DEFINITIONS)
    get_source_file_property(opts ${abs} COMPILE_OPTIONS)
    get_source_file_property(alone ${abs} SKIP_UNITY_BUILD_INCLUSION)
    if(defs OR opts OR alone)
      continue()
    endif()
    list(APPEND pending ${abs})
  endforeach()
  list(LENGTH pending count)
  if(count LESS 2)
    return()
  endif()
  set(content "")
  set(n 0)
  foreach(abs IN LISTS pending)
    file(RELATIVE_PATH rel ${bindir}/unity ${abs})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR n "${n} + 1")
    set_source_files_properties(${abs} PROPERTIES HEADER_FILE_ONLY ON)
    if(n EQUAL VT_UNITY_BATCH_SIZE)
      file(CONFIGURE OUTPUT ${bindir}/unity/${target}_${index}.cpp CONTENT "${content}")
      target_sources(${target} PRIVATE ${bindir}/unity/${target}_${index}.cpp)
      math(EXPR index "${index} + 1")
      set(content "")
      set(n 0)
    endif()
  endforeach()
  if(n GREATER 0)
    file(CONFIGURE OUTPUT ${bindir}/unity/${target}_${index}.cpp CONTENT "${content}")
    target_sources(${target} PRIVATE ${bindir}/unity/${target}_${index}.cpp)
  endif()
endfunction()

function(vt_unity target)
  if(VT_UNITY_BUILD)
    # A source included by a batch counts as a header to the compiler, which
    # would then warn about every fixture in an anonymous namespace.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vt_unity_batches ${target})")
  endif()
endfunction()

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

# The standard headers most core units include, parsed once for all core
# modules (gui modules carry the toolkit's definitions and parse them anew).
option(VT_SRC_PCH "Precompile the standard headers of the core modules" ON)
function(vt_src_pch_target)
  if(NOT TARGET vt_src_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/SrcPchAnchor.cpp
      CONTENT "// Anchors the precompiled header shared by the core modules.\n")
    add_library(vt_src_pch OBJECT ${CMAKE_BINARY_DIR}/pch/SrcPchAnchor.cpp)
    target_compile_options(vt_src_pch PRIVATE ${VT_WARNINGS})
    target_precompile_headers(vt_src_pch PRIVATE
      <algorithm> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional>
      <set> <string> <string_view> <unordered_map> <vector>)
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
    # Modules that call each other (an object class and the visitor that
    # walks it) are listed often enough on a link line to find each other
    # whatever the optimisation keeps.
    set_property(TARGET ${target} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
    target_compile_options(${target} PRIVATE ${VT_WARNINGS})
    vt_unity(${target})
    if(VT_SRC_PCH AND NOT M_GUI)
      vt_src_pch_target()
      target_precompile_headers(${target} REUSE_FROM vt_src_pch)
    endif()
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

# Keeps the symbols of our own libraries out of a program's dynamic symbol
# table. Otherwise a shared library that uses a class of the same name (the
# PDF library has its own Page) is bound to our definition of its methods.
function(vt_hide_module_symbols target)
  get_property(core GLOBAL PROPERTY VT_CORE_MODULES)
  get_property(gui GLOBAL PROPERTY VT_GUI_MODULES)
  set(archives)
  foreach(module IN LISTS core gui)
    get_target_property(type ${module} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND archives lib${module}.a)
    endif()
  endforeach()
  if(archives)
    list(JOIN archives ":" joined)
    target_link_options(${target} PRIVATE "LINKER:--exclude-libs=${joined}")
  endif()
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

# vt_test(<name> [GUI] [SERIAL] [DEPS modules...] [LIBS ...]): one test program per
# tested folder; SERIAL tests run while no other test runs.
function(vt_test name)
  cmake_parse_arguments(T "GUI;SERIAL" "" "DEPS;LIBS" ${ARGN})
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
  vt_unity(${target})
  if(NOT T_GUI AND TARGET vt_test_pch)
    target_precompile_headers(${target} REUSE_FROM vt_test_pch)
  endif()
  foreach(dep IN LISTS T_DEPS)
    target_link_libraries(${target} PRIVATE vt_${dep})
  endforeach()
  target_link_libraries(${target} PRIVATE vt_test_support ${T_LIBS})
  vt_hide_module_symbols(${target})
  include(GoogleTest)
  set(serial)
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VT_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${serial})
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
  vt_hide_module_symbols(${target})
endfunction()

# The test command fuzzes the platform's readers alone: a target that links a
# model module would have the whole model compiled a second time, with clang
# and sanitizers. Those targets' seeds still run as tests in every build.
option(VT_FUZZ_READERS_ONLY "Only the fuzz targets that link platform modules alone" OFF)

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
    if(VT_LSAN_SUPPRESSIONS)
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/SanitizerOptions.cpp)
      target_compile_definitions(${target} PRIVATE VT_LSAN_SUPPRESSIONS="${VT_LSAN_SUPPRESSIONS}")
    endif()
    vt_hide_module_symbols(${target})
    add_test(NAME FuzzSeeds.${name} COMMAND ${target} ${corpus})
    return()
  endif()
  if(VT_FUZZ_READERS_ONLY)
    foreach(dep IN LISTS F_DEPS)
      if(NOT dep MATCHES "^platform_")
        return()
      endif()
    endforeach()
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
  vt_hide_module_symbols(${target})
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

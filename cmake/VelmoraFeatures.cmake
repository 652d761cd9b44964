# Feature libraries and the description of the target graph that scripts/check_includes.py reads.

# velmora_feature(<name> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...])
# The library velmora_feature_<name> of the calling folder (quitter/usecase/<name>/). A feature
# that others use keeps its interfaces and value types in api/ (its own CMakeLists.txt making
# velmora_feature_<name>_api with velmora_library); the feature links its api publicly, and other
# features link only the api.
function(velmora_feature name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  set(api "")
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/api/CMakeLists.txt")
    add_subdirectory(api)
    set(api velmora_feature_${name}_api)
  endif()
  velmora_library(velmora_feature_${name}
    PUBLIC_DEPS ${api} velmora_quitter_infrastructure ${ARG_PUBLIC_DEPS}
    PRIVATE_DEPS ${ARG_PRIVATE_DEPS}
    TEST_DEPS ${ARG_TEST_DEPS})
endfunction()

# velmora_add_features(<out_targets> <registrations_cpp> <feature>...)
# Adds quitter/usecase/<feature>/ for each feature, in the order given, and writes the function
# featureRegistrations() into <registrations_cpp>: each feature's <feature>Registration() (from
# usecase/<feature>/<feature>_registration.h) in that order, then the features still to come.
function(velmora_add_features out_targets registrations_cpp)
  set(targets "")
  set(includes "")
  set(calls "")
  foreach(feature IN LISTS ARGN)
    add_subdirectory(usecase/${feature})
    list(APPEND targets velmora_feature_${feature})
    # snake_case folder → camelCase function: live_sessions → liveSessionsRegistration.
    string(REPLACE "_" ";" words "${feature}")
    set(function "")
    foreach(word IN LISTS words)
      if(function STREQUAL "")
        set(function "${word}")
      else()
        string(SUBSTRING "${word}" 0 1 first)
        string(SUBSTRING "${word}" 1 -1 rest)
        string(TOUPPER "${first}" first)
        string(APPEND function "${first}${rest}")
      endif()
    endforeach()
    string(APPEND includes "#include \"quitter/usecase/${feature}/${feature}_registration.h\"\n")
    string(APPEND calls "  registrations.push_back(${function}Registration());\n")
  endforeach()
  file(CONFIGURE OUTPUT "${registrations_cpp}" CONTENT [[// Generated from the features list in quitter/CMakeLists.txt.
#include "quitter/feature_registrations.h"

#include "quitter/features_to_come.h"
@includes@
std::vector<FeatureRegistration> featureRegistrations() {
  std::vector<FeatureRegistration> registrations;
@calls@  for (FeatureRegistration& feature : featuresToCome()) registrations.push_back(std::move(feature));
  return registrations;
}
]] @ONLY)
  set(${out_targets} "${targets}" PARENT_SCOPE)
endfunction()

# velmora_describe_program(<target>): an executable of ours whose sources the include check
# reads (test executables are found on their own).
function(velmora_describe_program target)
  set_property(GLOBAL APPEND PROPERTY VELMORA_PROGRAMS ${target})
endfunction()

function(velmora_collect_targets dir out)
  get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    velmora_collect_targets("${sub}" below)
    list(APPEND found ${below})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A JSON list of the velmora targets among `items` (link items: other libraries, generator
# expressions and private links of static libraries, "$<LINK_ONLY:...>", are left out).
function(velmora_json_targets out items ours)
  set(names "")
  foreach(item IN LISTS items)
    if(item IN_LIST ours)
      list(APPEND names "\"${item}\"")
    endif()
  endforeach()
  list(JOIN names ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

# A JSON list of the target's source files, relative to the source or the build tree;
# `generated_only` keeps only those in the build tree.
function(velmora_json_sources out target generated_only)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(names "")
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${dir}/${source}")
    endif()
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" NORMALIZE generated)
    if(generated)
      file(RELATIVE_PATH relative "${PROJECT_BINARY_DIR}" "${source}")
      list(APPEND names "\"build:${relative}\"")
    elseif(NOT generated_only)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      list(APPEND names "\"${relative}\"")
    endif()
  endforeach()
  list(JOIN names ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

# velmora_write_target_graph(<file> [<unbuilt folder>...]): every velmora library (its folder,
# generated sources, PUBLIC and PRIVATE links to other velmora targets), every test executable
# and program (its sources and links), and the folders this configuration leaves out. Called
# once all targets exist.
function(velmora_write_target_graph file)
  set(unbuilt "")
  foreach(folder IN LISTS ARGN)
    list(APPEND unbuilt "\"${folder}\"")
  endforeach()
  list(JOIN unbuilt ", " unbuilt)
  velmora_collect_targets("${PROJECT_SOURCE_DIR}" all)
  get_property(programs GLOBAL PROPERTY VELMORA_PROGRAMS)
  set(libraries "")
  set(tests "")
  foreach(target IN LISTS all)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND target MATCHES "^velmora_")
      list(APPEND libraries ${target})
    elseif(type STREQUAL "EXECUTABLE" AND target MATCHES "^velmora_.*_tests$")
      list(APPEND tests ${target})
    endif()
  endforeach()
  set(entries "")
  foreach(target IN LISTS libraries)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${dir}")
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    velmora_json_targets(public "${interface}" "${libraries}")
    set(private_links "")
    foreach(link IN LISTS links)
      if(NOT link IN_LIST interface)
        list(APPEND private_links ${link})
      endif()
    endforeach()
    velmora_json_targets(private "${private_links}" "${libraries}")
    velmora_json_sources(generated ${target} TRUE)
    list(APPEND entries "    \"${target}\": {\"kind\": \"library\", \"folder\": \"${folder}\", \"generated\": ${generated}, \"public\": ${public}, \"private\": ${private}}")
  endforeach()
  foreach(target IN LISTS tests programs)
    get_target_property(links ${target} LINK_LIBRARIES)
    velmora_json_targets(private "${links}" "${libraries}")
    velmora_json_sources(sources ${target} FALSE)
    list(APPEND entries "    \"${target}\": {\"kind\": \"executable\", \"sources\": ${sources}, \"public\": [], \"private\": ${private}}")
  endforeach()
  list(JOIN entries ",\n" body)
  file(CONFIGURE OUTPUT "${file}"
       CONTENT "{\n  \"unbuilt\": [${unbuilt}],\n  \"targets\": {\n${body}\n  }\n}\n")
endfunction()

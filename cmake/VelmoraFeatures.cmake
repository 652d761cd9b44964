# Feature libraries and the description of the target graph that scripts/check_includes.py reads.

# velmora_feature(<name> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...])
# The library velmora_feature_<name> of the calling folder (quitter/usecase/<name>/). A feature
# that others use keeps its interfaces and value types in api/ (its own CMakeLists.txt making
# velmora_feature_<name>_api with velmora_library); the feature links its api publicly, and other
# features link only the api: a link to another feature's implementation, tests included, fails
# the configuration (and velmora_check_feature_links catches the links made any other way).
function(velmora_feature name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  velmora_refuse_feature_links(velmora_feature_${name} ${name}
                               ${ARG_PUBLIC_DEPS} ${ARG_PRIVATE_DEPS} ${ARG_TEST_DEPS})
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

# velmora_refuse_feature_links(<target> <feature> <link>...): fails the configuration when one
# of the links (generator expressions included) names the implementation library of a feature
# other than <feature>; an empty <feature> is code outside every feature.
function(velmora_refuse_feature_links target feature)
  foreach(link IN LISTS ARGN)
    string(REGEX MATCHALL "velmora_feature_[A-Za-z0-9_]+" named "${link}")
    foreach(library IN LISTS named)
      if(NOT library MATCHES "_api$" AND NOT library STREQUAL "velmora_feature_${feature}")
        message(FATAL_ERROR "${target} links ${library}, the implementation of another feature; "
                            "a feature reaches another only through its _api library or the "
                            "registry")
      endif()
    endforeach()
  endforeach()
endfunction()

# The feature a folder belongs to (quitter/usecase/<feature>/...), or empty.
function(velmora_feature_of_folder dir out)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${dir}")
  set(feature "")
  if(folder MATCHES "^quitter/usecase/([^/]+)")
    set(feature "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${feature}" PARENT_SCOPE)
endfunction()

# velmora_links_of(<target> <out>): the target's links, its own and those it passes on.
function(velmora_links_of target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  set(${out} ${links} ${interface} PARENT_SCOPE)
endfunction()

# velmora_check_feature_links(): every target of a folder under quitter/usecase/ (test executables
# by the folder of the library they test) is refused a link to another feature's implementation,
# however the link was added. Called once all targets exist.
function(velmora_check_feature_links)
  velmora_collect_targets("${PROJECT_SOURCE_DIR}" all)
  foreach(target IN LISTS all)
    get_target_property(dir ${target} VELMORA_TESTED_FOLDER)
    if(NOT dir)
      get_target_property(dir ${target} SOURCE_DIR)
    endif()
    velmora_feature_of_folder("${dir}" feature)
    if(feature STREQUAL "")
      continue()
    endif()
    velmora_links_of(${target} links)
    velmora_refuse_feature_links(${target} ${feature} ${links})
  endforeach()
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

@includes@
std::vector<FeatureRegistration> featureRegistrations() {
  std::vector<FeatureRegistration> registrations;
@calls@  return registrations;
}
]] @ONLY)
  set(${out_targets} "${targets}" PARENT_SCOPE)
endfunction()

# velmora_layers(<library> <layer>...): the layers of a library's folder, lowest first, each a
# comma-separated list of folders, files or globs relative to the folder (the longest match
# places a file). A file includes headers of its own layer and those below only; the include
# check enforces it (tests beside the code are not layered).
function(velmora_layers target)
  set_property(TARGET ${target} PROPERTY VELMORA_LAYERS "${ARGN}")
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
# generated sources, PUBLIC and PRIVATE links to other velmora targets, its archive), every test
# executable and program (its sources, links and object files), and the folders this
# configuration leaves out. Called once all targets exist; the file is written at generation.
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
    get_target_property(layers ${target} VELMORA_LAYERS)
    set(layers_json "")
    if(layers)
      set(names "")
      foreach(layer IN LISTS layers)
        string(REPLACE "," "\", \"" patterns "${layer}")
        list(APPEND names "[\"${patterns}\"]")
      endforeach()
      list(JOIN names ", " joined)
      set(layers_json ", \"layers\": [${joined}]")
    endif()
    list(APPEND entries "    \"${target}\": {\"kind\": \"library\", \"folder\": \"${folder}\", \"generated\": ${generated}, \"public\": ${public}, \"private\": ${private}, \"archive\": \"$<TARGET_FILE:${target}>\"${layers_json}}")
  endforeach()
  foreach(target IN LISTS tests programs)
    get_target_property(links ${target} LINK_LIBRARIES)
    velmora_json_targets(private "${links}" "${libraries}")
    velmora_json_sources(sources ${target} FALSE)
    list(APPEND entries "    \"${target}\": {\"kind\": \"executable\", \"sources\": ${sources}, \"public\": [], \"private\": ${private}, \"objects\": \"$<TARGET_OBJECTS:${target}>\"}")
  endforeach()
  list(JOIN entries ",\n" body)
  file(GENERATE OUTPUT "${file}"
       CONTENT "{\n  \"unbuilt\": [${unbuilt}],\n  \"targets\": {\n${body}\n  }\n}\n")
endfunction()

# velmora_check_companion_links(<folder>...): the targets of the companions' folders (the widget
# extension, the watch app; test executables by the folder they test) link Qt, platform/,
# testing/ and the companions' own libraries, never the phone app's (common/, quitter/): the
# companions share nothing with it but the published JSON. Called once all targets exist.
function(velmora_check_companion_links)
  velmora_collect_targets("${PROJECT_SOURCE_DIR}" all)
  set(companion_folders "")
  foreach(folder IN LISTS ARGN)
    list(APPEND companion_folders "${PROJECT_SOURCE_DIR}/${folder}")
  endforeach()
  set(allowed velmora_platform velmora_testing)
  foreach(target IN LISTS all)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(folder IN LISTS companion_folders)
      cmake_path(IS_PREFIX folder "${dir}" inside)
      if(inside)
        list(APPEND allowed ${target})
      endif()
    endforeach()
  endforeach()
  foreach(target IN LISTS all)
    get_target_property(dir ${target} VELMORA_TESTED_FOLDER)
    if(NOT dir)
      get_target_property(dir ${target} SOURCE_DIR)
    endif()
    set(companion FALSE)
    foreach(folder IN LISTS companion_folders)
      cmake_path(IS_PREFIX folder "${dir}" inside)
      if(inside)
        set(companion TRUE)
      endif()
    endforeach()
    if(NOT companion)
      continue()
    endif()
    velmora_links_of(${target} links)
    foreach(link IN LISTS links)
      string(REGEX MATCHALL "velmora_[A-Za-z0-9_]+" named "${link}")
      foreach(library IN LISTS named)
        if(TARGET ${library} AND NOT library IN_LIST allowed)
          message(FATAL_ERROR "${target} links ${library}: a companion links Qt, platform/ and "
                              "the companions' own libraries only, never the phone app's")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

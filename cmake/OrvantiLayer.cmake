# One static library per layer folder under src/, with a one-way rule for
# includes that the compiler itself enforces.
#
#   orvanti_layer(<folder>
#     USES    <lower layer folders whose headers this layer includes>
#     SOURCES <files of src/<folder>/, listed one by one>
#     LINKS   <third-party targets only this layer's .cpp files call>
#     PUBLIC_LINKS <third-party targets whose types this layer's headers show>)
#
# Every layer has a level (orvanti_levels in src/CMakeLists.txt) and may use
# only layers of lower levels; a USES entry of its own level or above stops
# the configuration.
#
# The library is named orvanti_<folder>. It does not see src/ as a whole: its
# include path is a view (build/layers/<folder>/) holding links to its own
# folder and to the folders of the layers it uses, directly or through them.
# An #include of a higher layer's header, or of a layer not listed in USES,
# therefore fails to compile with "No such file or directory".
#
# A layer whose folder so far holds only headers is built as an INTERFACE
# library; adding its first .cpp to SOURCES makes it a static library.

function(orvanti_layer_view name)
  # orvanti_layer_view(<view name> <folders...>): creates the include view.
  set(view "${CMAKE_BINARY_DIR}/layers/${name}")
  file(REMOVE_RECURSE "${view}")
  file(MAKE_DIRECTORY "${view}")
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${view}/${folder}" SYMBOLIC)
  endforeach()
  set(ORVANTI_VIEW "${view}" PARENT_SCOPE)
endfunction()

function(orvanti_layer_visible out)
  # The folders a layer using ARGN may include: those layers and all below.
  set(visible "")
  foreach(dep IN LISTS ARGN)
    get_property(known GLOBAL PROPERTY ORVANTI_LAYER_${dep} SET)
    if(NOT known)
      message(FATAL_ERROR "Layer '${dep}' is used before it is defined; "
                          "src/CMakeLists.txt adds the layers bottom-up.")
    endif()
    get_property(below GLOBAL PROPERTY ORVANTI_LAYER_${dep})
    list(APPEND visible ${below})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set(${out} "${visible}" PARENT_SCOPE)
endfunction()

# orvanti_levels(<level> <folders...> <level> <folders...> ...): the level of
# every layer, bottom-up. A layer may use only layers of a lower level: peers
# of one level never include one another, so what two of them share belongs
# in a layer below both.
function(orvanti_levels)
  set(level "")
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^[0-9]+$")
      set(level ${item})
    elseif(level STREQUAL "")
      message(FATAL_ERROR "orvanti_levels: '${item}' comes before any level")
    else()
      set_property(GLOBAL PROPERTY ORVANTI_LEVEL_${item} ${level})
    endif()
  endforeach()
endfunction()

function(orvanti_layer_check_levels folder)
  get_property(own GLOBAL PROPERTY ORVANTI_LEVEL_${folder})
  if(own STREQUAL "")
    message(FATAL_ERROR "Layer '${folder}' has no level; give it one in "
                        "orvanti_levels() in src/CMakeLists.txt.")
  endif()
  foreach(dep IN LISTS ARGN)
    get_property(theirs GLOBAL PROPERTY ORVANTI_LEVEL_${dep})
    if(NOT theirs STREQUAL "" AND NOT theirs LESS own)
      message(FATAL_ERROR "Layer '${folder}' (level ${own}) uses '${dep}' (level ${theirs}): "
                          "a layer uses only lower levels; move what both need below them.")
    endif()
  endforeach()
endfunction()

function(orvanti_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "USES;SOURCES;LINKS;PUBLIC_LINKS")
  if(L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orvanti_layer(${folder}): unexpected ${L_UNPARSED_ARGUMENTS}")
  endif()
  orvanti_layer_check_levels(${folder} ${L_USES})
  orvanti_layer_visible(visible ${L_USES})
  list(PREPEND visible ${folder})
  set_property(GLOBAL PROPERTY ORVANTI_LAYER_${folder} "${visible}")
  orvanti_layer_view(${folder} ${visible})

  set(target orvanti_${folder})
  list(TRANSFORM L_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/src/${folder}/")
  set(compiled ${L_SOURCES})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|qrc)$")
  list(TRANSFORM L_USES PREPEND orvanti_)
  if(compiled)
    add_library(${target} STATIC ${L_SOURCES})
    target_include_directories(${target} PRIVATE "${ORVANTI_VIEW}")
    target_link_libraries(${target} PUBLIC ${L_USES} ${L_PUBLIC_LINKS} PRIVATE ${L_LINKS})
  else()
    add_library(${target} INTERFACE ${L_SOURCES})
    target_link_libraries(${target} INTERFACE ${L_USES} ${L_PUBLIC_LINKS} ${L_LINKS})
  endif()
endfunction()

# An executable at the top, seeing the layers it uses.
function(orvanti_program target)
  cmake_parse_arguments(PARSE_ARGV 1 P "" "" "USES;SOURCES")
  orvanti_layer_visible(visible ${P_USES})
  orvanti_layer_view(${target} ${visible})
  list(TRANSFORM P_SOURCES PREPEND "${PROJECT_SOURCE_DIR}/src/")
  list(TRANSFORM P_USES PREPEND orvanti_)
  add_executable(${target} ${P_SOURCES})
  target_include_directories(${target} PRIVATE "${ORVANTI_VIEW}")
  target_link_libraries(${target} PRIVATE ${P_USES})
endfunction()

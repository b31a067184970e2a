# The core's layers point one way. Run as `cmake -DSRC=<src folder> -P CheckLayers.cmake`; fails listing
# every include that breaks a rule:
#  - a core source includes Qt's Gui or Widgets module, or anything of ui/, audio/ or app/;
#  - a layer includes one above it (bottom up: common, files, cards, config, training, settings, players,
#    table);
#  - analysis, sim or tools include table/;
#  - ui includes app/;
#  - the chart module (charts/) includes any of the program's own folders: it shares only itself and Qt.
# Bare class headers of Gui or Widgets (<QWidget>) need no rule: the core is built with Qt Core's include
# folders only, so they do not compile there.
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "SRC is not set")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)

set(order common files cards config training settings players table)
set(engines analysis sim tools)
set(core ${order} ${engines})
list(JOIN core "|" corePattern)

set(faults "")
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(rel IN LISTS sources)
  string(REGEX MATCH "^[^/]+" me "${rel}")
  list(FIND order "${me}" myRank)
  list(FIND core "${me}" inCore)
  file(STRINGS "${SRC}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" inc "${line}")
    string(REGEX MATCH "^[^/]+" top "${inc}")
    set(why "")
    if(inCore GREATER -1 AND top MATCHES "^(QtGui|QtWidgets|ui|audio|app)$")
      set(why "the core includes ${top}")
    elseif(me STREQUAL "ui" AND top STREQUAL "app")
      set(why "ui includes app")
    elseif(me STREQUAL "charts" AND top MATCHES "^(ui|audio|app|cli)$|^(${corePattern})$")
      set(why "the chart module includes ${top}")
    elseif(me IN_LIST engines AND top STREQUAL "table")
      set(why "${me} includes table")
    elseif(myRank GREATER -1)
      list(FIND order "${top}" itsRank)
      if(itsRank GREATER myRank)
        set(why "${me} includes ${top}, a layer above it")
      endif()
    endif()
    if(why)
      list(APPEND faults "src/${rel}: #include ${inc} (${why})")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that break the layers:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "Layers point one way: ${count} files checked")

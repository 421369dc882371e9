# Run by `cmake --install`: installs every picture that the painter listed, a folder at a time.
# TOLVARO_PICTURES is where they were painted; TOLVARO_DATA and TOLVARO_ICONS are where they go,
# from the prefix unless absolute.
file(STRINGS ${TOLVARO_PICTURES}/pictures.list pictures)
if(NOT pictures)
  message(FATAL_ERROR "No pictures are listed in ${TOLVARO_PICTURES}: build the game first")
endif()

foreach(place TOLVARO_DATA TOLVARO_ICONS)
  if(NOT IS_ABSOLUTE ${${place}})
    set(${place} ${CMAKE_INSTALL_PREFIX}/${${place}})
  endif()
endforeach()

set(folders)
foreach(picture IN LISTS pictures)
  if(picture MATCHES "^icons/(.*)$")
    set(target ${TOLVARO_ICONS}/${CMAKE_MATCH_1})
  else()
    set(target ${TOLVARO_DATA}/${picture})
  endif()
  get_filename_component(folder ${target} DIRECTORY)
  string(MD5 key ${folder})
  list(APPEND folders ${folder})
  list(APPEND "files_${key}" ${TOLVARO_PICTURES}/${picture})
endforeach()

list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  string(MD5 key ${folder})
  file(INSTALL DESTINATION ${folder} TYPE FILE FILES ${files_${key}})
endforeach()

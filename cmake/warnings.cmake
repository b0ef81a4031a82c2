# Keeps -Werror off for code that is being rewritten, by folder: voxtela_warnings_not_errors
# (called once every target is made) gives each source below one of the folders -Wno-error in
# whatever target compiles it, and the layer a folder holds (voxtela_<folder>) hands its
# headers to the targets that use it as system headers, whose warnings only the layer's own
# build shows.

# Every target made in folder and the folders below it, into the variable named out.
function(voxtela_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    voxtela_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# voxtela_warnings_not_errors(FOLDER...), each a path below the source root.
function(voxtela_warnings_not_errors)
  voxtela_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(target_folder ${target} SOURCE_DIR)
    foreach(source ${sources})
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${target_folder})
      foreach(folder ${ARGN})
        if(path MATCHES "^${CMAKE_SOURCE_DIR}/${folder}/")
          set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY
                       COMPILE_OPTIONS -Wno-error)
        endif()
      endforeach()
    endforeach()
  endforeach()
  foreach(folder ${ARGN})
    string(REPLACE "/" "_" layer voxtela_${folder})
    if(TARGET ${layer})
      get_target_property(headers ${layer} INTERFACE_INCLUDE_DIRECTORIES)
      set_property(TARGET ${layer} APPEND PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${headers})
    endif()
  endforeach()
endfunction()
